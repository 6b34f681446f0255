#include "play/program_folder.h"

#include <string>
#include <vector>

#include "common/text.h"
#include "platform/files.h"

namespace orv {

namespace {

// The names of one family, numbered from `first` to `last` with `digits`
// digits between `prefix` and `suffix`.
void AddNumbered(std::vector<std::string>& names, std::string_view prefix, int first, int last, int digits,
                 std::string_view suffix) {
  for (int n = first; n <= last; ++n) names.push_back(std::string(prefix) + IntToFixed(n, digits) + std::string(suffix));
}

int RemoveAll(std::string_view folder, const std::vector<std::string>& names) {
  int removed = 0;
  for (const std::string& name : names) {
    const std::string path = ResolvePath(folder, name);
    if (FileExists(path) && RemoveFile(path)) ++removed;
  }
  return removed;
}

bool Present(std::string_view folder, std::string_view name) { return FileExists(ResolvePath(folder, name)); }

}  // namespace

bool WriteVersionFileOnce(std::string_view programFolder) {
  const std::string path = ResolvePath(programFolder, kVersionFile);
  if (FileExists(path) || !IsWritableFolder(programFolder)) return false;
  return WriteFileDurably(path, "Tavrelin version: 10.00\r\n");
}

int RemoveOldInstallationFiles(std::string_view programFolder) {
  std::vector<std::string> names;
  if (Present(programFolder, "IMAGES/GAME0000.BMP")) AddNumbered(names, "IMAGES/GAME", 0, 100, 4, ".BMP");
  if (Present(programFolder, "IMAGES/WB001.BMP"))
    for (std::string_view kind : {"IMAGES/WB", "IMAGES/WM", "IMAGES/WP"}) AddNumbered(names, kind, 0, 25, 3, ".BMP");
  if (Present(programFolder, "IMAGES/CB001C.BMP")) {
    for (std::string_view suit : {"C.BMP", "D.BMP", "H.BMP", "S.BMP"}) AddNumbered(names, "IMAGES/CB", 1, 5, 3, suit);
    for (std::string_view size : {"IMAGES/CM003", "IMAGES/CL003"})
      for (std::string_view suit : {"C.BMP", "D.BMP", "H.BMP", "S.BMP"}) names.push_back(std::string(size) + std::string(suit));
  }
  names.emplace_back("TAVRELIN.DLL");
  return RemoveAll(programFolder, names);
}

}  // namespace orv
