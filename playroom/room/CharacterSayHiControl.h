#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
} // namespace engine

namespace Zerezore3V {

// A greeting figure of the room: now and then it says hello with a sound and its "sayHi"
// animation, in Chinese in the school edition, its play mode or a Chinese interface.
class CharacterSayHiControl : public engine::MonoBehaviour {
public:
    static constexpr const char* kSayHiState = "sayHi";

    int sayHiMin = 10; // seconds
    int sayHiMax = 30;
    std::vector<std::shared_ptr<engine::AudioClip>> audioClips;
    std::vector<std::shared_ptr<engine::AudioClip>> audioClipsChi;

    // One greeting; none while the selected character is in a conversation.
    void PlaySayHi();
    // Called by the greeting animation at its end: the next greeting is planned.
    void PlaySayHiFinished();

protected:
    void Start() override;

private:
    engine::IEnumerator GreetLater();

    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::AudioSource> audioSource_;
};

// A butterfly of the room: it flies now and then.
class ButterflyMove : public engine::MonoBehaviour {
public:
    void ActivateAnimate();

protected:
    void Start() override;

private:
    engine::IEnumerator FlyAfter(int seconds);

    engine::Ref<engine::Animator> animator_;
};

} // namespace Zerezore3V
