#pragma once
#include "learning/GameModule.h"

// The object template of the tap game, created under the video lesson (and
// by the live class for the teacher action "play_tts").
namespace TapTemplates {

inline constexpr const char* kTapTemplate = "Games/Tap";

// Registers the template under its name.
void Register();

// The game "TTS": played in the video lesson, and in a live class on the same template.
GameModule Module();

} // namespace TapTemplates
