#include "engine/ui/Slider.h"
#include "tests/engine/ui/EventSystemFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A 400 px wide slider at the screen's centre with a fill and a handle, each
// inside an area as wide as the slider.
class SliderTest : public testing_support::EventSystemFixture {
protected:
    SliderTest() {
        RectTransform* rt = MakeTarget("Slider", nullptr, {500, 300}, {400, 40});
        RectTransform* fillArea = MakeRect("Fill Area", rt, {400, 40});
        fill = MakeRect("Fill", fillArea, {0, 0});
        RectTransform* handleArea = MakeRect("Handle Area", rt, {400, 40});
        handle = MakeRect("Handle", handleArea, {20, 0});
        slider = Add<Slider>(rt);
        slider->fillRect(fill);
        slider->handleRect(handle);
        slider->onValueChanged().AddListener([this](float v) { values.push_back(v); });
        Step();
    }
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> values;
};

TEST_F(SliderTest, WholeNumbersRoundAndClampTheValue) {
    slider->maxValue(4);
    slider->wholeNumbers(true);
    struct Case {
        float input;
        float value;
    };
    for (Case c : {Case{2.4f, 2}, Case{2.6f, 3}, Case{3.5f, 4}, Case{7, 4}, Case{-1, 0}}) {
        slider->value(c.input);
        EXPECT_EQ(slider->value(), c.value) << c.input;
        EXPECT_FLOAT_EQ(slider->normalizedValue(), c.value / 4);
        EXPECT_FLOAT_EQ(fill->anchorMax().x, c.value / 4);
        EXPECT_FLOAT_EQ(handle->anchorMin().x, c.value / 4);
    }
    // Events only for real changes: 2, 3, 4, 0.
    EXPECT_EQ(values, (std::vector<float>{2, 3, 4, 0}));
    slider->SetValueWithoutNotify(1);
    EXPECT_EQ(slider->value(), 1);
    EXPECT_EQ(values.size(), 4u);
}

TEST_F(SliderTest, PressingTheTrackJumpsAndDraggingFollowsThePointer) {
    slider->direction(Slider::Direction::RightToLeft);
    Press({400, 300});  // a quarter from the left: 0.75 from the right
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    EXPECT_NEAR(fill->anchorMin().x, 0.25f, 1e-4f);
    MoveTo({405, 300});  // no threshold: the drag follows at once
    EXPECT_NEAR(slider->value(), 0.7375f, 1e-4f);
    MoveTo({900, 300});
    EXPECT_EQ(slider->value(), 0.0f);
    Release();

    slider->interactable(false);
    Press({600, 300});
    EXPECT_EQ(slider->value(), 0.0f);
}

} // namespace
} // namespace engine
