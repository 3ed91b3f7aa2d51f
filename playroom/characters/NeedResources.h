#pragma once
#include "playroom/characters/CharacterDailyLife.h"

#include "engine/graphics/Sprite.h"

#include <memory>

namespace Zerezore3V {

// The icon of one need, as the playroom's display keeps one for each need it shows.
struct NeedResources {
    CharacterDailyLife::NeedType type = CharacterDailyLife::NeedType::Bladder;
    std::shared_ptr<engine::Sprite> icon;
};

} // namespace Zerezore3V
