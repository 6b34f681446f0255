// Start-up reads some seventy keys of the settings file. A file that a
// careless edit or another program left with one huge line must not hold the
// window back: the cost has to stay one pass over the file, whatever its size.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/files.h"
#include "platform/profile.h"
#include "platform/recording_host.h"
#include "settings/session_record.h"
#include "settings/settings.h"

namespace orv {
namespace {

// A settings file of a known player with one line of `size` bytes among the
// preferences; removed when the benchmark ends.
class SettingsWithLongLine {
 public:
  explicit SettingsWithLongLine(size_t size) {
    if (auto made = CreateTempFile("", "bench_settings.")) path_ = *made;
    ok_ = !path_.empty() && WriteFileDurably(path_, "[Preference]\nUserDefault=Ann\nGame=18\nNotes=" +
                                                        std::string(size, 'x') + "\nShow_Time=N\n");
  }
  ~SettingsWithLongLine() {
    if (!path_.empty()) RemoveFile(path_);
  }
  SettingsWithLongLine(const SettingsWithLongLine&) = delete;
  SettingsWithLongLine& operator=(const SettingsWithLongLine&) = delete;

  bool ok() const { return ok_; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  bool ok_ = false;
};

void BM_StartupSettingsWithLongLine(benchmark::State& state) {
  const auto size = static_cast<size_t>(state.range(0));
  const SettingsWithLongLine file(size);
  if (!file.ok()) {
    state.SkipWithError("cannot write the settings file");
    return;
  }
  RecordingHost host;
  const ProfileFile settings(file.path());
  SessionRecord record;
  for (auto _ : state) {
    record = SessionRecord();
    benchmark::DoNotOptimize(ReadStartupSettings(host, settings, record));
  }
  // The keys around the long line must still be found.
  if (record.Get(sr::ShowTime) != "N" || record.Get(sr::PlayerName) != "Ann")
    state.SkipWithError("the keys after the long line were not read");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
}
BENCHMARK(BM_StartupSettingsWithLongLine)->Arg(1 << 20)->Arg(20 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orv
