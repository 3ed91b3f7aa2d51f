/*
 * Rolls the board game's dice and reports the side it lands on. A tap or the bot's turn starts
 * RollTheDice, whose tween ends by starting TimeRotate; that stops the spin, picks a resting
 * orientation and lets gravity take over. The zone reads the bottom side once Settled holds and
 * calls OnRoll, which tells the game and puts the dice back. isRoll lasts until the result, while
 * falling_ marks just the drop, so no side is read during the jump or the spin.
 */
#include "playroom/games/boardgame/DiceScript.h"
#include "playroom/games/boardgame/BoardGameManager.h"

#include "speech/tts/TtsReuse.h"

#include "backend/localization/StringExtension.h"
#include "foundation/utility/QuorTweenEctensions.h"
#include "learning/RDSoundController.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Rigidbody.h"

#include <array>

namespace {

constexpr int kSpinFrom = 100;
constexpr int kSpinTo = 500;

} // namespace

void DiceScript::Start() {
    if (itemUnlockPanel) itemUnlockPanel->SetActive(false);
    StartCoroutine(Intro());
}

// School mode waits for the stored count before the translated line; the ordinary edition says
// its line as it is. Two seconds later the child may roll.
engine::IEnumerator DiceScript::Intro() {
    std::string line = "Let's roll the dice!";
    if (BoardGameManager::SchoolMode()) {
        co_await engine::WaitUntil([this] { return !manager || manager->BoardGameData().has_value(); });
        line = StringExtension::Translate("snake_and_ladder_let_roll");
    }
    if (manager) manager->ShowSubtitle(line);
    if (TtsReuse* tts = TtsReuse::Instance()) tts->Speak(line);
    co_await engine::WaitForSeconds(kIntroSeconds);
    if (hand) hand->SetActive(true);
    if (manager) manager->HideSubtitle();
    // isClicked starts true, so taps are ignored until here. The stand then takes the dice's
    // present position, the place ResetPosition returns it to.
    isClicked = false;
    rb = GetComponent<engine::Rigidbody>();
    if (startPosition) startPosition->transform()->position(transform()->position());
}

void DiceScript::OnMouseDown() {
    if (isClicked) return;
    if (hand) hand->SetActive(false);
    isClicked = true;
    RollTheDice();
}

void DiceScript::RollTheDice() {
    startSound = true;
    // On a reroll isRoll is still true, so this flag alone keeps the zone and the reroll timer out
    // of the new jump and spin.
    falling_ = false;
    if (rb) {
        // Gravity and leftover motion would pull against the tween that lifts the dice.
        rb->useGravity(false);
        rb->velocity(engine::Vector3::zero());
        rb->angularVelocity(engine::Vector3::zero());
    }
    BoardGameManager::PlaySound("startdice");
    const engine::Vector3 from = transform()->position();
    QuorTweenEctensions::TweenTranfrom(transform(), Quor::Ttype::Position, EasingType::EaseInBack, from,
                                       {0.0f, diceY, from.z}, kJumpSeconds, 0.0f, engine::BindTo(this, [this] {
                                           rotateDirection = {
                                               static_cast<float>(engine::Random::Range(kSpinFrom, kSpinTo)),
                                               static_cast<float>(engine::Random::Range(kSpinFrom, kSpinTo)),
                                               static_cast<float>(engine::Random::Range(kSpinFrom, kSpinTo))};
                                           transform()->rotation(engine::Quaternion::identity());
                                           isRoll = true;
                                           isRotate = true;
                                           StartCoroutine(TimeRotate());
                                       }));
}

engine::IEnumerator DiceScript::TimeRotate() {
    BoardGameManager::PlaySound("RollDice");
    co_await engine::WaitForSeconds(kSpinSeconds);
    if (RDSoundController* sound = RDSoundController::Instance()) sound->PauseSound();
    isRotate = false;
    // With no orientations listed the dice falls as the spin left it.
    if (!diceList.empty()) {
        const engine::Vector3 angles =
            diceList[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(diceList.size())))];
        transform()->rotation(engine::Quaternion::Euler(angles.x, angles.y, angles.z));
    }
    if (rb) {
        rb->useGravity(true);
        // A body still asleep from its stand would count as settled the moment falling_ is set.
        rb->WakeUp();
    }
    falling_ = true;
    calmSteps_ = 0;
    fallingFor_ = 0.0f;
}

void DiceScript::Update() {
    if (isRotate) transform()->Rotate(rotateDirection * static_cast<float>(rotationSpeed) * engine::Time::deltaTime());
    if (rb) diceVelocity = rb->velocity();
}

// Exact rest may never come: a body slow for a few steps counts as resting, and a roll that
// gives no result for a few seconds is rolled again.
void DiceScript::FixedUpdate() {
    if (!falling_ || !isRoll || !rb) return;
    // One faster step puts the count back to zero, so the slow steps must come in a row.
    calmSteps_ = rb->velocity().magnitude() < kRestSpeed ? calmSteps_ + 1 : 0;
    fallingFor_ += engine::Time::fixedDeltaTime();
    if (fallingFor_ >= kRerollSeconds) RollTheDice();
}

bool DiceScript::Settled() const { return falling_ && ((rb && rb->IsSleeping()) || calmSteps_ >= kCalmSteps); }

std::optional<std::int32_t> DiceScript::SideOf(const std::string& name) {
    // The place in the list is the upper face less one: with Side6 at the bottom the result is 0
    // and face 1 is on top.
    static constexpr std::array<const char*, 6> kSides{"Side6", "Side5", "Side4", "Side3", "Side2", "Side1"};
    for (std::size_t side = 0; side < kSides.size(); ++side)
        if (name == kSides[side]) return static_cast<std::int32_t>(side);
    return std::nullopt;
}

void DiceScript::OnRoll(std::int32_t side) {
    // Both flags drop before the listeners run, so another trigger call in the same step finds no
    // roll to report.
    isRoll = false;
    falling_ = false;
    if (manager) manager->OnRollTheDice.Invoke(side);
    ResetPosition();
}

void DiceScript::ResetPosition() {
    if (!startPosition) return;
    if (rb) {
        rb->velocity(engine::Vector3::zero());
        rb->angularVelocity(engine::Vector3::zero());
    }
    transform()->position(startPosition->transform()->position());
}

void DiceScript::SetColor(bool isPlayer) {
    if (diceShadow) diceShadow->color(isPlayer ? colorPlayer : colorBot);
    // The bot's turn leaves isClicked alone: still true after the child's tap, it keeps taps out
    // while the bot rolls.
    if (!isPlayer) return RollTheDice();
    if (hand) hand->SetActive(true);
    isClicked = false;
}

void DiceScript::OnCollisionEnter(const engine::Collision& collision) {
    // startSound is false until the first roll, so touching the ground before that is silent.
    if (startSound && collision.gameObject() && collision.gameObject()->CompareTag("Ground"))
        BoardGameManager::PlaySound("diceimpact");
}

void DiceCheckZoneScript::OnTriggerStay(engine::Collider& other) {
    // The side colliders are children of the dice, so the script is found through their parents.
    auto* dice = other.GetComponentInParent<DiceScript>();
    if (!dice) return;
    diceVelocity = dice->diceVelocity;
    if (!dice->isRoll || !dice->Settled()) return;
    if (const auto side = DiceScript::SideOf(other.gameObject()->name())) dice->OnRoll(*side);
}
