#pragma once
#include "learning/GameModule.h"

// The object templates of the talk games: the talk activity created under
// the video lesson, with the star popup it shows.
namespace TalkTemplates {

inline constexpr const char* kTalkTemplate = "Games/Talk";

// Registers the templates under their names.
void Register();
// The talk activity as the app offers it: game type "TALK" in the video lesson, on its template.
GameModule Module();

} // namespace TalkTemplates
