#pragma once
#include "engine/json/JsonMapping.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Playground {

// The playground cards as the playground route sends them, in display order.

// hide: not shown; show: opens the game; popup: shows the card's message.
enum class CardStatus : std::int32_t { hide = 0, show = 1, popup = 2 };

struct MessageData {
    std::string text;
};
ENGINE_JSON(MessageData, text)

struct CardData {
    std::string _id;
    std::string game_type;  // scene key; "ML" is the media library
    std::string title;      // localisation key
    CardStatus status = CardStatus::hide;
    MessageData message;
};
ENGINE_JSON(CardData, _id, game_type, title, status, message)

struct SocialContentData {
    std::vector<CardData> cards;
};
ENGINE_JSON(SocialContentData, cards)

} // namespace Playground
