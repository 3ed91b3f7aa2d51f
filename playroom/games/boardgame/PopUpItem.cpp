#include "playroom/games/boardgame/PopUpItem.h"

#include "foundation/utility/QuorSafetyAction.h"

#include "engine/math/Random.h"
#include "engine/ui/Image.h"

#include <vector>

// Only the pictures of abilities the board plays out are drawn: the random item itself, and
// any picture past the coin, would leave the turn with no effect.
engine::IEnumerator PopUpItem::RandomItem(std::function<void()> callback) {
    std::vector<int> drawn;
    for (int place = 0; place < static_cast<int>(itemSpriteList.size()); ++place)
        if (place != static_cast<int>(ItemAbility::RandomItem) && place <= static_cast<int>(ItemAbility::Coin))
            drawn.push_back(place);
    int picked = 0;
    for (int draw = 0; draw < kDraws && !drawn.empty(); ++draw) {
        picked = drawn[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(drawn.size())))];
        if (itemShow) itemShow->sprite(itemSpriteList[static_cast<std::size_t>(picked)]);
        co_await engine::WaitForSeconds(kDrawSeconds);
    }
    co_await engine::WaitForSeconds(kShowSeconds);
    if (!callback) co_return;
    currentItemAbility = static_cast<ItemAbility>(picked);
    callback();
}
