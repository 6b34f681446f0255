// Housekeeping of the program folder at start-up.
#pragma once

#include <string_view>

namespace orv {

inline constexpr std::string_view kVersionFile = "SOLV1000.DAT";

// Writes the version file when the folder has none; a folder the program
// may not write to (an installed copy) is left alone. True when written.
bool WriteVersionFileOnce(std::string_view programFolder);

// Deletes the pictures and the library older installations left in the
// program folder; each family of names is looked for only when its first
// member is there. Returns how many files went.
int RemoveOldInstallationFiles(std::string_view programFolder);

}  // namespace orv
