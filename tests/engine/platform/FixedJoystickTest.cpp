#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/platform/FixedJoystick.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::FixedJoystick;
using engine::Vector2;

// A joystick area of 200 x 200 pixels centred at (300, 200) on an unscaled overlay canvas,
// fingers injected through the engine's input one frame a step.
class FixedJoystickTest : public testing_support::EngineFixture {
protected:
    FixedJoystickTest() {
        auto* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        auto* area = engine::GameObject::CreateWith<engine::RectTransform>("Joystick");
        auto* rect = static_cast<engine::RectTransform*>(area->transform());
        rect->SetParent(canvas->transform(), false);
        rect->sizeDelta({200.0f, 200.0f});
        rect->position({300.0f, 200.0f, 0.0f});
        area->AddComponent<engine::Graphic>();
        joystick = area->AddComponent<FixedJoystick>();
        auto* knob = engine::GameObject::CreateWith<engine::RectTransform>("Handle");
        handle = static_cast<engine::RectTransform*>(knob->transform());
        handle->SetParent(rect, false);
        joystick->handle = handle;
        Step();
    }

    void Finger(Vector2 at, engine::TouchPhase phase) {
        engine::Touch touch;
        touch.position = at;
        touch.phase = phase;
        engine::Input::SetTouches({touch});
        Step();
    }
    // Down at the centre, then moved to the offset (pixels from the centre), held there.
    void Push(Vector2 offset) {
        Finger(kCentre, engine::TouchPhase::Began);
        Finger(kCentre + offset, engine::TouchPhase::Moved);
    }

    static constexpr Vector2 kCentre{300.0f, 200.0f};
    FixedJoystick* joystick = nullptr;
    engine::RectTransform* handle = nullptr;
};

TEST_F(FixedJoystickTest, TheFingerOffsetReadsAsAxesInsideTheUnitCircleAndTheHandleFollows) {
    struct Case {
        Vector2 offset;
        Vector2 axes;
    };
    const Case cases[] = {
        {{50.0f, 0.0f}, {0.5f, 0.0f}},    // half way right
        {{0.0f, -100.0f}, {0.0f, -1.0f}}, // the rim below
        {{300.0f, 0.0f}, {1.0f, 0.0f}},   // beyond the rim: kept at 1
        {{60.0f, 80.0f}, {0.6f, 0.8f}},   // on the rim diagonally
        {{120.0f, 160.0f}, {0.6f, 0.8f}}, // beyond it, its direction kept
    };
    for (const Case& c : cases) {
        Push(c.offset);
        EXPECT_NEAR(joystick->Horizontal(), c.axes.x, 1e-4f) << c.offset.x << ", " << c.offset.y;
        EXPECT_NEAR(joystick->Vertical(), c.axes.y, 1e-4f) << c.offset.x << ", " << c.offset.y;
        EXPECT_NEAR(joystick->Direction().x, c.axes.x, 1e-4f);
        EXPECT_NEAR(handle->anchoredPosition().x, c.axes.x * 100.0f, 1e-2f);
        EXPECT_NEAR(handle->anchoredPosition().y, c.axes.y * 100.0f, 1e-2f);
        Finger(kCentre + c.offset, engine::TouchPhase::Ended);
        EXPECT_EQ(joystick->Horizontal(), 0.0f);
        EXPECT_EQ(joystick->Vertical(), 0.0f);
        EXPECT_EQ(handle->anchoredPosition().x, 0.0f);
    }
}

TEST_F(FixedJoystickTest, ADeadZoneAndHorizontalSnappingShapeTheAxes) {
    joystick->deadZone = 0.2f;
    Push({19.0f, 0.0f});
    EXPECT_EQ(joystick->Horizontal(), 0.0f);
    Push({21.0f, 0.0f});
    EXPECT_NEAR(joystick->Horizontal(), 0.21f, 1e-4f);
    joystick->snapX = true;
    // 22.5° from straight up is the edge: inside it the horizontal axis is 0, outside it ±1.
    Push({-20.0f, 60.0f}); // about 18.4° left of up
    EXPECT_EQ(joystick->Horizontal(), 0.0f);
    EXPECT_NEAR(joystick->Vertical(), 0.6f, 1e-4f);
    Push({-30.0f, 60.0f}); // about 26.6°
    EXPECT_EQ(joystick->Horizontal(), -1.0f);
    Push({30.0f, -60.0f}); // below, to the right
    EXPECT_EQ(joystick->Horizontal(), 1.0f);
}

TEST_F(FixedJoystickTest, AFingerOutsideTheAreaOrADisabledJoystickGivesNothing) {
    Finger({600.0f, 200.0f}, engine::TouchPhase::Began);
    Finger({650.0f, 200.0f}, engine::TouchPhase::Moved);
    EXPECT_EQ(joystick->Horizontal(), 0.0f);
    Finger({650.0f, 200.0f}, engine::TouchPhase::Ended);
    Push({50.0f, 0.0f});
    joystick->enabled(false);
    EXPECT_EQ(joystick->Horizontal(), 0.0f);
}

} // namespace
