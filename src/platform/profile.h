// A settings file of sections and key=value lines. Section and key names
// compare without regard to case. Every call opens, reads or writes, and
// closes the file: nothing is cached, so two programs sharing the file see
// each other's writes. A missing file or key reads as the default.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orv {

// The sections and keys of a settings file as read at one moment. Reads
// answer from memory by the rules of ProfileFile, so that a run of reads,
// such as start-up's seventy keys, costs one pass over the file rather than
// one per key.
class ProfileSnapshot {
 public:
  ProfileSnapshot() = default;  // a missing or empty file
  explicit ProfileSnapshot(std::string bytes);

  std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const;
  long long ReadInteger(std::string_view section, std::string_view key, long long fallback) const;
  std::vector<std::string> Keys(std::string_view section) const;
  bool SectionExists(std::string_view section) const;

 private:
  struct Entry {
    std::string name;  // as first spelled
    size_t valuePos;   // the value's bytes in bytes_
    size_t valueSize;
  };
  struct Section {
    std::vector<Entry> entries;                       // first of each name, file order
    std::unordered_map<std::string, size_t> byName;   // lower-cased name -> entry
  };
  const Entry* Find(std::string_view section, std::string_view key) const;

  std::string bytes_;
  std::vector<Section> sections_;                     // first of each name
  std::unordered_map<std::string, size_t> sectionByName_;
};

class ProfileFile {
 public:
  // An empty path names no file: every read gives its fallback, every write
  // fails.
  explicit ProfileFile(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }

  // The value with surrounding blanks removed (and one pair of enclosing
  // double quotes), or `fallback` when the file, section or key is missing.
  std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const;
  // ReadString converted to an integer; `fallback` when missing or not a number.
  long long ReadInteger(std::string_view section, std::string_view key, long long fallback) const;

  // Creates the file, the section or the key as needed and keeps every other
  // line as it was. The file is replaced in one step, so a crash never leaves
  // it half written. False when the file could not be written.
  bool WriteString(std::string_view section, std::string_view key, std::string_view value) const;
  bool WriteInteger(std::string_view section, std::string_view key, long long value) const;

  // The key names of a section, in file order.
  std::vector<std::string> Keys(std::string_view section) const;
  bool SectionExists(std::string_view section) const;
  bool DeleteKey(std::string_view section, std::string_view key) const;

  // The file as it is now, read once; a missing or unreadable file reads
  // as empty.
  ProfileSnapshot Snapshot() const;

 private:
  std::string path_;
};

}  // namespace orv
