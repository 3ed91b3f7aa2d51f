// The bounce of the trampoline's character: its motion, the landings with the level table, the
// word picture and the coins in the air.
#include "playroom/games/trampoline/PlayerContoller.h"
#include "playroom/games/trampoline/Jump.h"
#include "playroom/games/trampoline/SceneSwitches.h"
#include "playroom/games/trampoline/TrampolineGameManager.h"
#include "playroom/games/trampoline/TrampolineTimer.h"

#include "playroom/games/frame/PlayroomGameFrame.h"

#include "learning/CoinService.h"
#include "learning/rewards/ResultParticleManage.h"
#include "speechscreens/buttons/SttButtonV2.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <array>

namespace Trampoline {
namespace {

// One row of the level table: the trampoline's animation, the bounce, the gauge's top, the
// gauge frame's x and the height of the word picture (none at the top level).
struct Level {
    const char* animation;
    float jumpSpeed;
    float gaugeTop;
    float frameX;
    float wordHeight;
};
// The row is the stage minus one, so stage 3 bounces at 29 with a gauge top of 16. Levels 5 and 6
// share one trampoline animation. The array is sized by kTopStage: raising that without adding a
// row would leave a zeroed row with a null animation name.
constexpr std::array<Level, PlayerContoller::kTopStage> kLevels{{
    {"Stage_1", 23.0f, 12.0f, -90.0f, 20.0f},
    {"Stage_2", 26.0f, 14.0f, -95.0f, 24.0f},
    {"Stage_3", 29.0f, 16.0f, -100.0f, 28.0f},
    {"Stage_4", 32.0f, 18.0f, -90.0f, 32.0f},
    {"Stage_5", 35.0f, 20.0f, -95.0f, 36.0f},
    {"Stage_5", 38.0f, 22.0f, -100.0f, 0.0f},
}};
// Upward speeds below this already count as falling, so the state changes just before the peak:
// with a gravity of -20, about 0.05 s earlier.
constexpr float kRising = 1.0f;
constexpr engine::Vector3 kItemAt{1.25f, 0.0f, -5.7f};
constexpr float kSecondBoost = 3.5f;
constexpr float kThirdBoost = 4.5f;

// Gives null for a stage outside 1 to 6, and the callers then skip their work instead of reading
// past the table.
const Level* LevelOf(std::int32_t stage) {
    if (stage < 1 || stage > PlayerContoller::kTopStage) return nullptr;
    return &kLevels[static_cast<std::size_t>(stage - 1)];
}

} // namespace

using SceneSwitches::PlayFx;
using SceneSwitches::Show;
using SceneSwitches::Shown;

PlayerContoller::PlayerContoller() {
    // The animation event clears beingHappy, which Correct sets, and so lets Motion start the Fall
    // and Jump animations again.
    RegisterAnimationEvent("StageEnd", [this] { StageEnd(); });
}

void PlayerContoller::Start() {
    if (sttBtnV2) {
        sttBtnV2->OnNetworkError = engine::BindTo(this, [this](std::string) { NetworkError(); });
        sttBtnV2->OnVerificationSuccess =
            engine::BindTo(this, [this](TarnDevelopment::Plugins::AZSpeechRecognition::VerificationResponse response) {
                Verified(response);
            });
    }
    if (PlayroomGameFrame::SchoolMode()) {
        Show(coinPanel, false);
        Show(coin, false);
    }
    isGravity = true;
    stage = 1;
    // Outside the Chinese presentation the label keeps its scene text until the first answer calls
    // ShowLevel.
    if (PlayroomGameFrame::ChinesePresentation()) ShowLevel();
}

void PlayerContoller::Update() {
    if (isGravity) Motion();
}

void PlayerContoller::Motion() {
    const float height = transform()->position().y;
    const bool boosted = jump && jump->IsBoost();
    if (moveVelocity.y < kRising) {
        isDown = true;
        isUp = false;
        isCanTouchToJump = height < kTapBelow;
        // stageJump remembers which animation phase was entered last. The exchange makes Fall
        // start once per descent and not on every frame; the rising branch does the same for Jump.
        if (std::exchange(stageJump, false) && !beingHappy) Animate("Fall");
    } else {
        isDown = false;
        isUp = true;
        isCanTouchToJump = false;
        // A boosted bounce skips Jump here, so that BoostJump is not replaced in the air.
        if (!std::exchange(stageJump, true) && !beingHappy && !boosted) Animate("Jump");
    }
    moveVelocity.y += gravity * engine::Time::deltaTime();
    if (characterController && characterController->enabled())
        characterController->Move(moveVelocity * engine::Time::deltaTime());
}

// A landing on the trampoline bounces with the level's speed; after time-up the character stays
// down.
void PlayerContoller::OnControllerColliderHit(const engine::ControllerColliderHit& hit) {
    const engine::GameObject* other = hit.gameObject();
    // The controller can still touch the floor just after a bounce has set an upward speed.
    // Ignoring hits while rising keeps one landing from being handled twice.
    if (!other || !other->CompareTag("Floor") || moveVelocity.y > 0.0f) return;
    if (timer && timer->TimeUp()) {
        moveVelocity.y = 0.0f;
        return AnimationTimeUp();
    }
    Play(trampolineSFX);
    PlayFx(smokeFX);
    if (!(jump && jump->IsBoost())) Animate("Jump");
    CheckStage();
}

void PlayerContoller::CheckStage() {
    const Level* level = LevelOf(stage);
    if (!level) return;
    if (animTrampoline) animTrampoline->Play(level->animation);
    JumpUp(level->jumpSpeed);
    Height(level->gaugeTop);
    if (frame) frame->localPosition({level->frameX, 0.0f, 0.0f});
}

// Sets only the gauge's top. Correct needs this because it sends the character up from mid-air,
// without a landing and its CheckStage.
void PlayerContoller::CheckHeight() {
    if (const Level* level = LevelOf(stage)) Height(level->gaugeTop);
}

// Replaces the vertical speed instead of adding to it. With a gravity of -20, a speed of 23 rises
// for about 1.15 s and 23 * 23 / 40, or about 13.2 units.
void PlayerContoller::JumpUp(float jumpForce) {
    jumpSpeed = jumpForce;
    moveVelocity.y = jumpForce;
}

void PlayerContoller::Height(float maxValue) {
    if (slider) slider->maxValue(maxValue);
}

void PlayerContoller::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* touched = other.gameObject();
    if (touched->CompareTag("Respawn")) {
        // Nothing new is placed while a picture or its plain coin is still in the air.
        if (Shown(item) || Shown(coin)) return;
        engine::Debug::Log("Spawn item");
        SetupItem();
        Show(respawnObj, false);
    } else if (touched->CompareTag("BarPoint")) {
        Coin(*touched);
    } else if (touched->CompareTag("Item")) {
        TouchItem();
    }
}

