/*
 * Drives two separate text-to-speech tests. In the first, Start fills the voice list and hooks up
 * the slider and buttons; Send then reads the typed text, voice and pitch afresh at each press and
 * passes them to TtsReuse. The second speaks through TtsManager instead: StartTest speaks at once
 * and arms a countdown that Update runs down and rearms.
 */
#include "devtools/TTSTest.h"

#include "speech/tts/TtsManager.h"
#include "speech/tts/TtsReuse.h"

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/text/EnumNames.h"
#include "engine/text/NumberParse.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

#include <string>

using TTSConfig::VoiceName;

namespace {

// The voice the test starts on.
constexpr int32_t kStartVoice = static_cast<int32_t>(VoiceName::zhCNXiaoyouNeural);

} // namespace

void TTSTestSend::Start() {
    if (dropdown) {
        // Send casts the chosen position straight back to VoiceName, so the options must stay in
        // the order of the enum's numeric values, counted from 0.
        std::vector<engine::Dropdown::OptionData> options;
        for (VoiceName voice : engine::EnumValues<VoiceName>()) options.push_back({engine::EnumName(voice), nullptr});
        dropdown->options(std::move(options));
        dropdown->value(kStartVoice);
    }
    if (slider)
        slider->onValueChanged().AddListener(this, [this](float value) {
            // The cast drops the fraction, so 12.7 on the slider is written as 12.
            if (inputPitch) inputPitch->text(std::to_string(static_cast<int>(value)));
        });
    if (sendBtn) sendBtn->onClick().AddListener(this, [this] { Send(); });
    if (nextBtn) nextBtn->onClick().AddListener(this, [this] { Next(); });
}

void TTSTestSend::Send() {
    if (!input || input->text().empty()) return;
    // A missing pitch field, or text that does not parse as a whole number, gives pitch 0.
    const int pitch = inputPitch ? engine::TryParseInt32(inputPitch->text()).value_or(0) : 0;
    const auto voice = static_cast<VoiceName>(dropdown ? dropdown->value() : kStartVoice);
    TtsReuse::Instance()->Speak(input->text(), voice, pitch, nullptr);
}

void TTSTestSend::Next() {
    if (dropdown) dropdown->value(dropdown->value() + 1);
}

void TTSTestBug::StartTest() {
    SpeakRandom();
    countdown_ = kInterval;
    running_ = true;
}

void TTSTestBug::Update() {
    if (!running_) return;
    countdown_ -= engine::Time::deltaTime();
    if (countdown_ > 0.0f) return;
    SpeakRandom();
    countdown_ = kInterval;
}

void TTSTestBug::SpeakRandom() {
    if (message.empty()) return;
    TtsManager::Instance()->Speak(message[engine::Random::Range(0, static_cast<int>(message.size()))]);
}
