// The Host of the command-line tool: message boxes become text lines, and
// everything else the desktop would do is a quiet no-op.
#pragma once

#include <ostream>
#include <string>
#include <utility>

#include "platform/host.h"

namespace orv::cli {

class CliHost : public Host {
 public:
  // Messages go to `out`, each line led by `prefix`.
  explicit CliHost(std::ostream& out, std::string prefix = "message: ") : out_(&out), prefix_(std::move(prefix)) {}

  // The play command reports what stops it like the other commands do, and
  // from then on the game's messages join its answers.
  void Redirect(std::ostream& out, std::string prefix) {
    out_ = &out;
    prefix_ = std::move(prefix);
  }

  // A quiet host shows nothing: the trial clicks of the play command and the
  // soak's thousands of games.
  void SetQuiet(bool quiet) { quiet_ = quiet; }

  // The render command draws for a screen of the size it is asked for.
  void SetScreen(ScreenMetrics screen) { screen_ = screen; }

  void ShowMessage(std::string_view text, std::string_view = {}) override { Print(text); }
  void ShowError(std::string_view text, std::string_view = "Error") override { Print(text); }
  bool Confirm(std::string_view text) override {
    Print(text);
    return true;
  }
  bool ShowAdviceDialog(std::string_view, int) override { return false; }
  void Beep() override {}
  void PlaySound(std::string_view, SoundMode) override {}
  void StopSound() override {}
  Pointer SetPointer(Pointer shape) override {
    Pointer previous = pointer_;
    pointer_ = shape;
    return previous;
  }
  ScreenMetrics Screen() const override { return screen_; }
  ClockTime Now() const override { return {}; }
  std::uint32_t TickCount() const override { return 0; }

 private:
  // One line per message; the message's own line breaks become " / ".
  void Print(std::string_view text) {
    if (quiet_) return;
    *out_ << prefix_;
    for (char c : text) {
      if (c == '\r') *out_ << " / ";
      else if (c != '\n') *out_ << c;
    }
    *out_ << '\n';
  }

  std::ostream* out_;
  std::string prefix_;
  Pointer pointer_ = Pointer::Arrow;
  ScreenMetrics screen_;
  bool quiet_ = false;
};

}  // namespace orv::cli
