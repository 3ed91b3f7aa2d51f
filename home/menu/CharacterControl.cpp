/*
 * Brings the child's guide character to life: CharacterControl reads its number from the profile,
 * instantiates the matching model and keeps the CharacterAnimation found in it as target. Running,
 * stopping and taps then go through target, which sets animator parameters, while sounds named by
 * the model's clips come back through its event receivers. Until Start has found a model, target
 * is empty and those calls leave the character alone.
 */
#include "home/menu/CharacterControl.h"

#include "backend/storage/ChildrenProfile.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/sound/SoundManager.h"
#include "playroom/characters/ResourcesAnimationEvent.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"

#include <array>
#include <stdexcept>
#include <string>

namespace MenuFancy {

namespace {

// The guide characters by their number in the child's profile.
constexpr std::array<const char*, 7> kCharacterNames{"Pira", "Dovo", "Frillo", "Ombly", "Robot", "Zebra", "Quibb"};

// A model without an animator is accepted; the request is then dropped.
void SetParameter(const engine::Ref<engine::Animator>& animator, const char* name, bool on) {
    if (animator) animator->SetBool(name, on);
}

// Plays a clip of the app's resources, named by an animation event.
void PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
    if (clip) SoundManager::Current().PlaySound(clip);
}

} // namespace

void CharacterAnimation::AnimationEvent(std::shared_ptr<engine::AudioClip> clip) { PlayClip(clip); }
void CharacterAnimation::OnAnimationSFX(std::shared_ptr<engine::AudioClip> clip) { PlayClip(clip); }

void CharacterAnimation::OnIdleEnd() {
    if (!anim) return;
    anim->SetBool("idle", true);
    // Dividing by 6 spreads the draw over 0 to 1: a draw of 0 gives 0, 3 gives 0.5 and 6 gives 1.
    anim->SetFloat("Blend01", static_cast<float>(engine::Random::Range(0, kIdleBlends)) / (kIdleBlends - 1));
}

void CharacterAnimation::OnRandomSFX(const std::string& json) { Zerezore3V::PlayRandomSFX(json); }

void CharacterAnimation::Run() { SetParameter(anim, "move", true); }
void CharacterAnimation::StopRun() { SetParameter(anim, "move", false); }
void CharacterAnimation::ActionClick() { SetParameter(anim, "funny", true); }

void CharacterControl::Start() {
    const auto profile = LocalDataPlayer::ChildrenProfile();
    // Without a profile the number is 0, which selects "Pira".
    const int32_t guide = profile ? profile->guideTour : 0;
    // This check must precede the array access below, since the number comes from stored data; 7
    // or -1 is logged and no character appears.
    if (guide < 0 || guide >= static_cast<int32_t>(kCharacterNames.size())) {
        engine::Debug::LogError("No guide character " + std::to_string(guide));
        return;
    }
    const std::string name = std::string("GamePrefabs/NewHomeWorld/") + kCharacterNames[static_cast<size_t>(guide)];
    const engine::ObjectTemplate model = engine::ObjectTemplate::Find(name);
    if (!model) {
        engine::Debug::LogError("No character template " + name);
        return;
    }
    target = engine::Object::Instantiate(model, transform())->GetComponentInChildren<CharacterAnimation>();
    // The listener looks at target when the tap comes, because a model without a
    // CharacterAnimation leaves it empty.
    if (btn) btn->onClick().AddListener([this] {
            if (target) target->ActionClick();
        });
}

void CharacterControl::Run(engine::curved::MovementDirection direction) {
    float angle = 0.0f;
    // The direction is checked before target, so a wrong one raises even when no character was
    // spawned.
    switch (direction) {
    case engine::curved::MovementDirection::Right: angle = kRunTurnDegrees; break;
    case engine::curved::MovementDirection::Left: angle = -kRunTurnDegrees; break;
    default: throw std::out_of_range("direction");
    }
    if (!target) return;
    target->Run();
    // The angle is set, not added, so repeated calls do not build up: Right followed by Left ends
    // at -60, and StopRun returns to 0.
    target->transform()->localRotation(engine::Quaternion::Euler({0.0f, angle, 0.0f}));
}

void CharacterControl::StopRun() {
    if (!target) return;
    target->StopRun();
    target->transform()->localRotation(engine::Quaternion::identity());
}

} // namespace MenuFancy
