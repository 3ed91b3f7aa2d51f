/*
 * Runs one hole through its cycle: busy while a mole is up, then resting, then free. doShow starts
 * a chain of coroutines in which each Move starts the next step from its callback, and Stay sends
 * an untapped mole down. A tap cuts that chain; the hole is then freed through doCooldown, called
 * by MoleController after a hit or by GemFlight once the gem has landed. isOut_ holds the busy
 * state, currentMove_ the move that can be cancelled, and spawn_count tells one mole's stay from
 * the next.
 */
#include "activities/cards/whackamole/HoleController.h"
#include "activities/cards/whackamole/GemController.h"
#include "activities/cards/whackamole/MoleController.h"
#include "activities/cards/whackamole/ShowPicture.h"
#include "activities/cards/whackamole/WhackAMoleState.h"

#include "learning/rewards/EasingFunction.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/AudioSource.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace WhackAMole {

namespace {

constexpr float kRise = 0.5f;
constexpr float kSettle = 0.2f;
constexpr float kSink = 0.5f;
constexpr float kGemFlight = 0.5f;
constexpr float kGemEndScale = 0.5f;
// Where the mole stands inside the hole, in parts of its height below the hole's line.
constexpr float kShowDepth = 0.2f;
constexpr float kMiddleDepth = 0.15f;
constexpr float kHideDepth = 1.0f;
// The finger shows on the moles until the child has tapped three times.
constexpr std::int32_t kFingerTaps = 2;

float Eased(float fraction) {
    static const EasingFunction::Function ease =
        EasingFunction::GetEasingFunction(EasingFunction::Ease::EaseInOutCubic);
    // The last frame of a move can overshoot its duration, for example 0.52 s of 0.5 s gives 1.04;
    // the clamp makes it land exactly on the end.
    return ease(0.0f, 1.0f, std::clamp(fraction, 0.0f, 1.0f));
}

} // namespace

std::shared_ptr<engine::AudioClip> HoleController::Sfx(const std::string& name) const {
    return game ? game->SearchSfx(name) : nullptr;
}

bool HoleController::Paused() const { return game && game->isPause; }

void HoleController::Awake() {
    if (!m_Animator) m_Animator = GetComponent<engine::Animator>();
}

void HoleController::Start() {
    if (gem_Transform) {
        // Each flight leaves the gem at the counter and turned, so MoveGem needs this pose to put
        // it back before the next one.
        gem_default_position = gem_Transform->position();
        gem_default_rotation = gem_Transform->localRotation();
        GemController* counter = game ? game->gemCounter.get() : nullptr;
        engine::Transform* slot = counter ? counter->getGemDestination(-1) : nullptr;
        if (gem_middle_Transform && slot) {
            engine::Vector3 middle = gem_middle_Transform->position();
            // Only x moves: for a gem at x 2 and a slot at x 8 the control point goes to x 5 and
            // keeps its other coordinates.
            middle.x = (gem_default_position.x + slot->position().x) / 2.0f;
            gem_middle_Transform->position(middle);
        }
    }
    // A hole begins as busy; ShowHole clears this.
    isOut_ = true;
}

void HoleController::Update() {
    if (gem_Transform && gem_Transform->gameObject()->activeSelf())
        gem_Transform->localRotation(gem_Transform->localRotation() * engine::Quaternion::Euler(0, 0, -gem_spin_speed));
}

void HoleController::ShowHole() {
    PlaySound(Sfx("show_hole"), 1.0f, false);
    if (m_Animator) {
        m_Animator->SetTrigger("show");
        m_Animator->SetBool("isShow", true);
    }
    isOut_ = false;
}

void HoleController::HideHole() {
    PlaySound(Sfx("hide_hole"), 1.0f, false);
    if (m_Animator) m_Animator->SetBool("isShow", false);
}

void HoleController::InitHole(const HoleData& data) {
    if (!game) return;
    const auto hole = game->imageDict.find(data.image_uri);
    if (hole == game->imageDict.end()) return;
    ShowPicture(hole_Image.get(), hole->second);
    if (data.mouth_uri.empty()) return;
    if (const auto mouth = game->imageDict.find(data.mouth_uri); mouth != game->imageDict.end())
        ShowPicture(mouth_Image.get(), mouth->second);
}

