#pragma once
#include "tests/activities/cards/CardGameFixture.h"

#include "activities/tracing/tracing/DrawInputHandler.h"
#include "activities/tracing/tracing/TraciingRTExtendsion.h"

#include "foundation/sound/SoundManager.h"

#include "engine/app/Screen.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/media/components/LineRenderer.h"

#include <string>
#include <utility>
#include <vector>

namespace tracing_testing {

// A stroke's dots in world units.
using Dots = std::vector<std::pair<float, float>>;

// A dot tracing letter of the given strokes with further fields (JSON, starting with a comma).
inline std::string Letter(const std::string& id, const std::vector<Dots>& strokes, const std::string& extra = "") {
    std::string lines;
    for (const Dots& stroke : strokes) {
        std::string dots;
        for (const auto& [x, y] : stroke)
            dots += std::string(dots.empty() ? "" : ",") + R"({"X":")" + std::to_string(x) + R"(","Y":")" +
                    std::to_string(y) + "\"}";
        lines += std::string(lines.empty() ? "" : ",") + "[" + dots + "]";
    }
    return R"({"_id":")" + id + R"(","text":")" + id + R"(","lines":[)" + lines + "]" + extra + "}";
}

// The dot tracing game played from a lesson of the learning path in the app's
// own TracingGame scene, on a screen 1920 pixels wide, against the loopback
// server of the card games' fixture, with the finger moved through the
// engine's input.
class TracingFixture : public cards_testing::CardGameFixture {
protected:
    static constexpr const char* kType = "TRACING_DOT";

    TracingFixture() {
        engine::Screen::SetResolution(1920, 1080);
        GameConfig::Instance()->configData.sceneConfig.insert_or_assign(
            kType, SceneConfig{kType, {"TracingGame"}, "Games/Tracing"});
    }

    // The content set of the letters (JSON objects, comma-separated).
    static std::string Blueprints(const std::string& letters) {
        return R"([{"_id":"set","category":"letters","blueprints":[)" + letters + "]}]";
    }
    // The learning path's one tracing game over the listed letters, id g1.
    void OneTracing(const std::string& subIds, const std::string& letters, const std::string& extra = "") {
        gameData = R"([{"game_type":")" + std::string(kType) +
                   R"(","game_id":"g1","ending_effect":true,"sub_id_list":[)" + subIds + "]" + extra + "}]";
        games["g1"] = Blueprints(letters);
    }

    static DrawInputHandler* Found() { return engine::Object::FindObjectOfType<DrawInputHandler>(); }
    static DrawInputHandler& Handler() { return *Found(); }
    static bool Ready() { return Found() && Handler().isAlphabetRdy && Handler().isCanDrag; }

    // Starts the activity and waits until the first stroke may be traced.
    void StartTracing() {
        OpenActivity();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Await([] { return Ready(); }));
        SoundManager::Instance()->debugSound = true;
    }

    // The screen point of a world point.
    static engine::Vector2 At(float x, float y) { return TraciingRTExtendsion::WorldToScreen({x, y, 0.0f}); }

    void Down(engine::Vector2 at) { Finger(engine::TouchPhase::Began, at); }
    // Moves the held finger; the clock's time is kept when the move finishes a letter.
    void MoveTo(engine::Vector2 at) {
        const bool wasReady = Found() && Handler().isAlphabetRdy;
        Finger(engine::TouchPhase::Moved, at);
        if (wasReady && !Handler().isAlphabetRdy) letterDoneAt = engine::Time::time();
    }
    void Up(engine::Vector2 at) { Finger(engine::TouchPhase::Ended, at); }
    // Moves the held finger from `from` to `to` in steps of about `step` pixels.
    void DragTo(engine::Vector2 from, engine::Vector2 to, float step = 20.0f) {
        const int steps = std::max(1, static_cast<int>((to - from).magnitude() / step + 0.5f));
        for (int i = 1; i <= steps; ++i)
            MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    }
    // Traces a stroke given in world units: down on its first dot, along it, up at its end.
    void TraceStroke(const Dots& stroke) {
        engine::Vector2 at = At(stroke.front().first, stroke.front().second);
        Down(at);
        Step();
        for (std::size_t i = 1; i < stroke.size(); ++i) {
            const engine::Vector2 next = At(stroke[i].first, stroke[i].second);
            DragTo(at, next);
            at = next;
        }
        Up(at);
    }
    double letterDoneAt = -1.0;

    static int PolylinePoints() { return Handler().lineRenderer ? Handler().lineRenderer->positionCount() : -1; }
};

} // namespace tracing_testing
