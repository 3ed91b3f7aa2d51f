#pragma once
#include "speech/recognition/AZSpeechRecognition.h"

#include "tests/speech/SoundStarts.h"
#include "tests/speech/SpeechFixture.h"

#include "foundation/sound/SFXData.h"
#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/math/Vector2.h"
#include "engine/media/AudioClip.h"

#include <memory>
#include <string>
#include <vector>

namespace buttons_testing {

using TarnDevelopment::Plugins::AZSpeechRecognition::AZSpeechRecognition;
using TarnDevelopment::Plugins::AZSpeechRecognition::VerificationResponse;
using TarnDevelopment::Plugins::AZSpeechRecognition::WordResult;

// A clip of the given length (at 1 kHz), named as given.
std::shared_ptr<engine::AudioClip> Tone(const std::string& name, float seconds);
// A sprite of its own, told apart by identity.
std::shared_ptr<engine::Sprite> Picture();
// The speech service's assessment of one word at the given accuracy.
std::string Assessed(double accuracy);
// An assessment result as the plug-in raises it: one candidate per (text, score).
VerificationResponse Candidates(const std::vector<std::pair<std::string, double>>& candidates);

// A scene of one full-screen canvas taking pointer input, a sound manager whose table holds
// the buttons' named sounds, and the speech plug-in; the loopback speech service answers each
// recording with `answer` (an assessment unless changed) and `failing` makes it fail.
class ButtonFixture : public speech_testing::SpeechFixture {
protected:
    ButtonFixture();
    ~ButtonFixture() override;

    // Points the speech service at a loopback port that takes requests and never answers, and
    // lets a request wait for its answer longer than a button does.
    void SilentService();

    // Steps the clock by whole frames of the fixture's frame time.
    void Seconds(float seconds);
    // A finger down and up on the object's centre through the engine's input, each phase a frame.
    void Press(engine::GameObject& object);
    void Release(engine::GameObject& object);
    void Tap(engine::GameObject& object);
    // The effect sounds that started since the last call, by clip name, in order.
    std::vector<std::string> StartedSounds();
    // Steps frames, noting the effect sounds that start, until the condition holds.
    bool AwaitNoting(const std::function<bool()>& condition, int frameLimit = 2000);

    engine::Transform* canvas = nullptr;
    SoundManager* sound = nullptr;
    AZSpeechRecognition* plugin = nullptr;
    std::string answer = Assessed(95);
    bool failing = false;
    int requests = 0;

private:
    engine::Vector2 Centre(engine::GameObject& object) const;
    void Touch(engine::GameObject& object, int phase);

    int silent_ = -1;
    speech_testing::SoundStarts starts_;
};

} // namespace buttons_testing
