#pragma once

// The object templates of the talk games: the talk activity created under
// the video lesson, with the star popup it shows.
namespace TalkTemplates {

inline constexpr const char* kTalkTemplate = "Games/Talk";

// Registers the templates under their names.
void Register();

} // namespace TalkTemplates
