#pragma once
#include "app/ScreenPoints.h"

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace cards_testing {

// A finger down and up at a screen point, through the engine's input, with a
// frame stepped after each; the finger is lifted at the end.
inline void FingerTapAt(engine::Vector2 point, const std::function<void()>& step) {
    for (engine::TouchPhase phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended}) {
        engine::Touch touch;
        touch.position = point;
        touch.phase = phase;
        engine::Input::SetTouches({touch});
        step();
    }
    engine::Input::SetTouches({});
}

// A finger down and up at the centre of the object (FingerTapAt).
inline void FingerTap(engine::GameObject& object, const std::function<void()>& step) {
    const std::optional<engine::Vector2> point = vorlex::CentreOnScreen(object);
    ASSERT_TRUE(point) << object.name();
    FingerTapAt(*point, step);
}

// A finger down at a screen point, moved over a few frames to another, held
// there and lifted, through the engine's input, with a frame stepped after each.
inline void FingerDrag(engine::Vector2 from, engine::Vector2 to, const std::function<void()>& step) {
    constexpr int kMoves = 10;
    constexpr int kHold = 4;
    auto touch = [](engine::Vector2 at, engine::TouchPhase phase) {
        engine::Touch finger;
        finger.position = at;
        finger.phase = phase;
        engine::Input::SetTouches({finger});
    };
    touch(from, engine::TouchPhase::Began);
    step();
    for (int i = 1; i <= kMoves + kHold; ++i) {
        const float t = std::min(1.0f, static_cast<float>(i) / kMoves);
        touch(from + (to - from) * t, engine::TouchPhase::Moved);
        step();
    }
    touch(to, engine::TouchPhase::Ended);
    step();
    engine::Input::SetTouches({});
}

} // namespace cards_testing
