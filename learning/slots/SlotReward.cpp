/*
 * Turns a reward list into three reel results and steps the slot show through to its end action.
 * InitShow flattens the rewards into rewardString, one entry per unit, and starts the roll;
 * RollReels fills the reels from those entries and then allows skipping. Key frames drive the
 * sounds, the stars, the hand-over of pictures to the bag and the close. Since InitShow may end
 * the show immediately, InitStartSlot should have stored the callback before it.
 */
#include "learning/slots/SlotReward.h"

#include "learning/slots/RewardEffects.h"
#include "learning/slots/SlotRewardToBag.h"
#include "learning/video/SubTitleManager.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/UniversalPause.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorShuffleListExtensions.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <numeric>

namespace {

const engine::Vector3 kRootPosition{0.0f, 0.0f, -20.0f};
constexpr float kNewPairAfter = 1.0f;
constexpr int kParticleSibling = 2;

} // namespace

SlotReward::SlotReward() {
    RegisterAnimationEvent("StartSound", [this] { StartSound(); });
    RegisterAnimationEvent("SlotFill", [this] { SlotFill(); });
    RegisterAnimationEvent("PlaySlotPartical", [this] { PlaySlotPartical(); });
    RegisterAnimationEvent("ClosePopupReward", [this] { ClosePopupReward(); });
}

void SlotReward::Awake() { transform()->root()->position(kRootPosition); }

void SlotReward::Start() {
    if (skipBtn) {
        skipBtn->onClick().AddListener(this, [this] { OnClickSkip(); });
    }
    if (UniversalPause* pause = UniversalPause::Instance()) pause->Hide();
    if (SubTitleManager* subtitles = SubTitleManager::Instance()) subtitles->HideSubtitleButton();
    if (debugMode) InitShow(std::vector<Reward>(static_cast<std::size_t>(std::max(rewardGetOnDebug, 0)), {"jewel", 1}));
}

void SlotReward::InitShow(const std::optional<std::vector<Reward>>& rewards) {
    if (UniversalBack* back = UniversalBack::Instance()) back->HideButton();
    if (!rewards || rewards->empty()) {
        QuorSafetyAction::SafeInvoke(OnEndShow);
        gameObject()->SetActive(false);
        return;
    }
    // The sum starts from the present countShowSlotFill, so it adds to what is already there. The
    // clamp below keeps it at 0 to 3 because it limits the stars and picks the clip: 5 units
    // become 3.
    countShowSlotFill = std::accumulate(rewards->begin(), rewards->end(), countShowSlotFill,
                                        [](std::int32_t sum, const Reward& reward) { return sum + reward.amount; });
    engine::Debug::Log("countShowSlotFill " + std::to_string(countShowSlotFill));
    countShowSlotFill = std::clamp(countShowSlotFill, 0, static_cast<std::int32_t>(kReels));

    std::vector<Reward> shown = *rewards;
    // Short lists are padded with default rewards so the loop below can read three of them; longer
    // lists are cut by the loop, though their later amounts still count in the sum.
    if (shown.size() < kReels) shown.resize(kReels);
    for (const Reward& reward : shown) engine::Debug::Log(reward.name + " : " + std::to_string(reward.amount));
    for (std::size_t i = 0; i < kReels; ++i) {
        const Reward& reward = shown[i];
        // An amount of 0 still takes one blank entry, which a reel shows as a miss. Amounts 2, 0
        // and 1 give name, name, blank, name, and the reels use the first three.
        if (reward.amount == 0) rewardString.emplace_back();
        for (std::int32_t unit = 0; unit < reward.amount; ++unit) rewardString.push_back(reward.name);
    }
    StartRollSlot();
}

void SlotReward::StartRollSlot() {
    if (isStart) return;
    isStart = true;
    engine::Debug::Log("StartRollSlot");
    if (controlSlotAni) controlSlotAni->SetTrigger("Slot");
    StartCoroutine(RollReels());
}

