#pragma once
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

// An engine with a screen of a known size and helpers that build UI objects.
class CanvasFixture : public EngineFixture {
protected:
    CanvasFixture() { engine::Screen::SetResolution(1000, 600); }

    // A UI object, under parent when given (local placement kept).
    static engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent = nullptr,
                                           engine::Vector2 size = {100, 100}) {
        auto* rt = static_cast<engine::RectTransform*>(
            engine::GameObject::CreateWith<engine::RectTransform>(name)->transform());
        if (parent) rt->SetParent(parent, false);
        rt->sizeDelta(size);
        return rt;
    }
    // A root screen-space overlay canvas.
    static engine::Canvas* MakeCanvas(const std::string& name = "Canvas") {
        return MakeRect(name)->gameObject()->AddComponent<engine::Canvas>();
    }
    template <typename T>
    static T* Add(engine::RectTransform* rt) {
        return rt->gameObject()->AddComponent<T>();
    }
};

inline void ExpectNear(engine::Vector2 actual, engine::Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace testing_support
