/*
 * Reads a whole file into lines and picks out the lines of named sections, keeping each line's
 * place in the file for error messages. NumberField narrows range-checked numbers to int, and the
 * two Report functions word the errors shown through the host.
 */
#include "games/definitions_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/text.h"
#include "games/catalogue.h"

namespace orv {

namespace games {

std::optional<std::vector<std::string>> ReadLines(const std::string& path) {
  std::error_code ec;
  // A folder of that name opens on some systems and reads as empty.
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // The whole file is read in one pass; in.bad() then tells a read error apart from a normal end
  // of file.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;

  std::vector<std::string> lines;
  size_t start = 0;
  // An empty file yields an empty vector, not nullopt, so callers see a present file with no
  // lines.
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    // Example: "a\r\nb\n" gives {"a", "b"}, and "a\n\nb" keeps its empty middle line; only one
    // "\r" before each "\n" is removed.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

std::vector<SectionLine> SectionLines(const std::vector<std::string>& lines, std::string_view header, bool* found) {
  std::vector<SectionLine> out;
  bool inside = false;
  if (found) *found = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    // The header line itself is not returned; a later line starting with the same header reopens
    // the section, and any other line starting with "[" closes it.
    if (line.starts_with(header)) {
      inside = true;
      // found turns true even for a section with no lines, so an empty [Sect1] loads as an empty
      // catalogue rather than as a missing section.
      if (found) *found = true;
    } else if (line.starts_with('[')) {
      inside = false;
    } else if (inside) {
      out.push_back({static_cast<int>(i) + 1, lines[i]});
    }
  }
  return out;
}

std::optional<int> NumberField(std::string_view text, int lo, int hi) {
  const auto value = ParseIntIn(text, lo, hi);
  if (!value) return std::nullopt;
  return static_cast<int>(*value);
}

void ReportMissingFile(Host& host, const std::string& path) {
  host.ShowError("Cannot find file:\r" + path + "\r" + "Copy the file into the directory that above is specified" + "\r" +
                 "or reinstall the program.");
}

void ReportDamagedDefinitions(Host& host, const std::string& path, std::string_view detail) {
  host.ShowError("The game definitions file is damaged:\r" + path + "\r" + std::string(detail) + "\r" +
                 "Please reinstall the program.");
}

}  // namespace games

std::vector<std::string> ReadSection(const std::vector<std::string>& lines, std::string_view header) {
  std::vector<std::string> out;
  for (auto& line : games::SectionLines(lines, header)) out.push_back(std::move(line.text));
  return out;
}

}  // namespace orv
