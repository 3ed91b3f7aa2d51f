#pragma once
#include "tests/activities/frame/FrameFixture.h"
#include "tests/speech/tts/LoopbackSynthesis.h"

#include "activities/cards/tap/TapActivity.h"
#include "activities/cards/tap/TapTemplates.h"

namespace cards_testing {

// The tap game ("TTS") played from a lesson of the learning path in the app's
// video-lesson scene, against the loopback server; speech from a loopback
// speech service whose every utterance lasts 1 s.
class TapFixture : public FrameFixture {
protected:
    static constexpr float kUtteranceSeconds = 1.0f;

    TapFixture() {
        gameType = "TTS";
        GameConfig::Instance()->configData.sceneConfig.insert_or_assign(
            "TTS", SceneConfig{"TTS", {"MovieGame"}, TapTemplates::kTapTemplate});
    }

    static TapActivity& Game() { return *engine::Object::FindObjectOfType<TapActivity>(); }

    speech_testing::LoopbackSynthesis synthesis{kUtteranceSeconds};
};

} // namespace cards_testing
