/*
 * Reads and rewrites "[section]" files held as a vector of lines. A section runs from its header
 * line to the next line that begins with "[" or to the end of the file, and a key line is the key
 * followed at once by "=". Reading scans only the first section whose line begins with the header.
 * Writing reads the whole file into lines, adds the header at the end when the section is missing,
 * sets the values in memory and hands the joined text to SafeRewrite as one new content.
 */
#include "records/section_file.h"

#include <stdexcept>

#include "platform/files.h"
#include "settings/settings.h"

namespace orv {

namespace {

std::string SectionLine(std::string_view section) { return "[" + std::string(section) + "]"; }

// The line index of the section's header, or lines.size().
size_t FindSection(const std::vector<std::string>& lines, std::string_view section) {
  // A line that only begins with the header also matches, and the first such line wins.
  const std::string header = SectionLine(section);
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].starts_with(header)) return i;
  return lines.size();
}

// One past the section's last line: the next header or the end.
size_t SectionEnd(const std::vector<std::string>& lines, size_t header) {
  size_t end = header + 1;
  while (end < lines.size() && !lines[end].starts_with('[')) ++end;
  return end;
}

bool IsKeyLine(std::string_view line, std::string_view key) {
  // The "=" must follow the key directly, so key "GW" matches "GW=5" but not "GW-0001=5", and a
  // line that is the key alone matches nothing.
  return line.size() > key.size() && line.starts_with(key) && line[key.size()] == '=';
}

}  // namespace

void SetValuesInSection(std::vector<std::string>& lines, size_t header, const std::vector<KeyValue>& values) {
  size_t end = SectionEnd(lines, header);
  for (const auto& [key, value] : values) {
    bool replaced = false;
    // Only the first matching line of the section is replaced; later lines with the same key stay
    // as they are.
    for (size_t i = header + 1; i < end && !replaced; ++i)
      if (IsKeyLine(lines[i], key)) {
        lines[i] = key + "=" + value;
        replaced = true;
      }
    if (replaced) continue;
    // After the section's last key, so that a blank line before the next
    // section stays where it was.
    size_t at = end;
    while (at > header + 1 && lines[at - 1].empty()) --at;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), key + "=" + value);
    // The inserted line now lies inside the section, so a key repeated later in `values` replaces
    // it instead of being inserted twice.
    ++end;
  }
}

std::string JoinResultLines(const std::vector<std::string>& lines) {
  std::string text;
  // The last line gets "\r\n" too; no lines give an empty text.
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

std::vector<std::optional<std::string>> FindSectionValues(std::string_view path, std::string_view section,
                                                          const std::vector<std::string>& keys) {
  std::vector<std::optional<std::string>> found(keys.size());
  const auto lines = ReadTextLines(path);
  if (!lines) return found;
  const size_t header = FindSection(*lines, section);
  if (header == lines->size()) return found;
  size_t missing = keys.size();
  // The scan stops at the section's end or once every key has a value.
  for (size_t i = header + 1; i < lines->size() && missing > 0 && !(*lines)[i].starts_with('['); ++i) {
    const std::string& line = (*lines)[i];
    for (size_t k = 0; k < keys.size(); ++k) {
      if (!IsKeyLine(line, keys[k])) continue;
      // The first line of a key gives its value; later ones are ignored.
      if (!found[k]) {
        found[k] = line.substr(keys[k].size() + 1);
        --missing;
      }
      // A line fills at most one key, the first in `keys` that it matches.
      break;
    }
  }
  return found;
}

std::vector<std::string> ReadSectionValues(std::string_view path, std::string_view section,
                                           const std::vector<std::string>& keys,
                                           const std::vector<std::string>& defaults) {
  const auto found = FindSectionValues(path, section, keys);
  std::vector<std::string> values;
  // A key with neither a value nor a default reads as "".
  for (size_t k = 0; k < keys.size(); ++k) values.push_back(found[k].value_or(k < defaults.size() ? defaults[k] : ""));
  return values;
}

bool WriteSectionValues(Host& host, std::string_view path, std::string_view section,
                        const std::vector<KeyValue>& values) {
  return SafeRewrite(host, path, [&] {
    std::vector<std::string> lines;
    if (FileExists(path)) {
      const auto bytes = ReadFileBytes(path);
      // Rewriting a file that could not be read would lose its content.
      if (!bytes) throw std::runtime_error("unreadable");
      lines = SplitLines(*bytes);
    }
    size_t header = FindSection(lines, section);
    // The pushed header sits at the old size, which is the index `header` already holds.
    if (header == lines.size()) lines.push_back(SectionLine(section));
    SetValuesInSection(lines, header, values);
    return JoinResultLines(lines);
  });
}

bool WriteSectionValue(Host& host, std::string_view path, std::string_view section, std::string_view key,
                       std::string_view value) {
  return WriteSectionValues(host, path, section, {{std::string(key), std::string(value)}});
}

}  // namespace orv