engine::IEnumerator SlotReward::RollReels() {
    for (const Reel* reel : {&listSlotLeft, &listSlotMid, &listSlotRight}) {
        // Reels take entries in order, left to right, and a missing entry counts as a miss. The
        // work is spread over frames, one reel in each, and isCanSkip is set only once the third
        // is filled.
        const auto next = static_cast<std::size_t>(count);
        FillReel(*reel, next < rewardString.size() ? rewardString[next] : std::string());
        ++count;
        if (count < static_cast<std::int32_t>(kReels)) co_await engine::NextFrame{};
    }
    isCanSkip = true;
}

void SlotReward::FillReel(const Reel& reel, const std::string& entry) {
    // Random pictures go on every image first, then the result image is overwritten. A name
    // without a matching sprite therefore keeps its random picture.
    if (!listSprite.empty())
        for (const auto& image : reel)
            if (image) image->sprite(QuorShuffleListExtensions::RandomItem(listSprite));
    if (reel.size() <= kResultImage || !reel[kResultImage]) return;
    engine::Image* result = reel[kResultImage].get();
    if (entry.empty()) {
        result->sprite(missImg);
    } else if (auto picture = SpriteNamed(entry)) {
        result->sprite(std::move(picture));
    }
}

std::shared_ptr<engine::Sprite> SlotReward::SpriteNamed(const std::string& name) const {
    auto found = std::find_if(listSprite.begin(), listSprite.end(),
                              [&](const auto& sprite) { return sprite && sprite->name() == name; });
    return found == listSprite.end() ? nullptr : *found;
}

void SlotReward::PlaySlotClip(const Clips& clips) const {
    if (SoundManager* sound = SoundManager::Instance()) sound->StopAllSound();
    // One filled slot plays entry 0 and three play entry 2; with none the index is -1, so the
    // other sounds stop and nothing plays.
    RewardEffects::PlayEntry(clips, countShowSlotFill - 1);
}

void SlotReward::StartSound() { PlaySlotClip(clipSlot); }

void SlotReward::SlotFill() {
    // Each key frame lights one star until the filled count is reached; extra key frames do
    // nothing.
    if (countSlot >= countShowSlotFill) return;
    const auto next = static_cast<std::size_t>(countSlot++);
    if (next < starEffect.size() && starEffect[next]) starEffect[next]->SetActive(true);
}

void SlotReward::PlaySlotPartical() {
    if (particalSlot) {
        engine::Transform* under = canvasSlot ? canvasSlot->transform() : nullptr;
        engine::GameObject* burst =
            engine::Object::Instantiate(particalSlot, transform()->position(), engine::Quaternion::identity(), under);
        if (under) burst->transform()->SetSiblingIndex(kParticleSibling);
    }
    // Rebuilt from all of rewardString, not just the three entries on the reels. Entries without a
    // matching sprite become startImg, so the list keeps the same length and order.
    sprites.clear();
    for (const std::string& entry : rewardString) {
        auto picture = SpriteNamed(entry);
        sprites.push_back(picture ? picture : startImg);
    }
    if (bagScript) bagScript->InitSet(sprites);
}

void SlotReward::ClosePopupReward() {
    isEnd = true;
    QuorSafetyAction::SafeInvoke(OnEndShow);
    engine::Debug::Log("isEndPopup");
}

void SlotReward::OnClickSkip() {
    const float now = engine::Time::time();
    ++clicked;
    if (clicked == 1) {
        clicktime = now;
        return;
    }
    // With the default clickdelay of 0.5, taps at 10.0 and 10.3 make a pair, while a second tap at
    // 11.5 starts a new one. The counter is cleared before isCanSkip is checked, so a double tap
    // made too early is used up and not remembered.
    if (clicked == 2 && now - clicktime <= clickdelay) {
        clicked = 0;
        engine::Debug::Log("Double Click: " + (skipBtn ? skipBtn->gameObject()->name() : std::string()));
        if (!isCanSkip) return;
        PlaySlotClip(clipSlotSkip);
        if (controlSlotAni) controlSlotAni->SetTrigger("Skip");
        return;
    }
    if (clicked == 2 && now - clicktime > kNewPairAfter) {
        // Too late for the pair: this tap opens the next one.
        clicked = 1;
        clicktime = now;
        return;
    }
    if (clicked > 2) clicked = 0;
}
