#pragma once
#include "playroom/room/aichat/AiChatRecords.h"

#include <vector>

namespace Zerezore3V {

class InterfaceControl;
class SuggestionScrollView;

// The display's list of talking topics at its right edge, out of sight until the display shows:
// a vertical recycled list of the topics, each element a picture over its label.
SuggestionScrollView* BuildSuggestions(InterfaceControl& hud, std::vector<AiChat::SuggestionData> topics);

} // namespace Zerezore3V
