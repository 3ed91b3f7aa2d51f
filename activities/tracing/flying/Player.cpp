/*
 * Steers the character, plays its voice and reacts to what it touches. Input merely picks a goal
 * lane in currentDestObj; Update then climbs toward it frame by frame and, on landing, moves the
 * goal into currentPosObj. Scripted moves go through the Glide coroutine instead, which works
 * outside the game speed. Both the glide and the stun clear dragAble, and while it is off Update
 * leaves the height alone and just levels the character. Trigger contacts are sorted by the item's
 * tag into catches, which score through the manager, and obstacles, which stun.
 */
#include "activities/tracing/flying/Player.h"
#include "activities/tracing/flying/FlyingGameManager.h"
#include "activities/tracing/flying/Item.h"

#include "activities/frame/ActivityFrame.h"

#include "learning/CharacterSoundManager.h"
#include "learning/IntroPopUp.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/AudioSource.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics2d/Collider2D.h"

#include <algorithm>
#include <cmath>

namespace FlyingGame {

namespace {

constexpr float kWordPopUpHeight = -25.0f;
constexpr float kSpinSeconds = 0.25f;
constexpr float kStunStep = 0.15f;
constexpr float kRestTurnDivisor = 7.5f;
constexpr float kEndTrailRate = 100.0f;
constexpr float kEngineHumVolume = 0.15f;
// The integer draw leaves out its upper bound, so it gives 0 to 12, and 0, 3, 6, 9 and 12 pass the
// test in Chatter.
constexpr std::int32_t kChatterDraws = 13;
constexpr std::int32_t kChatterEvery = 3;
constexpr std::int32_t kBlends = 2;
constexpr std::int32_t kIdleBlends = 3;
// Counted from zero, so the character enters on the second lane in the manager's list.
constexpr std::size_t kStartLane = 1;

} // namespace

FlyingGameManager* Player::Manager() const { return flyingGameManager.get(); }

float Player::Speed() const { return FlyingGameManager::SpeedOf(Manager()); }

// Planes get the engine hum and the happy and sad triggers in place of the blended reactions.
// Without a manager the name is empty and the answer is false.
bool Player::IsPlane() const {
    const FlyingGameManager* manager = Manager();
    const std::string character = manager ? manager->GetCharacter() : std::string();
    return character == "Pira_Plane" || character == "Dovo_Plane";
}

// The clip is looked up by the enumerator's name, so renaming an SFXKey entry also changes which
// sound is found.
Player::Clip Player::Sound(SFXKey key) const {
    return m_characterSoundManager ? m_characterSoundManager->SearchSound(engine::EnumName(key)) : nullptr;
}

// A chatter clip other than the first, which the character never says as chatter.
Player::Clip Player::ChatterClip() const {
    if (!m_characterSoundManager) return nullptr;
    const SFXKey key = FlyingGameManager::Chinese() ? SFXKey::Chinese_freeActivity : SFXKey::Rand;
    const std::vector<Clip> clips = m_characterSoundManager->SearchSoundList(engine::EnumName(key));
    // The draw starts at index 1, so at least two clips are needed; with four, it picks index 1, 2
    // or 3.
    if (clips.size() < 2) return nullptr;
    return clips[static_cast<std::size_t>(engine::Random::Range(1, static_cast<int>(clips.size())))];
}

engine::ParticleSystem* Player::m_Particle() const {
    if (m_DefaultParticle && m_DefaultParticle->gameObject()->activeSelf()) return m_DefaultParticle.get();
    return m_CustomParticle.get();
}

void Player::Initiate() {
    // The resting angle is read before any climb tilts the character, because Climb and TurnToRest
    // both measure from it.
    mainRotatePosition = transform()->localEulerAngles().z;
    invulnerableTimer = 0.0f;
    // This is twice timerLimit, a value Chatter treats as already spoken, so the greeting is not
    // followed by chatter until a lane change resets the clock.
    timer = 2.5f;
    const Clip greeting = ChatterClip();
    SetUpTrail();
    PlaySound(greeting);
    FlyingGameManager* manager = Manager();
    if (manager && manager->playerPosition().size() > kStartLane)
        MovePosition(manager->playerPosition()[kStartLane].get(), startSpeed, nullptr);
    if (IsPlane() && airplaneSFX) SoundManager::Instance()->PlaySound(airplaneSFX, kEngineHumVolume, true, true);
}

void Player::SetUpTrail() {
    const auto show = [](const engine::Ref<engine::ParticleSystem>& trail, bool shown) {
        if (trail) trail->gameObject()->SetActive(shown);
    };
    if (playerData.particle_uri.empty()) {
        show(m_DefaultParticle, true);
        show(m_CustomParticle, false);
    } else {
        show(m_DefaultParticle, false);
        FlyingGameManager* manager = Manager();
        // The empty iterator used without a manager is never compared, since the test below checks
        // the manager first.
        const auto found =
            manager ? manager->imageDict.find(playerData.particle_uri) : decltype(manager->imageDict.end()){};
        const bool held = manager && found != manager->imageDict.end() && found->second;
        // If the picture is not in the dictionary, neither trail is shown.
        show(m_CustomParticle, held);
        if (held && m_CustomParticle) {
            m_CustomParticle->textureSheetAnimation().enabled = true;
            m_CustomParticle->textureSheetAnimation().AddSprite(found->second);
        }
    }
    // m_Particle chooses by which trail object is active, so this must come after the switching
    // above. The speeds are multiplied in place, so another call on the same trail would scale
    // them again.
    if (engine::ParticleSystem* trail = m_Particle()) {
        engine::MinMaxCurve& speed = trail->main().startSpeed;
        speed.constant *= Speed();
        speed.constantMin *= Speed();
        speed.constantMax *= Speed();
    }
}

// Only the height of the swipe counts: from y 200 to y 260 is a move up, however far it went
// sideways. An empty start means there is nothing to compare, and the swipe is dropped.
void Player::DragAnalyse(std::optional<engine::Vector2> start, engine::Vector2 end) {
    if (!dragAble || !start) return;
    if (end.y > start->y) MoveUp();
    else if (end.y < start->y) MoveDown();
    else engine::Debug::Log("- SpaceShooterPlayer->MoveCalculate : No handler case");
}

// Both count from the lane reached last, not from a lane still being flown to.
void Player::MoveUp() {
    FlyingGameManager* manager = Manager();
    if (!manager) return;
    const auto& lanes = manager->playerPosition();
    const auto at = std::find(lanes.begin(), lanes.end(), currentPosObj);
    // Lanes are listed from top to bottom, so up is the entry before. On the first lane, or before
    // any lane has been reached, the swipe does nothing. From lane 1, a second swipe up in
    // mid-flight still aims at lane 0.
    if (at == lanes.end() || at == lanes.begin()) return;
    doRotate();
    currentDestObj = *(at - 1);
}

void Player::MoveDown() {
    FlyingGameManager* manager = Manager();
    if (!manager) return;
    const auto& lanes = manager->playerPosition();
    const auto at = std::find(lanes.begin(), lanes.end(), currentPosObj);
    // The end test comes first, as stepping past the end iterator would be undefined.
    if (at == lanes.end() || at + 1 == lanes.end()) return;
    doRotate();
    currentDestObj = *(at + 1);
}

// Lanes are numbered by the order of the buttons under laneObj, and each button's first child is
// its anchor. Between two different lanes, such as buttons 0 and 2, the result is 2.
std::int32_t Player::CalculateLenLength(engine::Transform* anchor) const {
    const FlyingGameManager* manager = Manager();
    std::int32_t pressed = -1;
    std::int32_t current = -1;
    if (manager && manager->laneObj) {
        engine::Transform* lanes = manager->laneObj->transform();
        for (std::int32_t b = 0; b < lanes->childCount(); ++b) {
            engine::Transform* button = lanes->GetChild(b);
            if (button->childCount() == 0) continue;
            engine::Transform* first = button->GetChild(0);
            if (first == anchor) pressed = b;
            else if (first == currentPosObj.get()) current = b;
        }
    }
    return std::abs(current - pressed);
}

void Player::MoveCalculateNew(engine::Transform* anchor) {
    if (!dragAble || !anchor) return;
    const std::int32_t distance = CalculateLenLength(anchor);
    // The comparison uses the lane being flown to, if there is one, so pressing the same button
    // again in flight neither spins the character nor repeats the sound.
    engine::Transform* goal = currentDestObj ? currentDestObj.get() : currentPosObj.get();
    if (goal != anchor) {
        doRotate();
        if (m_characterSoundManager) {
            const std::vector<Clip> moves = m_characterSoundManager->SearchSoundList(engine::EnumName(SFXKey::Move));
            // The move clips are ordered by distance: one lane plays clip 0, two lanes clip 1, and
            // anything beyond the list plays the last one.
            if (!moves.empty())
                PlaySound(moves[static_cast<std::size_t>(
                    std::clamp(distance - 1, 0, static_cast<std::int32_t>(moves.size()) - 1))]);
        }
    }
    currentDestObj = anchor;
}

void Player::MoveStart(engine::Transform* anchor, float speed, std::function<void()> callback) {
    // Two glides would both write the position, so the earlier one is stopped, and its callback
    // then does not run.
    if (glide) StopCoroutine(*glide);
    glide = StartCoroutine(Glide(engine::Ref<engine::Transform>(anchor), speed, std::move(callback)));
}

void Player::MovePosition(engine::Transform* anchor, float speed, std::function<void()> callback) {
    dragAble = false;
    MoveStart(anchor, speed, std::move(callback));
}

// A glide runs without the game speed: its length is 1 / speed seconds.
engine::IEnumerator Player::Glide(engine::Ref<engine::Transform> anchor, float speed, std::function<void()> callback) {
    // The start is fixed but the anchor is read again every frame, so the path still ends on a
    // lane that moves meanwhile. With startSpeed 3 the entry takes about a third of a second.
    const engine::Vector3 from = transform()->position();
    float t = 0.0f;
    while (anchor && t < 1.0f) {
        t = std::min(1.0f, t + engine::Time::deltaTime() * speed);
        transform()->position(engine::Vector3::Lerp(from, anchor->position(), t));
        co_yield nullptr;
    }
    if (!anchor) co_return;
    // The lane and the input lock are settled before the callback runs, so it finds the character
    // already arrived.
    currentPosObj = anchor;
    currentDestObj = nullptr;
    dragAble = true;
    if (callback) callback();
}

void Player::PlaySound(Clip clip, float volume, bool _loop) {
    // A null clip silences the voice. The timer of the clip before it keeps running and still
    // brings the music volume back.
    if (!clip) {
        if (audioSource) audioSource->Stop();
        return;
    }
    SoundManager* sounds = SoundManager::Instance();
    sounds->LowMusicVolume();
    if (!audioSource) {
        engine::GameObject* holder = engine::GameObject::Create("sound");
        holder->transform()->SetParent(transform(), false);
        audioSource = holder->AddComponent<engine::AudioSource>();
    }
    // The old clip's timer has to go first, or it would clear the new clip partway through and
    // raise the music too early.
    if (currentSong) StopCoroutine(*currentSong);
    audioSource->clip(clip);
    audioSource->loop(_loop);
    audioSource->volume(sounds->soundVolum() * volume * sounds->GlobalVolum());
    audioSource->Play();
    currentSong = StartCoroutine(ActivityFrame::After(clip->length(), [this] {
        currentSong.reset();
        if (audioSource) audioSource->clip(nullptr);
        SoundManager::Instance()->NormalMusicVolume();
    }));
}

// Switching it on blocks steering: Update stops climbing but keeps currentDestObj, so an
// interrupted flight goes on after the stun. Switching it off zeroes the timer, and a running Stun
// hands steering back after its current step.
void Player::SetInvulnerable(bool value) {
    if (!value) {
        invulnerableTimer = 0.0f;
        return;
    }
    dragAble = false;
    invulnerableTimer = invulnerableDuration;
    // With a duration of 1.5, game speed 1 gives about ten steps of 0.15 s and game speed 2 about
    // five of 0.3 s.
    StartCoroutine(Stun(Speed() * kStunStep));
}

// The stun counts down in steps of game speed x 0.15 s, so it lasts its full
// time at every game speed.
engine::IEnumerator Player::Stun(float step) {
    co_await engine::WaitForEndOfFrame();
    while (invulnerableTimer > 0.0f) {
        co_await engine::WaitForSeconds(step);
        invulnerableTimer = std::max(0.0f, invulnerableTimer - step);
    }
    dragAble = true;
}

void Player::doRotate() {
    if (m_animator) m_animator->Play("Spin");
    StartCoroutine(ActivityFrame::After(kSpinSeconds, [this] { AnimationIdle(); }));
}

void Player::AnimationIdle() {
    if (!m_animator) return;
    // The blend is set before the state is played, so the state starts in the chosen variant: 0, 1
    // or 2 here, 0 or 1 for the correct and wrong reactions.
    m_animator->SetFloat("IdleBlend", static_cast<float>(engine::Random::Range(0, kIdleBlends)));
    m_animator->Play("Idle");
}

void Player::AnimationCorrect() {
    if (!m_animator) return;
    m_animator->SetFloat("CorrectBlend", static_cast<float>(engine::Random::Range(0, kBlends)));
    m_animator->Play("Correct");
}

void Player::AnimationWrong() {
    if (!m_animator) return;
    m_animator->SetFloat("WrongBlend", static_cast<float>(engine::Random::Range(0, kBlends)));
    m_animator->Play("Wrong");
}

void Player::AnimationHappy() {
    if (m_animator) m_animator->SetTrigger("IsHappy");
}

void Player::AnimationSad() {
    if (m_animator) m_animator->SetTrigger("IsSad");
}

void Player::AnimationVictory() {
    if (!m_animator) return;
    m_animator->SetTrigger("IsVictory");
    m_animator->Play("Celebrate");
}

void Player::doEndSound() { PlaySound(Sound(FlyingGameManager::Chinese() ? SFXKey::Chinese_End : SFXKey::FlyAway)); }

void Player::doBeforeEndGame() {
    // Replaces the trail's own emission rate with a constant 100 particles per second.
    if (engine::ParticleSystem* trail = m_Particle())
        trail->emission().rateOverTime = engine::MinMaxCurve(kEndTrailRate);
}

void Player::doEndGame() {
    if (m_animator) m_animator->gameObject()->SetActive(false);
    if (engine::ParticleSystem* trail = m_Particle()) trail->Stop();
}

void Player::TurnToRest() {
    const engine::Quaternion rest = engine::Quaternion::Euler(0.0f, 0.0f, mainRotatePosition);
    // Each frame covers a share of the angle that is left, so the turn slows as it levels out. At
    // 90 degrees per second, 90 / 7.5 is 12, and a 0.02 s frame at speed 1 covers 0.24 of the
    // rest.
    transform()->localRotation(engine::Quaternion::Lerp(
        transform()->localRotation(), rest, rotateSpeed() / kRestTurnDivisor * engine::Time::deltaTime() * Speed()));
}

// One frame toward the goal, up (direction 1) or down (-1): the tilt grows
// within maxRotateAngle of the resting angle; on or past the goal the
// character lands on it, so a frame that ends exactly there arrives too.
void Player::Climb(engine::Transform& goal, float direction) {
    // DeltaAngle gives the signed short way round, so with a resting angle of 0 a reading of 350
    // counts as -10. Multiplying by the direction lets one test serve both ways.
    const float tilt = engine::Mathf::DeltaAngle(mainRotatePosition, transform()->localEulerAngles().z);
    // The limit is tested before the turn, so the tilt can pass it by one frame's turn: 1.8
    // degrees at 90 degrees per second and 0.02 s.
    if (tilt * direction <= maxRotateAngle) {
        const float turn = direction * rotateSpeed() * Speed() * engine::Time::deltaTime();
        transform()->localRotation(transform()->localRotation() * engine::Quaternion::Euler(0.0f, 0.0f, turn));
    }
    engine::Vector3 at = transform()->position();
    at.y += direction * moveSpeed() * Speed() * engine::Time::deltaTime() * transform()->lossyScale().y;
    transform()->position(at);
    const float goalY = goal.position().y;
    if ((direction > 0.0f && at.y >= goalY) || (direction < 0.0f && at.y <= goalY)) {
        // A step rarely ends exactly on the lane, so the height is set to the goal's and no error
        // builds up from move to move.
        transform()->position({at.x, goalY, at.z});
        currentPosObj = &goal;
        currentDestObj = nullptr;
    }
}

void Player::Update() {
    FlyingGameManager* manager = Manager();
    engine::ParticleSystem* trail = m_Particle();
    // The pause is handled before anything else, so trail, animation, flight and chatter clock all
    // hold still together.
    if (FlyingGameManager::PausedOf(manager)) {
        if (trail) trail->Pause();
        if (m_animator) m_animator->enabled(false);
        return;
    }
    if (m_animator) m_animator->enabled(true);
    if (trail && !trail->isPlaying()) trail->Play();
    if (!dragAble || !manager || !manager->isStart()) return TurnToRest();
    const float y = transform()->position().y;
    if (currentDestObj && currentDestObj->position().y != y) {
        if (y < currentDestObj->position().y) Climb(*currentDestObj, 1.0f);
        // The goal is tested again because the climb above may have landed and cleared it. A
        // character that starts above its goal skips the first call and comes down here.
        if (currentDestObj && transform()->position().y > currentDestObj->position().y) Climb(*currentDestObj, -1.0f);
    } else {
        // A goal at the character's own height is reached at once.
        if (currentDestObj) currentPosObj = currentDestObj;
        currentDestObj = nullptr;
        TurnToRest();
    }
    Chatter();
}

// While the character rests, the chatter clock runs up to 1.25 s; from then on
// each frame has 5 chances in 13 to say something, once, until the next move.
void Player::Chatter() {
    // The clock has three states: below the limit it counts, exactly at the limit it draws, above
    // it the character has spoken. The min below makes it stop on the exact limit, which the
    // drawing state depends on.
    if (currentDestObj) {
        timer = 0.0f;
        return;
    }
    if (timer < timerLimit) {
        timer = std::min(timerLimit, timer + engine::Time::deltaTime());
        return;
    }
    if (timer > timerLimit) return;
    if (engine::Random::Range(0, kChatterDraws) % kChatterEvery != 0) return;
    PlaySound(ChatterClip());
    timer = timerLimit * 2.0f;
}

void Player::OnTriggerEnter2D(engine::Collider2D* other) {
    Item* item = other ? other->gameObject()->GetComponentInParent<Item>() : nullptr;
    FlyingGameManager* manager = Manager();
    if (!item || !manager) return;
    // Mutes the chatter after a hit, in the same way as in Initiate.
    timer = 2.5f;
    // A catch voice still waiting for its turn is cancelled, so it does not speak over the
    // reaction to this new hit.
    if (currentCollectSound) StopCoroutine(*currentCollectSound);
    currentCollectSound.reset();
    switch (FlyingGameManager::FindByTag(item->gameObject()->tag())) {
    case CollectType::Word:
        if (IsPlane()) AnimationHappy();
        else AnimationCorrect();
        Catch(item->itemData);
        break;
    case CollectType::Item: Catch(item->itemData); break;
    case CollectType::Obstacle: {
        if (IsPlane()) AnimationSad();
        else AnimationWrong();
        // The character's own hit sound comes first; the general HitWrong voice stands in when it
        // is missing or empty.
        const auto own = manager->soundDict.find(playerData.hit_audio_uri);
        PlaySound(own != manager->soundDict.end() && own->second ? own->second : Sound(SFXKey::HitWrong));
        SetInvulnerable(true);
        break;
    }
    default: engine::Debug::Log("Player Hit : No Case Handler!!");
    }
}

// The word pops up, the catch voice follows the item's hit sound, and the
// counter of the target scores at once.
void Player::Catch(const ItemData& entry) {
    // Used without a null check, because OnTriggerEnter2D returns early when there is no manager.
    FlyingGameManager* manager = Manager();
    IntroPopUp::Instance()->PlayAnimationCommand(entry.name, kWordPopUpHeight, nullptr);
    const auto hit = manager->soundDict.find(entry.hit_audio_uri);
    const Clip hitSound = hit != manager->soundDict.end() ? hit->second : nullptr;
    const Clip fallback = manager->SearchSfx(FlyingGameManager::SFXKey::HitCorrect);
    // With a hit sound of 0.8 s the voice starts 0.8 s later. Without one, the length of the
    // manager's correct-hit sound is used, and with neither the delay is zero.
    const float delay = hitSound ? hitSound->length() : (fallback ? fallback->length() : 0.0f);
    currentCollectSound = StartCoroutine(ActivityFrame::After(delay, [this] {
        currentCollectSound.reset();
        PlaySound(Sound(FlyingGameManager::Chinese() ? SFXKey::Chinese_CorrectHit : SFXKey::HitCorrect));
    }));
    manager->doScore(entry.index);
}

} // namespace FlyingGame
