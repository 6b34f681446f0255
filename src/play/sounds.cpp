#include "play/sounds.h"

namespace orv {

namespace {

void Play(Engine& engine, std::string_view name, bool enabled, SoundMode mode) {
  if (enabled && engine.session.IsYes(sr::SoundsEnabled)) engine.host.PlaySound(name, mode);
}

}  // namespace

void PlaySoundOnce(Engine& engine, std::string_view name, bool enabled) {
  Play(engine, name, enabled, SoundMode::Async);
}

void PlaySoundWait(Engine& engine, std::string_view name, bool enabled) { Play(engine, name, enabled, SoundMode::Sync); }

void PlaySoundLoop(Engine& engine, std::string_view name, bool enabled) { Play(engine, name, enabled, SoundMode::Loop); }

void StopSound(Engine& engine) {
  if (engine.session.IsYes(sr::SoundsEnabled)) engine.host.StopSound();
}

}  // namespace orv
