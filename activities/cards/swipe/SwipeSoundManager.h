#pragma once
#include "foundation/sound/SFXData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/text/EnumNames.h"

#include <memory>

enum class SoundEffectType { open = 0, correct, wrong, cardOn, cardOff, winner, Fx, CardFlip1, CardFlip2 };
ENGINE_ENUM_NAMES(SoundEffectType, {SoundEffectType::open, "open"}, {SoundEffectType::correct, "correct"},
                  {SoundEffectType::wrong, "wrong"}, {SoundEffectType::cardOn, "cardOn"},
                  {SoundEffectType::cardOff, "cardOff"}, {SoundEffectType::winner, "winner"},
                  {SoundEffectType::Fx, "Fx"}, {SoundEffectType::CardFlip1, "CardFlip1"},
                  {SoundEffectType::CardFlip2, "CardFlip2"})

// The swipe game's own sound effects, one clip of its table per effect.
class SwipeSoundManager : public engine::MonoBehaviour {
public:
    std::shared_ptr<SFXData> swipeData; // set in the scene

    // Logs the effect and plays its clip at the volume; an effect without a clip plays nothing.
    void PlaySoundEffect(SoundEffectType type, float volume);
};
