#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/media/AudioClip.h"
#include "engine/text/EnumNames.h"

#include <cstdint>
#include <memory>
#include <vector>

// Plays its clips one after another for as long as it lives: in order, at
// random, or in a new shuffled order on every pass; as music or as effects.
class SetSoundMusicLooplist : public engine::MonoBehaviour {
public:
    enum class Type { Sequence = 0, Random = 1, Shuffle = 2 };
    ENGINE_NESTED_ENUM_NAMES(Type, {Type::Sequence, "Sequence"}, {Type::Random, "Random"}, {Type::Shuffle, "Shuffle"})
    enum class Output { Music = 0, Sound = 1 };
    ENGINE_NESTED_ENUM_NAMES(Output, {Output::Music, "Music"}, {Output::Sound, "Sound"})

    std::vector<std::shared_ptr<engine::AudioClip>> soundList;
    float volum = 1.0f;
    Type m_Type = Type::Sequence;
    Output m_Output = Output::Music;
    int32_t indexSound = 0;

protected:
    void Start() override;

private:
    // Chooses the next clip, plays it and waits its length in scaled time, for ever.
    engine::IEnumerator PlaySound();
};
