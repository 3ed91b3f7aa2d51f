#pragma once
#include "tests/activities/frame/FrameFixture.h"
#include "tests/speech/tts/LoopbackSynthesis.h"
#include "tests/support/TestFiles.h"

#include "engine/files/Files.h"

#include <string>

namespace cards_testing {

// The card games that have scenes of their own, started from a lesson of the
// learning path as FrameFixture does, with the stand-in's remote configuration
// for their types and a loopback speech service whose utterances last 0.3 s.
class CardGameFixture : public FrameFixture {
protected:
    static constexpr float kSpeechSeconds = 0.3f;

    CardGameFixture();

    // A content set of the stand-in's own (examples/content/games/<path>), its media
    // links pointed at the loopback server.
    std::string OurContent(const std::string& path) const;

    // The learning path's one game of the type, id g1, over the listed sets (a JSON list without brackets).
    void OneGameOf(const std::string& type, const std::string& subIds);

    // One finger of the engine's input at the point, for one frame; Ended lifts it after that frame.
    void Finger(engine::TouchPhase phase, engine::Vector2 at);

    // Down at `from`, moved in steps to `to`, up there.
    void Swipe(engine::Vector2 from, engine::Vector2 to, int steps = 8);

    static engine::Vector2 Centre(engine::GameObject& object);

    speech_testing::LoopbackSynthesis synthesis{kSpeechSeconds};
};

} // namespace cards_testing
