// The program's sounds: each caller passes whether its own kind of sound
// is wanted, and nothing is heard while sounds are switched off.
#pragma once

#include <string_view>

#include "play/engine.h"

namespace orv {

// Cuts off any sound playing.
void PlaySoundOnce(Engine& engine, std::string_view name, bool enabled);
// Returns when the sound has ended; a sound already playing goes on.
void PlaySoundWait(Engine& engine, std::string_view name, bool enabled);
// Repeats until stopped.
void PlaySoundLoop(Engine& engine, std::string_view name, bool enabled);
void StopSound(Engine& engine);

}  // namespace orv