void HoleController::InitMole() {
    if (!mole_parent || !game) return;
    const std::vector<MoleData>& moles = game->moleData();
    // Child i takes entry i, up to the shorter of the two: 3 children with 5 entries use the first
    // 3.
    const int count = std::min(mole_parent->childCount(), static_cast<int>(moles.size()));
    for (int i = 0; i < count; ++i) {
        if (moles[static_cast<std::size_t>(i)].image_uri.empty()) continue;
        if (auto* mole = mole_parent->GetChild(i)->GetComponent<MoleController>()) mole->mole_index = i;
    }
}

engine::RectTransform* HoleController::MoleRect() const {
    return current_mole ? current_mole->GetComponent<engine::RectTransform>() : nullptr;
}

// Does not check isOut(), so the caller must pick a free hole. An index without a child is ignored
// and changes nothing.
void HoleController::doShow(std::int32_t mole, float show_time) {
    if (!mole_parent || mole < 0 || mole >= mole_parent->childCount()) return;
    for (int i = 0; i < mole_parent->childCount(); ++i) mole_parent->GetChild(i)->gameObject()->SetActive(i == mole);
    current_mole = mole_parent->GetChild(mole)->gameObject();
    mole_MoleController = current_mole->GetComponent<MoleController>();
    if (mole_MoleController) {
        mole_MoleController->m_HoleController = this;
        mole_MoleController->Init();
    }
    engine::RectTransform* rect = MoleRect();
    const float height = rect ? rect->rect().height : 0.0f;
    const float x = rect ? rect->anchoredPosition().x : 0.0f;
    // For a mole 100 high these are -20, -15 and -100: it rises a little past its standing height
    // to -15, then settles back to -20.
    mole_show_position = {x, -kShowDepth * height};
    mole_middle_position = {x, -kMiddleDepth * height};
    mole_hide_position = {x, -kHideDepth * height};
    if (rect) rect->anchoredPosition(mole_hide_position);

    isOut_ = true;
    ++spawn_count;
    showtimer = show_time;
    // A move left from the last mole would drive the new one, since Move looks up the current mole
    // in each frame.
    CancelCurrentMove();
    if (mole_MoleController) mole_MoleController->ShowSound();
    StartMove(mole_middle_position, kRise, [this] {
        if (game && game->countTapItem <= kFingerTaps) ShowFinger(true);
        StartMove(mole_show_position, kSettle, [this] { StartCoroutine(Stay()); });
    });
}

engine::IEnumerator HoleController::Stay() {
    StopSound();
    // Cancelling a move does not stop this wait, so it may outlast its mole. If it began at spawn
    // 4 and spawn 5 is up when it ends, the counts differ and the new mole is left alone.
    const std::int32_t shown = spawn_count;
    co_await engine::WaitForSeconds(showtimer);
    if (mole_MoleController && !mole_MoleController->isClicked && spawn_count == shown) {
        doHide();
        ShowFinger(false);
    }
}

void HoleController::doHide() {
    showtimer = 0.0f;
    CancelCurrentMove();
    // The rest starts only when the sink is complete; a tap on the way down cancels this callback
    // and frees the hole by its own path.
    StartMove(mole_hide_position, kSink, [this] {
        StopSound();
        StartCoroutine(Cooldown());
    });
}

void HoleController::doCooldown() {
    showtimer = 0.0f;
    CancelCurrentMove();
    StartCoroutine(Cooldown());
}

// The hole rests between two moles while the game runs; afterwards it is free at once.
engine::IEnumerator HoleController::Cooldown() {
    if (game && game->isStart) co_await engine::WaitForSeconds(hole_cooldown);
    isOut_ = false;
}

void HoleController::StartMove(engine::Vector2 destination, float duration, Action then) {
    currentMove_ = StartCoroutine(Move(destination, duration, std::move(then)));
}

