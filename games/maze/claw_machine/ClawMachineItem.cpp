/*
 * Runs one prize place as a chain of coroutines. After the manager reports its words loaded, a
 * word is drawn and a cycle of wait, rise, stand and fall begins, which ends by drawing again and
 * starting its successor. A shared counter tells a running cycle that a later one has replaced it.
 */
#include "games/maze/claw_machine/ClawMachineItem.h"
#include "games/maze/claw_machine/ClawMachineGameManager.h"

#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ClawMachine {

void ClawMachineItem::Start() {
    if (item) startPostition = item->anchoredPosition();
    StartCoroutine(WaitLoadData());
}

engine::IEnumerator ClawMachineItem::WaitLoadData() {
    while (!manager || !manager->isLoaded) co_await engine::NextFrame{};
    SetNewItem();
    AnimateItemUpAndDown();
}

void ClawMachineItem::SetOrder(int order) {
    if (itemCanvas) itemCanvas->sortingOrder(order);
}

void ClawMachineItem::SetNewItem() {
    // A caught prize is put back to rest here, because its old cycle leaves before reaching its
    // own reset.
    if (isNewItem) {
        isParent = false;
        SetOrder(kRestOrder);
    }
    if (!manager) return;
    // The manager refills one shared record at each draw, so the fields are copied out at once.
    const ClawMachineGameManager::ClawMachineItem& drawn = manager->GetRandomClawMachineItem();
    itemName = drawn.name;
    if (itemImage) itemImage->sprite(drawn.itemSprite);
    score = drawn.score;
}

void ClawMachineItem::AnimateItemUpAndDown() { StartCoroutine(Cycle()); }

engine::IEnumerator ClawMachineItem::Cycle() {
    // This number is compared after the waits: a newer cycle raises cycle_, and the older one
    // stops instead of moving the same prize.
    const int cycle = ++cycle_;
    co_await engine::WaitForSeconds(static_cast<float>(engine::Random::Range(kShortestWait, kLongestWait + 1)));
    if (cycle != cycle_ || !item) co_return;
    isParent = true;
    const engine::Vector2 below = item->anchoredPosition();
    QuorTweenEctensions::TweenRectTrans(item.get(), Quor::Rtype::AnchoredPosition, EasingType::Linear, below,
                                        {below.x, kUpHeight}, kRiseSeconds, 0.0f, nullptr);
    co_await engine::WaitForSeconds(kRiseSeconds);
    if (cycle != cycle_ || !item) co_return;
    if (checkObject && isParent) item->SetParent(checkObject.get(), false);
    SetOrder(kUpOrder);
    if (itemScoreText) itemScoreText->text(std::to_string(score));
    co_await engine::WaitForSeconds(kUpSeconds);
    // Caught meanwhile: the catch has started the next cycle.
    if (isNewItem) {
        // Cleared so that the next appearance does not count as caught already.
        isNewItem = false;
        co_return;
    }
    if (cycle != cycle_ || !item) co_return;
    isParent = false;
    SetOrder(kRestOrder);
    if (itemScoreText) itemScoreText->text("");
    const engine::Vector2 up = item->anchoredPosition();
    QuorTweenEctensions::TweenRectTrans(item.get(), Quor::Rtype::AnchoredPosition, EasingType::Linear, up, {up.x, 0.0f},
                                        kFallSeconds, 0.0f, nullptr);
    co_await engine::WaitForSeconds(kFallSeconds);
    if (cycle != cycle_ || !item) co_return;
    if (itemParent) item->SetParent(itemParent.get(), false);
    // The fall ends at height 0, so the stored resting place is restored exactly.
    item->anchoredPosition(startPostition);
    SetNewItem();
    AnimateItemUpAndDown();
}

} // namespace ClawMachine
