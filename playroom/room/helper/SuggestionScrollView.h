#pragma once
#include "playroom/room/aichat/AiChatRecords.h"
#include "playroom/room/helper/SuggestionItem.h"

#include "foundation/ui/PooledLayoutController.h"

namespace Zerezore3V {

// The playroom's list of talking topics: a recycled list of their elements.
class SuggestionScrollView
    : public Assets::Scripts::PooledScrollList::PooledLayoutController<AiChat::SuggestionData, SuggestionItem> {};

} // namespace Zerezore3V