// No word with a picture, no picture in the air.
void PlayerContoller::SetupItem() {
    if (stage == kTopStage) return engine::Debug::Log("End Round");
    auto* manager = TrampolineGameManager::IsLive() ? TrampolineGameManager::Instance() : nullptr;
    if (!manager || manager->Word().empty()) return;
    if (const Level* level = LevelOf(stage)) MoveItem(level->wordHeight);
}

void PlayerContoller::MoveItem(float height) {
    const bool coins = !PlayroomGameFrame::SchoolMode();
    if (itemGroup) itemGroup->transform()->position({kItemAt.x, height, kItemAt.z});
    PlayFx(itemParticleFX);
    Show(item, true);
    if (coins) Show(coin, true);
    // The bonus coins are placed one level before the one at which they pay, and each exchange
    // allows it once. `boost` is set in the school mode too: a right answer then jumps with 3.5 +
    // 13.5 = 17, or 4.5 + 13.5 = 18 from level 5.
    if (stage == 3 && std::exchange(stage4_1st, false)) {
        if (coins) Show(coin2, true);
        boost = kSecondBoost;
    } else if (stage == 5 && std::exchange(stage6_1st, false)) {
        if (coins) {
            Show(coin2, true);
            Show(coin3, true);
        }
        boost = kThirdBoost;
    }
}

// The plain coin of levels 4 and 6 pays only once both bonus coins were placed and taken.
void PlayerContoller::Coin(const engine::GameObject& touched) {
    Play(coinSFX);
    Show(respawnObj, true);
    const std::int32_t value = CoinService::Instance()->GetSpeakCoin(1, 1);
    const std::string& name = touched.name();
    if (name == "Coin") {
        PlayFx(sparkleFX);
        Show(coin, false);
        const bool bonusesTaken = !stage4_1st && !stage6_1st && stage4_1st_touch && stage6_1st_touch;
        if ((stage != 4 && stage != kTopStage) || bonusesTaken) Pay(value);
    } else if (name == "Coin 2") {
        PlayFx(sparkleFX2);
        Show(coin2, false);
        // The stage is tested first, so touching the coin at another level hides it without using
        // up the single payment. At level 4 the first touch pays double and sets the flag.
        if (stage == 4 && !std::exchange(stage4_1st_touch, true)) Pay(2 * value);
    } else if (name == "Coin 3") {
        PlayFx(sparkleFX3);
        Show(coin3, false);
        if (stage == kTopStage && !std::exchange(stage6_1st_touch, true)) {
            engine::Debug::Log("4");
            Pay(3 * value);
            // Dropping from 6 to 5 lets SetupItem place pictures again, as it places none at the
            // top level.
            --stage;
        }
    }
}

void PlayerContoller::Pay(std::int32_t amount) {
    if (resultParticleManage) resultParticleManage->ShowCoin(0.0f, 0.0f, amount, false, false, nullptr, true);
}

engine::Rigidbody* PlayerContoller::Body() const { return GetComponent<engine::Rigidbody>(); }

void PlayerContoller::GravityDisable() {
    if (engine::Rigidbody* body = Body()) {
        body->useGravity(false);
        body->isKinematic(true);
    }
    // Update now skips Motion, so moveVelocity is frozen for the length of the turn. After a
    // failed recording or a wrong answer the character goes on with that speed; a right answer
    // overwrites it through JumpUp.
    isGravity = false;
    if (characterController) characterController->enabled(false);
    Animate("Talk");
}

void PlayerContoller::GravityEnable() {
    if (engine::Rigidbody* body = Body()) {
        body->useGravity(true);
        body->isKinematic(false);
    }
    isGravity = true;
    if (characterController) characterController->enabled(true);
}

void PlayerContoller::AnimationBoost() { Animate("BoostJump"); }
void PlayerContoller::AnimationTimeUp() { Animate("TimeUp"); }

void PlayerContoller::Animate(const char* state) {
    if (animCharacter) animCharacter->Play(state);
}

void PlayerContoller::Play(const Clip& clip) { SceneSwitches::PlayOnce(clip); }

} // namespace Trampoline
