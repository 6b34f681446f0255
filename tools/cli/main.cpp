#include <exception>
#include <iostream>

#include "cli.h"
#include "platform/files.h"

// Every command runs inside one boundary: an error nobody expected is a line
// on standard error and exit status 2, never an abort with a core dump.
int main(int argc, char* argv[]) {
  try {
    std::vector<std::string> args(argv + 1, argv + argc);
    return orv::cli::Run(args, orv::ExecutableFolder(), std::cin, std::cout, std::cerr);
  } catch (const std::exception& e) {
    std::cout.flush();
    std::cerr << "error: " << e.what() << '\n';
  } catch (...) {
    std::cout.flush();
    std::cerr << "error: unknown exception\n";
  }
  return 2;
}
