#pragma once
#include "tests/activities/cards/FrameFixture.h"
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

    CardGameFixture() {
        auto& scenes = GameConfig::Instance()->configData.sceneConfig;
        scenes.insert_or_assign("SWIPE", SceneConfig{"SWIPE", {"SwipeGame"}, "Games/Swipe"});
        scenes.insert_or_assign("SLIDE_PUZZLE", SceneConfig{"SLIDE_PUZZLE", {"SlidePuzzle"}, "Games/SlidePuzzle"});
    }

    // A content set of the stand-in's own (examples/content/games/<path>), its media
    // links pointed at the loopback server.
    std::string OurContent(const std::string& path) const {
        std::string text = *engine::Files::ReadText(testing_support::TestFile("../examples/content/games/" + path));
        for (const std::string from : {"${origin}/media/pictures/", "${origin}/media/sounds/"})
            for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
                text.replace(at, from.size(), server.BaseUrl() + "/media/");
        return text;
    }

    // The learning path's one game of the type, id g1, over the listed sets (a JSON list without brackets).
    void OneGameOf(const std::string& type, const std::string& subIds) {
        gameData =
            R"([{"game_type":")" + type + R"(","game_id":"g1","ending_effect":true,"sub_id_list":[)" + subIds + "]}]";
    }

    // One finger of the engine's input at the point, for one frame; Ended lifts it after that frame.
    void Finger(engine::TouchPhase phase, engine::Vector2 at) {
        engine::Touch touch;
        touch.position = at;
        touch.phase = phase;
        engine::Input::SetTouches({touch});
        Step();
        if (phase == engine::TouchPhase::Ended) engine::Input::SetTouches({});
    }

    // Down at `from`, moved in steps to `to`, up there.
    void Swipe(engine::Vector2 from, engine::Vector2 to, int steps = 8) {
        Finger(engine::TouchPhase::Began, from);
        for (int i = 1; i <= steps; ++i)
            Finger(engine::TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        Finger(engine::TouchPhase::Ended, to);
        Step();
    }

    static engine::Vector2 Centre(engine::GameObject& object) {
        const std::optional<engine::Vector2> point = vorlex::CentreOnScreen(object);
        EXPECT_TRUE(point) << object.name();
        return point.value_or(engine::Vector2{});
    }

    speech_testing::LoopbackSynthesis synthesis{kSpeechSeconds};
};

} // namespace cards_testing
