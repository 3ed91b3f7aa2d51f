#pragma once
#include "foundation/sound/SFXData.h"
#include "foundation/utility/EasingType.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/components/AnimationEventReceiver.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace PlayRoom {

// A reward box that opens and lets its item fly into the inventory bag. Its animator opens it
// (trigger "Start") and, at moments of the opening, raises the item's canvas, shows the
// particles and sends the item off; a double tap on the skip button jumps to the end (trigger
// "Skip"). Once the item is in, the bag bounces and the box goes.
class RewardBox : public engine::MonoBehaviour, public engine::AnimationEventReceiver {
public:
    enum class BoxSoundType : std::int32_t { rewardbox = 0, rewardboxskip = 1 };
    ENGINE_NESTED_ENUM_NAMES(BoxSoundType, {BoxSoundType::rewardbox, "rewardbox"},
                             {BoxSoundType::rewardboxskip, "rewardboxskip"})

    static constexpr const char* kTemplate = "Prefabs/RewardBox";
    static constexpr std::int32_t kItemSortingOrder = 111;
    static constexpr float kFlightSeconds = 1.25f;
    // The box with its opening, its item and the bag.
    static engine::ObjectTemplate Template();

    RewardBox();

    // Set on the template.
    std::shared_ptr<SFXData> boxSound;
    engine::Ref<engine::Button> SkipBtn;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> itemObj;
    engine::Ref<engine::Canvas> itemSorting;
    std::vector<engine::Ref<engine::Image>> itemImgAni;
    engine::Ref<engine::Image> inventoryBox;
    EasingType easingSize = EasingType::EaseInBack;
    engine::Ref<engine::ParticleSystem> particleSmoke;
    engine::Ref<engine::GameObject> particleBound;
    std::vector<engine::Ref<engine::GameObject>> particlePopout;
    engine::Ref<engine::Text> countText1;
    bool isCanSkip = false;
    float clickdelay = 1.0f;
    std::int32_t clicked = 0;
    float clicktime = 0.0f;

    void InitRewardBox(std::shared_ptr<engine::Sprite> sprite, std::int32_t amount);
    // A double tap skips the opening, once.
    void OnClickSkip();
    void ActiveCanSkip(bool value);
    // Every app sound stops for the box's own.
    void PlaySFX(BoxSoundType type);
    // The item flies into the bag and shrinks away; then the bag bounces.
    void PushToInventory();
    void SwitchSortLayer();
    void ParticalBound();
    void ParticalPopOut();
    // The smoke starts again, then the callback runs.
    void CreatePartical(std::function<void()> callback);
    void SkipAnim();

private:
    engine::IEnumerator Bag();
    engine::IEnumerator TurnBag(float from, float to, float seconds);
};

} // namespace PlayRoom
