/*
 * Collects gem parts in a row of slots and turns each full row into one gem. AddGemPart raises the
 * part count and pops the newest slot in; when that pop ends with enough parts, CompleteGem clears
 * the row, carries surplus parts over and raises OnGemCompleted. The number shown is read from the
 * game state; this class does not change it.
 */
#include "activities/cards/whackamole/GemController.h"
#include "activities/cards/whackamole/WhackAMoleState.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/OwnerBound.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace {

constexpr float kPartPop = 0.05f;

} // namespace

void GemController::Start() {
    ClearGem();
    setText();
}

void GemController::AddGemPart() {
    ++_currentGemPartCount;
    ShowGem();
}

// The newest part pops in; once the slots are full they make one gem. A part
// that comes while the last slot still pops counts toward the next gem.
void GemController::ShowGem() {
    // With no slots at all, each part counts as a whole gem.
    if (gems.empty()) return CompleteGem();
    const auto slot = static_cast<std::size_t>(std::min<std::int32_t>(_currentGemPartCount, gems.size()) - 1);
    QuorTweenEctensions::TweenRectTrans(gems[slot].get(), Quor::Rtype::Scale, EasingType::EaseInQuad, {0.0f, 0.0f},
                                        {1.0f, 1.0f}, kPartPop, 0.0f, engine::BindTo(this, [this] {
                                            if (_currentGemPartCount >= static_cast<std::int32_t>(gems.size()))
                                                CompleteGem();
                                        }));
}

void GemController::CompleteGem() {
    if (game) {
        if (auto clip = game->SearchSfx("gems"); clip && SoundManager::Instance())
            SoundManager::Instance()->PlaySound(clip);
    }
    ClearGem();
    // Takes off one row but keeps the surplus: with 4 slots and 5 parts, 1 part stays and slot 0
    // is shown at full size again.
    _currentGemPartCount = std::max<std::int32_t>(0, _currentGemPartCount - std::max<std::int32_t>(1, gems.size()));
    for (std::int32_t i = 0; i < _currentGemPartCount; ++i) gems[static_cast<std::size_t>(i)]->localScale({1, 1, 1});
    OnGemCompleted.Invoke();
    // Read after the event, so a total raised by a listener is already in the text.
    setText();
}

void GemController::ClearGem() {
    for (const auto& slot : gems)
        if (slot) slot->localScale({0.0f, 0.0f, 0.0f});
}

void GemController::setText() {
    if (gem_Text && game) gem_Text->text(std::to_string(game->current_gem_collect));
}

engine::Transform* GemController::getGemDestination(std::int32_t index) const {
    if (gems.empty()) return nullptr;
    const std::int32_t last = static_cast<std::int32_t>(gems.size()) - 1;
    // With 4 slots and 2 parts, -1 gives slot 2, the third; with 4 parts it stays at slot 3, and
    // an index of 9 is also cut to 3.
    const std::int32_t at = index == -1 ? std::min(_currentGemPartCount, last) : std::clamp(index, 0, last);
    return gems[static_cast<std::size_t>(at)].get();
}
