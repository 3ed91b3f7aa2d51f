/*
 * Drives the shop's counter as a player would, by invoking the click events of its minus and plus
 * buttons, then reads back the slider's value and the text. The fixture assigns the parts before a
 * frame has run, and the counter hooks up its buttons and text once one has. A test therefore
 * calls Step first, unless it checks the state before the start.
 */
#include "playroom/room/shop/SliderAddItem.h"

#include "foundation/ui/UiBuild.h"
#include "tests/support/EngineFixture.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace {

using PlayRoom::SliderAddItem;

// A counter with its slider (whole numbers, 0 to 5), its two buttons and its text.
class SliderAddItemTest : public testing_support::EngineFixture {
protected:
    SliderAddItemTest() {
        auto* root = engine::GameObject::Create("Counter");
        counter = root->AddComponent<SliderAddItem>();
        counter->slider = Part("Slider")->AddComponent<engine::Slider>();
        counter->slider->wholeNumbers(true);
        counter->slider->maxValue(5);
        counter->minusButton = Part("Minus")->AddComponent<engine::Button>();
        counter->plusButton = Part("Plus")->AddComponent<engine::Button>();
        counter->textCount = Part("Count")->AddComponent<engine::Text>();
    }
    static engine::GameObject* Part(const char* name) {
        return QuorUI::MakeRect(name, nullptr, {40.0f, 40.0f})->gameObject();
    }
    void Minus() { counter->minusButton->onClick().Invoke(); }
    void Plus() { counter->plusButton->onClick().Invoke(); }
    std::string Shown() const { return counter->textCount->text(); }
    SliderAddItem* counter = nullptr;
};

TEST_F(SliderAddItemTest, TheButtonsStepWithinOneAndTheLimitAndTheTextFollows) {
    Step();
    // With an argument GetSliderValue sets the value; without one it reads it.
    counter->GetSliderValue(2);
    EXPECT_EQ(Shown(), "2/5");
    Minus();
    EXPECT_EQ(counter->GetSliderValue(), 1.0f);
    Minus();
    EXPECT_EQ(counter->GetSliderValue(), 1.0f) << "minus stops at one";
    counter->GetSliderValue(4);
    Plus();
    EXPECT_EQ(Shown(), "5/5");
    Plus();
    EXPECT_EQ(counter->GetSliderValue(), 5.0f) << "plus stops at the limit";
    // Reset goes to 0, below the one at which the minus button stops.
    counter->ResetSliderValue();
    EXPECT_EQ(Shown(), "0/5");
    counter->SetMaxValue(7.0f);
    EXPECT_EQ(Shown(), "0/7") << "a new limit refreshes the text";
}

TEST_F(SliderAddItemTest, BeforeItStartsAChangeLeavesTheTextAndTheButtonsDoNothing) {
    // No Step has run here: the value is kept at 3, but the plus click does not raise it to 4.
    counter->GetSliderValue(3);
    Plus();
    EXPECT_EQ(counter->GetSliderValue(), 3.0f);
    EXPECT_EQ(Shown(), "");
}

} // namespace
