#pragma once
#include "app/ScreenPoints.h"

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace cards_testing {

// A finger down and up at the centre of the object, through the engine's
// input, with a frame stepped after each; the finger is lifted at the end.
inline void FingerTap(engine::GameObject& object, const std::function<void()>& step) {
    const std::optional<engine::Vector2> point = vorlex::CentreOnScreen(object);
    ASSERT_TRUE(point) << object.name();
    for (engine::TouchPhase phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended}) {
        engine::Touch touch;
        touch.position = *point;
        touch.phase = phase;
        engine::Input::SetTouches({touch});
        step();
    }
    engine::Input::SetTouches({});
}

} // namespace cards_testing
