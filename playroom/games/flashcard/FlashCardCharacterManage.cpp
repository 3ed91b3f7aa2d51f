/*
 * Picks which mascot the flash cards show and where it stands, then drives its animator. Choose
 * runs from Awake and fills the fields the other methods read: the mascot, its name, animator and
 * clips, and the position to walk to. AnimationDance works out the entrance's length from the
 * clips and leaves it in `time`, which the game manager waits out before it calls CharacterMove.
 * Reactions go through Trigger, which does nothing for a mascot without an animator.
 */
#include "playroom/games/flashcard/FlashCardCharacterManage.h"

#include "playroom/characters/ChatAiController.h"
#include "playroom/world/GameControllerSeam.h"

#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/Camera.h"
#include "engine/app/Screen.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"

#include <algorithm>
#include <array>

namespace FlashCardGame {
namespace {

constexpr float kBaseDance = 4.0f;
constexpr float kPiraDance1 = 6.0f;
constexpr float kPiraDance2 = 6.5f;
constexpr int kDrawFirst = 1;
constexpr int kDrawEnd = 100;
constexpr int kDance1UpTo = 50;
constexpr float kWalkSeconds = 1.0f;
// The names of the mascots' types, as their clips are named.
constexpr std::array<const char*, 4> kNames{"Pira", "Dovo", "Frillo", "Ombly"};

// Without a main camera the screen's own shape is used; a height of 0 gives 0, which is below
// kWideAspect and so leads to position1.
float ScreenAspect() {
    if (engine::Camera* main = engine::Camera::main()) return main->aspect();
    const int height = engine::Screen::height();
    return height > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(height) : 0.0f;
}

} // namespace

void FlashCardCharacterManage::Awake() { Choose(ScreenAspect()); }

void FlashCardCharacterManage::Choose(float aspect) {
    const CharacterType type = testType ? typeCharacter : Zerezore3V::GameControllerSeam::SelectedCharacterType;
    const std::array<engine::Ref<engine::GameObject>, 4> mascots{characterPira, characterDovo, characterFrilloMonster,
                                                                 characterOmbly};
    // The type is the index into both `mascots` and kNames, so the two must keep the same order. A
    // type past the fourth, or one whose object is not set, leaves `character` and its name as
    // they were.
    const auto index = static_cast<std::size_t>(type);
    if (index < mascots.size() && mascots[index]) {
        character = mascots[index];
        characterName = kNames[index];
    }
    // A 16:9 screen (about 1.78) takes position2, a 4:3 one (about 1.33) position1.
    const engine::Ref<engine::GameObject>& place = aspect >= kWideAspect ? position2 : position1;
    if (place) currentPosition = place->transform()->position();
    characterAnim = character ? character->GetComponent<engine::Animator>() : nullptr;
    clips = characterAnim && characterAnim->runtimeAnimatorController()
                ? characterAnim->runtimeAnimatorController()->animationClips
                : std::vector<engine::AnimationClip>{};
}

// Returns -1 for a missing clip, which callers can tell from a clip of length 0; if several clips
// share the name, the last one counts.
float FlashCardCharacterManage::ClipLength(const std::string& name) const {
    float length = -1.0f;
    for (const engine::AnimationClip& clip : clips)
        if (clip.name == name) length = clip.length;
    return length;
}

void FlashCardCharacterManage::AnimationDance() {
    // A missing run-in clip counts as 0 s. With a run-in of 1.5 s and a draw of 30, Pira gets 1.5
    // + 6 = 7.5 s in `time`.
    timeStart = std::max(0.0f, ClipLength(characterName + "_R3_Run In"));
    float dance = kBaseDance;
    if (characterName == "Dovo") {
        const float guitar = ClipLength("Dovo_R3_Guitar");
        if (guitar >= 0.0f) dance = guitar;
    }
    const bool first = engine::Random::Range(kDrawFirst, kDrawEnd) <= kDance1UpTo;
    Trigger(first ? "dance1" : "dance2");
    if (characterName == "Pira") dance = first ? kPiraDance1 : kPiraDance2;
    time = timeStart + dance;
}

void FlashCardCharacterManage::CharacterMove(std::function<void()> callback) {
    Trigger("walk");
    // With no mascot there is nothing to move, but the callback still has to run, as the game
    // opens its panel from it.
    if (!character) return QuorSafetyAction::SafeInvoke(callback);
    engine::Transform* moved = character->transform();
    moved->rotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    QuorTweenEctensions::TweenTranfrom(
        moved, Quor::Ttype::Position, EasingType::Linear, moved->position(), currentPosition, kWalkSeconds, 0.0f,
        engine::BindTo(this, [this, callback = std::move(callback)] {
            if (character) character->transform()->rotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
            QuorSafetyAction::SafeInvoke(callback);
        }));
}

void FlashCardCharacterManage::AnimationTalk(bool isTalk) {
    if (characterAnim) characterAnim->SetBool("isTalk", isTalk);
}

void FlashCardCharacterManage::AnimationHappy() { Trigger("happy"); }
void FlashCardCharacterManage::AnimationCry() { Trigger("cry"); }
void FlashCardCharacterManage::AnimationCelebrate() { Trigger("celeberate"); }
void FlashCardCharacterManage::AnimationRunIn() { Trigger("runIn"); }

std::pair<std::string, std::int32_t> FlashCardCharacterManage::GetCharacterVoice() const {
    const CharacterVoiceConfig voice =
        ChatAiController::GetCharacterTtsConfig(Zerezore3V::GameControllerSeam::SelectedCharacterType);
    return {voice.voice_name, voice.pitch};
}

std::int32_t FlashCardCharacterManage::GetCharacterVoicePicth() const { return characterName == "Pira" ? 0 : 90; }

void FlashCardCharacterManage::Trigger(const char* name) {
    if (characterAnim) characterAnim->SetTrigger(name);
}

} // namespace FlashCardGame
