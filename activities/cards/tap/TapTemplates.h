#pragma once

// The object template of the tap game, created under the video lesson (and
// by the live class for the teacher action "play_tts").
namespace TapTemplates {

inline constexpr const char* kTapTemplate = "Games/Tap";

// Registers the template under its name.
void Register();

} // namespace TapTemplates
