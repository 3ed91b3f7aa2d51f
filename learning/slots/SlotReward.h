#pragma once
#include "backend/storage/LearnedData.h"

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/AnimationEventReceiver.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SlotRewardToBag;

// A slot machine of three reels. Each reel stops on the picture of one unit of
// the rewards (or a "miss" picture), up to three star slots light up, and the
// pictures then fly into the piggy bank. The sounds, the stars and the flight
// are started by the slot animation's key frames.
class SlotReward : public engine::MonoBehaviour, public engine::AnimationEventReceiver {
public:
    using Reward = LearnedData::Reward;
    using Reel = std::vector<engine::Ref<engine::Image>>;
    using Clips = std::vector<std::shared_ptr<engine::AudioClip>>;

    static constexpr std::size_t kReels = 3;
    static constexpr std::size_t kResultImage = 2;  // the image of a reel that shows its result

    SlotReward();

    // Starts the machine with the rewards (the first three are shown); with
    // none it ends at once and hides the popup.
    void InitShow(const std::optional<std::vector<Reward>>& rewards);
    void InitStartSlot(std::function<void()> callback) { OnEndShow = std::move(callback); }
    // Sets the reels rolling; only the first call counts.
    void StartRollSlot();
    // The skip button: a double tap skips to the end of the roll once all reels are filled.
    void OnClickSkip();

    // Key frames of the slot animation.
    void StartSound();
    void SlotFill();
    void PlaySlotPartical();
    void ClosePopupReward();

    const Reel& ListSlotLeft() const { return listSlotLeft; }
    const Reel& ListSlotMid() const { return listSlotMid; }
    const Reel& ListSlotRight() const { return listSlotRight; }

    // Set on the template.
    Reel listSlotLeft, listSlotMid, listSlotRight;
    std::vector<std::shared_ptr<engine::Sprite>> listSprite;
    std::shared_ptr<engine::Sprite> missImg, startImg;
    std::vector<engine::Ref<engine::GameObject>> starEffect;
    engine::Ref<engine::Animator> controlSlotAni;
    Clips clipSlot, clipSlotSkip;  // entry = filled slots - 1
    engine::Ref<engine::Button> skipBtn;
    float clickdelay = 0.5f;
    engine::ObjectTemplate particalSlot;
    engine::Ref<engine::Canvas> canvasSlot;
    engine::Ref<SlotRewardToBag> bagScript;
    bool debugMode = false;
    std::int32_t rewardGetOnDebug = 1;

    // Run-time.
    std::int32_t countShowSlotFill = 0;
    std::vector<std::string> rewardString;  // one name per reward unit; empty for an empty reward
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    std::int32_t count = 0;      // reels filled
    std::int32_t countSlot = 0;  // star slots lit
    bool isStart = false;
    bool isEnd = false;
    bool isCanSkip = false;
    std::int32_t clicked = 0;
    float clicktime = 0.0f;
    std::function<void()> OnEndShow;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::IEnumerator RollReels();
    void FillReel(const Reel& reel, const std::string& entry);
    std::shared_ptr<engine::Sprite> SpriteNamed(const std::string& name) const;
    // Stops every sound and plays the clip of the filled slots from `clips`.
    void PlaySlotClip(const Clips& clips) const;
};
