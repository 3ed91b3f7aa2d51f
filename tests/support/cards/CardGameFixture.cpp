/*
 * Lets card-game tests load example content and play it with simulated touches. The constructor
 * registers the swipe and slide-puzzle scenes in the shared game configuration. OurContent and
 * OneGameOf prepare JSON, while Finger is the single-frame building block on which Swipe is made.
 */
#include "tests/activities/cards/CardGameFixture.h"

#include <optional>

namespace cards_testing {

CardGameFixture::CardGameFixture() {
    auto& scenes = GameConfig::Instance()->configData.sceneConfig;
    scenes.insert_or_assign("SWIPE", SceneConfig{"SWIPE", {"SwipeGame"}, "Games/Swipe"});
    scenes.insert_or_assign("SLIDE_PUZZLE", SceneConfig{"SLIDE_PUZZLE", {"SlidePuzzle"}, "Games/SlidePuzzle"});
}

std::string CardGameFixture::OurContent(const std::string& path) const {
    std::string text = *engine::Files::ReadText(testing_support::TestFile("../examples/content/games/" + path));
    for (const std::string from : {"${origin}/media/pictures/", "${origin}/media/sounds/"})
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
            text.replace(at, from.size(), server.BaseUrl() + "/media/");
    return text;
}

void CardGameFixture::OneGameOf(const std::string& type, const std::string& subIds) {
    gameData =
        R"([{"game_type":")" + type + R"(","game_id":"g1","ending_effect":true,"sub_id_list":[)" + subIds + "]}]";
}

void CardGameFixture::Finger(engine::TouchPhase phase, engine::Vector2 at) {
    engine::Touch touch;
    touch.position = at;
    touch.phase = phase;
    engine::Input::SetTouches({touch});
    Step();
    // The touch is cleared only after the step, so the game gets one frame in which it sees the
    // Ended phase.
    if (phase == engine::TouchPhase::Ended) engine::Input::SetTouches({});
}

void CardGameFixture::Swipe(engine::Vector2 from, engine::Vector2 to, int steps) {
    Finger(engine::TouchPhase::Began, from);
    // From x 0 to 100 in 4 steps, the moves land on 25, 50, 75 and 100. The last one is already at
    // the target before the finger lifts there.
    for (int i = 1; i <= steps; ++i)
        Finger(engine::TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    Finger(engine::TouchPhase::Ended, to);
    Step();
}

// An object without a screen point records a failure but does not stop the test; the caller goes
// on with a default vector.
engine::Vector2 CardGameFixture::Centre(engine::GameObject& object) {
    const std::optional<engine::Vector2> point = vorlex::CentreOnScreen(object);
    EXPECT_TRUE(point) << object.name();
    return point.value_or(engine::Vector2{});
}

} // namespace cards_testing
