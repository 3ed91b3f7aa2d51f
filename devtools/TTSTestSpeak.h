#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class InputField;
}
class SttButton;
class SttButtonV2;

// The speaking half of the text-to-speech test: the typed text is also the word the child says
// to the two speak buttons. The star button assesses the child against it and shows the score in
// its popup; the older button logs the word it heard ("[TTSTest] heard <word>").
class TTSTestSpeak : public engine::MonoBehaviour {
public:
    // Set in the scene.
    engine::Ref<engine::InputField> input;
    engine::Ref<SttButtonV2> starButton;
    engine::Ref<SttButton> wordButton;

    // The typed text, or "apple" while nothing is typed.
    std::string Word() const;

protected:
    void Start() override;
};
