#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Dropdown;
class InputField;
class Slider;
} // namespace engine

// Text-to-speech test: speaks the typed text in the chosen voice and pitch
// through the cache of spoken texts.
class TTSTestSend : public engine::MonoBehaviour {
public:
    // Set in the scene; nextBtn may be absent.
    engine::Ref<engine::InputField> input;
    engine::Ref<engine::Dropdown> dropdown;
    engine::Ref<engine::InputField> inputPitch;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Button> sendBtn;
    engine::Ref<engine::Button> nextBtn;

    void Send();
    void Next();

protected:
    void Start() override;
};

// Repeated text-to-speech: a random entry of `message` every 60 s of game time.
class TTSTestBug : public engine::MonoBehaviour {
public:
    static constexpr float kInterval = 60.0f;

    std::vector<std::string> message{"Hello world"};  // set in the scene

    void StartTest();

protected:
    void Update() override;

private:
    void SpeakRandom();

    float countdown_ = 0.0f;
    bool running_ = false;
};
