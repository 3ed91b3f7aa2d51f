#pragma once
#include "foundation/utility/EasingType.h"
#include "foundation/utility/Tweener.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Sprite.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class SlotReward;

// The pictures of a slot machine (or a few gems) pop up, each carrying a coin,
// and fly one after the other into the piggy bank, which grows, wobbles and
// bursts into smoke.
class SlotRewardToBag : public engine::MonoBehaviour {
public:
    using Pictures = std::vector<std::shared_ptr<engine::Sprite>>;

    // Puts picture i into flying image i and starts the flight.
    void InitSet(const Pictures& imgList);
    // Flies `gemCount` gems (0 to 3); the images beyond them are removed.
    // `endSlotTobag` runs once the bank has burst.
    void InitSetGem(std::int32_t gemCount, std::function<void()> endSlotTobag);

    // Set on the template.
    std::vector<engine::Ref<engine::Image>> slotList;  // one per reel
    std::shared_ptr<engine::Sprite> sprGem;
    engine::Ref<engine::Image> bag;
    engine::Ref<engine::Transform> bagPostion;  // where the smoke goes
    engine::ObjectTemplate smokeExplosion;
    engine::ObjectTemplate coinPrefab;  // placed on every flying image
    EasingType easing = EasingType::Linear;
    engine::Ref<SlotReward> slotReward;  // found in the scene when not set

    // Run-time.
    std::function<void()> OnEndShow;
    std::int32_t count = 0;  // flights finished
    bool isBiggerBig = false;

private:
    void StartFlight();
    engine::IEnumerator Fly(std::size_t index);
    engine::IEnumerator BankAnimation();
    // Counts one finished flight; the last one runs the slot machine's end
    // action `delay` seconds later.
    void Report(float delay);
    void HideReelResult(std::size_t reel);
    void Smoke() const;
    // Starts a tween of the target and waits for its delay and duration.
    static engine::IEnumerator Tweened(engine::Transform* target, Quor::Ttype type, engine::Vector3 from,
                                       engine::Vector3 to, float duration, float delay, EasingType easingType);
};
