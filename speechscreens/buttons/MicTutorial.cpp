/*
 * Gates and plays the countdown that comes before a child's turn, and wraps wave and sound calls
 * so that absent objects are skipped. Due reads a counter kept on the device and Count raises it;
 * Countdown touches neither, so whoever starts one must also count it. Countdown is a coroutine
 * that takes its arguments by value, which keeps them alive across its waits. The scene objects
 * behind its Refs can be destroyed meanwhile, so they are tested again after a wait.
 */
#include "speechscreens/buttons/MicTutorial.h"

#include "backend/storage/DeviceConfig.h"
#include "backend/storage/PlayerDataManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorTweenEctensions.h"
#include "learning/characters/ChineseGreeting.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace MicTutorial {

namespace {

constexpr float kHiddenWait = 1.0f;
constexpr float kPopScale = 1.2f;
constexpr float kGrowTime = 0.5f;
constexpr float kSettleTime = 0.15f;
constexpr float kPictureWait = 1.25f;
constexpr float kLastPictureWait = 1.5f;

} // namespace

bool Due(std::int32_t limit) {
    return DeviceConfig::Instance()->TutorialMicrophoneChild() < limit &&
           PlayerDataManager::Instance()->unitInfoType != ActivityUnitInfoType::LIVE_CLASS;
}

void Count() {
    DeviceConfig& config = *DeviceConfig::Instance();
    config.TutorialMicrophoneChild(config.TutorialMicrophoneChild() + 1);
}

const Sprites& Pictures(const Sprites& pictures, const Sprites& chinesePictures) {
    // The result refers to one of the arguments, so the list passed in must outlive it.
    return ChineseGreeting::Applies() ? chinesePictures : pictures;
}

bool Showable(const engine::Ref<engine::Image>& counterImg, const Sprites& pictures) {
    return counterImg && !pictures.empty();
}

engine::IEnumerator Countdown(engine::Ref<engine::Transform> button, engine::Ref<engine::Image> counterImg,
                              Sprites pictures, engine::Ref<engine::Transform> at, std::function<void()> then) {
    // Ending here does not run `then`, so a caller that depends on it tests Showable first.
    if (!button || !Showable(counterImg, pictures)) co_return;
    engine::Transform* counter = counterImg->transform();
    // Read before the scale is zeroed below: a picture grows from 0 to 1.2 times this size, then
    // settles back to it.
    const engine::Vector3 normal = counter->localScale();
    const engine::Vector3 target = normal * kPopScale;
    const engine::Vector3 position = at ? at->position() : counter->position();

    // Children that were already inactive are not recorded, so they stay hidden at the end. That
    // includes a counter picture that is itself an inactive child of the button.
    std::vector<engine::Ref<engine::GameObject>> shown;
    for (int i = 0; i < button->childCount(); ++i) {
        engine::GameObject* child = button->GetChild(i)->gameObject();
        if (!child->activeSelf()) continue;
        shown.emplace_back(child);
        child->SetActive(false);
    }
    co_await engine::WaitForSeconds(kHiddenWait);
    if (!counterImg) co_return;

    counterImg->gameObject()->SetActive(true);
    counter = counterImg->transform();
    counter->localScale(engine::Vector3::zero());
    counter->position(position);
    // Three pictures are shown in the order 2, 1, 0. The index is signed because the loop ends at
    // -1.
    for (int i = static_cast<int>(pictures.size()) - 1; i >= 0; --i) {
        if (!counterImg) co_return;
        counter = counterImg->transform();
        counter->localScale(engine::Vector3::zero());
        counterImg->sprite(pictures[static_cast<std::size_t>(i)]);
        // The settling tween starts half a second later, so it holds a Ref it can test rather than
        // the bare pointer.
        engine::Ref<engine::Transform> tweened = counter;
        QuorTweenEctensions::TweenTranfrom(counter, Quor::Ttype::Scale, EasingType::EaseInQuad, engine::Vector3::zero(),
                                           target, kGrowTime, 0.0f, [tweened, target, normal] {
                                               if (!tweened) return;
                                               QuorTweenEctensions::TweenTranfrom(tweened.get(), Quor::Ttype::Scale,
                                                                                  EasingType::EaseOutQuad, target,
                                                                                  normal, kSettleTime, 0.0f, nullptr);
                                           });
        co_await engine::WaitForSeconds(i == 0 ? kLastPictureWait : kPictureWait);
    }
    for (const auto& child : shown)
        if (child) child->SetActive(true);
    if (counterImg) counterImg->gameObject()->SetActive(false);
    // Runs last, with the counter hidden again, and must hold a function: calling an empty
    // std::function throws.
    then();
}

void SetWaves(const std::vector<engine::Ref<engine::Animator>>& animators, bool listening, float speed) {
    for (const auto& animator : animators) {
        if (!animator) continue;
        animator->SetBool("isListening", listening);
        animator->SetFloat("speed", speed);
    }
}

void PlaySound(const std::string& key) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(key);
}

void PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
    if (SoundManager* sound = SoundManager::Instance(); sound && clip) sound->PlaySound(clip);
}

} // namespace MicTutorial