// Starts from wherever the mole is now, so a move that follows a cancelled one does not jump.
// Paused frames add no time.
engine::IEnumerator HoleController::Move(engine::Vector2 destination, float duration, Action then) {
    engine::RectTransform* rect = MoleRect();
    const engine::Vector2 start = rect ? rect->anchoredPosition() : destination;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        co_await engine::NextFrame{};
        if (!Paused()) elapsed += engine::Time::deltaTime();
        if (engine::RectTransform* moving = MoleRect())
            moving->anchoredPosition(start + (destination - start) * Eased(elapsed / duration));
    }
    // Cleared before the callback, because the callback may start the next move and store its
    // handle here; clearing afterwards would lose that handle, and the move could no longer be
    // cancelled.
    currentMove_ = {};
    if (then) then();
}

// The callback of a stopped move never runs, so whoever cancels must bring the hole back to free
// in another way.
void HoleController::CancelCurrentMove() {
    if (currentMove_ && !currentMove_.isDone()) StopCoroutine(currentMove_);
    currentMove_ = {};
}

// The mole vanishes at once instead of sinking, and listeners hear of the gem before it flies; the
// counter gets its part only when the flight ends.
void HoleController::GetGem() {
    if (engine::RectTransform* rect = MoleRect()) rect->anchoredPosition(mole_hide_position);
    OnGemMole.Invoke();
    MoveGem();
}

void HoleController::MoveGem() {
    if (!gem_Transform) return doCooldown();
    gem_Transform->gameObject()->SetActive(true);
    gem_Transform->localScale({1.0f, 1.0f, 1.0f});
    gem_Transform->position(gem_default_position);
    gem_Transform->localRotation(gem_default_rotation);
    StartCoroutine(GemFlight());
}

// The gem flies along a quadratic curve through the control point to the
// counter's next empty slot, shrinking to half its size.
engine::IEnumerator HoleController::GemFlight() {
    engine::Ref<GemController> counter = game ? game->gemCounter : engine::Ref<GemController>();
    engine::Transform* slot = counter ? counter->getGemDestination(-1) : nullptr;
    const engine::Vector3 from = gem_Transform->position();
    const engine::Vector3 control = gem_middle_Transform ? gem_middle_Transform->position() : from;
    // The target is fixed at the start: a slot filled during the flight does not redirect it.
    // Without a slot the gem ends where it began.
    const engine::Vector3 to = slot ? slot->position() : from;
    const engine::Vector3 startScale = gem_Transform->localScale();
    const engine::Vector3 endScale{kGemEndScale, kGemEndScale, kGemEndScale};
    float elapsed = 0.0f;
    while (elapsed < kGemFlight) {
        co_await engine::NextFrame{};
        if (!Paused()) elapsed += engine::Time::deltaTime();
        const float fraction = std::clamp(elapsed / kGemFlight, 0.0f, 1.0f);
        const float u = Eased(fraction);
        // The three weights add up to 1: at u = 0.5 they are 0.25, 0.5 and 0.25. The size follows
        // the plain time fraction, not the eased one.
        const engine::Vector3 point = from * ((1 - u) * (1 - u)) + control * (2 * (1 - u) * u) + to * (u * u);
        gem_Transform->position(point);
        gem_Transform->localScale(startScale + (endScale - startScale) * fraction);
    }
    gem_Transform->gameObject()->SetActive(false);
    if (counter) counter->AddGemPart();
    doCooldown();
}

void HoleController::PlaySound(std::shared_ptr<engine::AudioClip> clip, float volume, bool loop) {
    if (!m_audioSource) {
        engine::GameObject* holder = engine::GameObject::Create("sound");
        holder->transform()->SetParent(transform(), false);
        m_audioSource = holder->AddComponent<engine::AudioSource>();
    }
    // A null clip silences the hole, so a missing sound also ends the previous one.
    if (!clip) return m_audioSource->Stop();
    const SoundManager* sounds = SoundManager::Instance();
    m_audioSource->clip(std::move(clip));
    m_audioSource->loop(loop);
    m_audioSource->volume(sounds ? sounds->soundVolum() * volume * sounds->GlobalVolum() : volume);
    m_audioSource->Play();
}

void HoleController::StopSound() {
    if (m_audioSource) m_audioSource->Stop();
}

void HoleController::ShowFinger(bool shown) {
    if (fingerObj) fingerObj->SetActive(shown);
}

} // namespace WhackAMole
