#pragma once
#include "tests/activities/cards/CardGameFixture.h"

#include "activities/tracing/tracing/BezierHandDraw.h"
#include "activities/tracing/tracing/TraciingRTExtendsion.h"
#include "activities/tracing/tracing/TracingBezierBehaviour.h"

#include "engine/app/Screen.h"
#include "engine/core/Object.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tracing_testing {

// One point of a curve letter: its position and its absolute arms ((0, 0) for none).
struct CurvePoint {
    engine::Vector2 position;
    engine::Vector2 left{};
    engine::Vector2 right{};
};
using CurveLine = std::vector<CurvePoint>;

inline std::string Vector(engine::Vector2 v) {
    return R"({"sX":")" + std::to_string(v.x) + R"(","sY":")" + std::to_string(v.y) + "\"}";
}

// A curve letter of the given lines with further fields (JSON, starting with a comma).
inline std::string CurveLetter(const std::string& id, const std::vector<CurveLine>& lines,
                               const std::string& extra = "") {
    std::string text;
    for (const CurveLine& line : lines) {
        std::string points;
        for (const CurvePoint& point : line)
            points += std::string(points.empty() ? "" : ",") + R"({"bVectors":[)" + Vector(point.left) + "," +
                      Vector(point.position) + "," + Vector(point.right) + "]}";
        text += std::string(text.empty() ? "" : ",") + R"({"bPoints":[)" + points + R"(],"tiling":10})";
    }
    return R"({"_id":")" + id + R"(","text":")" + id + R"(","lines":[)" + text + "]" + extra + "}";
}

// A straight line through the points, world units.
inline CurveLine Straight(const std::vector<engine::Vector2>& points) {
    CurveLine line;
    for (engine::Vector2 point : points) line.push_back({point});
    return line;
}

// The curve tracing game played from a lesson of the learning path in the
// app's own TracingBezierGame scene, on a screen 1920 pixels wide, against the
// loopback server of the card games' fixture (Base: that fixture or one made
// from it), dragged through the engine's input.
template <typename Base = cards_testing::CardGameFixture>
class CurveTracingOn : public Base {
protected:
    static constexpr const char* kCurveType = "TRACING_BEZIER";

    CurveTracingOn() {
        engine::Screen::SetResolution(1920, 1080);
        GameConfig::Instance()->configData.sceneConfig.insert_or_assign(
            kCurveType, SceneConfig{kCurveType, {"TracingBezierGame"}, "Games/TracingBezier"});
    }

    // The learning path's one curve tracing game over the letters (JSON objects, comma-separated), id g1.
    void OneCurveGame(const std::string& subIds, const std::string& letters) {
        this->gameData = R"([{"game_type":")" + std::string(kCurveType) +
                         R"(","game_id":"g1","ending_effect":true,"sub_id_list":[)" + subIds + "]}]";
        this->games["g1"] = R"([{"_id":"set","category":"letters","blueprints":[)" + letters + "]}]";
    }

    static BezierHandDraw* FoundHand() { return engine::Object::FindObjectOfType<BezierHandDraw>(); }
    static BezierHandDraw& Hand() { return *FoundHand(); }
    static TracingBezierBehaviour& Game() { return *engine::Object::FindObjectOfType<TracingBezierBehaviour>(); }
    // A letter's lines are sampled and may be dragged.
    static bool Ready() { return FoundHand() && !Hand()._lines.empty() && !Hand()._isFinishDraw; }

    // Starts the activity and waits until the first line may be traced.
    void StartCurves() {
        this->OpenActivity();
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(this->Await([] { return Ready(); }));
    }

    static engine::Vector2 Screen(engine::Vector3 world) { return TraciingRTExtendsion::WorldToScreen(world); }
    static engine::Vector2 Screen(float x, float y) { return Screen(engine::Vector3{x, y, 0.0f}); }

    // The finger down, moved and lifted at screen points.
    void Down(engine::Vector2 at) { this->Finger(engine::TouchPhase::Began, at); }
    void MoveTo(engine::Vector2 at) { this->Finger(engine::TouchPhase::Moved, at); }
    void Up(engine::Vector2 at) { this->Finger(engine::TouchPhase::Ended, at); }

    // Drags the current line to its end as a child does: down where the trace
    // stands, then each move a little past the next point, and one move more
    // once the last point is reached; the finger lifted at the end.
    void TraceLine() {
        BezierHandDraw& hand = Hand();
        const int line = hand._lineIndex;
        const std::vector<engine::Vector3> points = hand._lines[static_cast<std::size_t>(line)];
        const int last = static_cast<int>(points.size()) - 1;
        engine::Vector2 at = Screen(points[static_cast<std::size_t>(hand._pointIndex)]);
        Down(at);
        for (int move = 0; move <= 2 * last + 4 && hand._lineIndex == line && !hand._isFinishDraw; ++move) {
            const int next = std::min(hand._pointIndex + 1, last);
            const engine::Vector3 to = points[static_cast<std::size_t>(next)];
            const engine::Vector3 from = points[static_cast<std::size_t>(std::max(next - 1, 0))];
            // Past the point by a tenth of the segment, a pixel off the path to and fro so that every move moves.
            at = Screen(to + (to - from) * 0.1f) + engine::Vector2{0.0f, move % 2 == 0 ? 1.0f : -1.0f};
            MoveTo(at);
        }
        Up(at);
    }
    // Traces every line of the current letter.
    void TraceLetter() {
        const int round = Game().countRound;
        while (Ready() && Game().countRound == round && !Hand()._isFinishDraw) TraceLine();
    }
};

using CurveTracingFixture = CurveTracingOn<>;

} // namespace tracing_testing
