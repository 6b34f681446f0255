// Reads arbitrary bytes as the settings file: start-up must read it into
// values its keys allow, every key the file lists must be found again, and a
// value written must read back as written, with the other keys unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/text.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "platform/recording_host.h"
#include "settings/session_record.h"
#include "settings/settings.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// One file per fuzzing process, rewritten for every input and removed at
// exit.
struct InputFile {
  std::string path;
  InputFile() {
    auto made = orv::CreateTempFile("", "fuzz_settings.");
    if (!made) std::abort();
    path = *made;
  }
  ~InputFile() { orv::RemoveFile(path); }
};

const std::string& InputPath() {
  static const InputFile file;
  return file.path;
}

// A plain write: flushing to disk for every input would only slow the run.
void WriteInput(const std::string& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  Check(file != nullptr);
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  Check(std::fclose(file) == 0 && ok);
}

constexpr const char* kSections[] = {"Preference", "Users", "Show_Messages", "Autoplay", "Parameters"};
// No value holds a line break, so no file can hold this one.
constexpr std::string_view kMissing = "\nmissing";

// Every listed key is found, in a section that exists.
void CheckListedKeys(const orv::ProfileSnapshot& snapshot) {
  for (const char* section : kSections) {
    const std::vector<std::string> keys = snapshot.Keys(section);
    Check(keys.empty() || snapshot.SectionExists(section));
    for (const std::string& key : keys) Check(snapshot.ReadString(section, key, kMissing) != kMissing);
  }
}

bool InRange(const orv::SessionRecord& record, orv::SrField field, long long lo, long long hi) {
  return orv::ParseIntIn(record.Get(field), lo, hi).has_value();
}

// Start-up keeps only values the keys allow.
void CheckStartup(const orv::ProfileFile& settings) {
  orv::RecordingHost host;
  orv::SessionRecord record;
  const orv::StartupSettings startup = orv::ReadStartupSettings(host, settings, record);
  Check(InRange(record, orv::sr::GameNumber, -1, 9999));
  Check(InRange(record, orv::sr::BackCard, 1, 999));
  Check(InRange(record, orv::sr::CardSet, 0, 999));
  Check(InRange(record, orv::sr::Cursor, 10, 25));
  Check(InRange(record, orv::sr::Language, 10000, 20000));
  Check(InRange(record, orv::sr::SpeedMoveCard, 0, 99));
  Check(startup.highlightsFoundationsMark >= 0 && startup.highlightsFoundationsMark <= 5);
  Check(startup.autoplayAllGames >= 1 && startup.autoplayAllGames <= 3);
  Check(!record.Get(orv::sr::PlayerName).empty());
}

// The input's first line (up to 64 bytes) is the value written.
std::string ValueToWrite(std::string_view input) {
  const std::string_view line = input.substr(0, input.find_first_of("\r\n"));
  return std::string(line.substr(0, 64));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string& path = InputPath();
  WriteInput(path, input);

  const orv::ProfileSnapshot before(std::string{input});
  CheckListedKeys(before);
  const orv::ProfileFile settings(path);
  Check(settings.ReadString("Preference", "Game", kMissing) == before.ReadString("Preference", "Game", kMissing));

  // A write changes its key and nothing else; a deletion removes it.
  const std::string value = ValueToWrite(input);
  if (settings.WriteString("Preference", "Fuzz_Key", value)) {
    const orv::ProfileSnapshot after = settings.Snapshot();
    Check(after.ReadString("Preference", "Fuzz_Key", kMissing) == value);
    CheckListedKeys(after);
    for (const char* section : kSections)
      for (const std::string& key : before.Keys(section))
        if (!orv::EqualsNoCase(section, "Preference") || !orv::EqualsNoCase(orv::Trim(key), "Fuzz_Key"))
          Check(after.ReadString(section, key, kMissing) == before.ReadString(section, key, kMissing));
    Check(settings.DeleteKey("Preference", "Fuzz_Key"));
    Check(settings.ReadString("Preference", "Fuzz_Key", kMissing) == kMissing);
  }

  WriteInput(path, input);
  CheckStartup(settings);
  return 0;
}
