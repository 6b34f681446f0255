// The sectioned text files of the results: "[section]" lines, each followed
// by "key=value" lines, every line ending in "\r\n". Section and key names
// compare exactly (player names are sections), unlike the settings file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/host.h"

namespace orv {

using KeyValue = std::pair<std::string, std::string>;

// The values of `keys` in `section`, each starting at its default; a line
// gives its value to the first key it begins with (followed by "="). A
// missing or unreadable file gives the defaults.
std::vector<std::string> ReadSectionValues(std::string_view path, std::string_view section,
                                           const std::vector<std::string>& keys,
                                           const std::vector<std::string>& defaults);

// The value of each key, or nullopt for a key the section lacks.
std::vector<std::optional<std::string>> FindSectionValues(std::string_view path, std::string_view section,
                                                          const std::vector<std::string>& keys);

// Sets the keys of `section`, creating the file, the section or the keys as
// needed and keeping every other line as it was. The whole file is replaced
// in one step (SafeRewrite), also when only a value of the same length
// changes, so that a program stopped half way never leaves half a value.
// False, after a message through the host, when the file could not be
// written; it then keeps its old content.
bool WriteSectionValues(Host& host, std::string_view path, std::string_view section,
                        const std::vector<KeyValue>& values);
bool WriteSectionValue(Host& host, std::string_view path, std::string_view section, std::string_view key,
                       std::string_view value);

// The same on lines in memory: the section whose header is lines[header].
void SetValuesInSection(std::vector<std::string>& lines, size_t header, const std::vector<KeyValue>& values);

// Lines as the results files are written: each followed by "\r\n".
std::string JoinResultLines(const std::vector<std::string>& lines);

}  // namespace orv
