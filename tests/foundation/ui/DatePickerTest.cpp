/*
 * Builds a date picker from two snapping wheels, lets it settle and checks the chosen date, the
 * label texts and the highlighted rows. The constructor fixes the clock, assembles both wheels
 * under an inactive root, wakes it and steps until the wheels rest. Tests then move a wheel by
 * index or by dragging, step again and read the result. Wheel indices count from the bottom row,
 * label lists from the top, so a row's two numbers add up to the row count minus one.
 */
#include "foundation/ui/DatePicker.h"

#include "engine/core/Object.h"
#include "engine/text/Clock.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/ui/DialogTexts.h"
#include "foundation/utility/ColorExtensions.h"
#include "tests/engine/ui/EventSystemFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Clock;
using engine::DateTime;
using engine::RectTransform;
using Quor::Core::Component::ScrollRectSnap;

// Two vertical wheels with a 40-high slot over rows of 40-high labels, and
// the clock fixed in June 2024.
class DatePickerTest : public testing_support::EventSystemFixture {
protected:
    DatePickerTest() {
        // Set before the picker wakes, because the starting month, the starting year and the range
        // of years follow from the current date.
        Clock::Set(DateTime(2024, 6, 15, 10, 0, 0, engine::DateTimeKind::Utc), engine::TimeSpan::Zero());
        label = engine::ObjectTemplate("Label", [] {
            RectTransform* rt = MakeRect("Label", nullptr, {100, 40});
            rt->gameObject()->AddComponent<engine::Text>();
            return rt->gameObject();
        });
        RectTransform* root = MakeRect("Picker", canvas->transform(), {400, 200});
        root->gameObject()->SetActive(false);
        picker = Add<Quor::DatePicker>(root);
        // MakeWheel also fills tempMont and tempYear through its last parameter, so both fields
        // are set before the root is activated.
        picker->monthObj = MakeWheel("Month", root, {-100, 0}, 12, picker->tempMont);
        // 51 rows are the years 1974 to 2024, both included.
        picker->yearObj = MakeWheel("Year", root, {100, 0}, 51, picker->tempYear);
        picker->tempMontTemplate = label;
        picker->tempYearTemplate = label;
        root->gameObject()->SetActive(true);
        // Gives the wheels time to slide to their starting rows before a test reads them.
        Step(30);
    }

    // Returns the wheel's object and passes the label placed in its content back through
    // placedTemplate. The content is sized for the rows alone, 12 × 40 = 480 for months, and the
    // placed label takes no row because the picker hides it.
    engine::GameObject* MakeWheel(const std::string& name, RectTransform* parent, engine::Vector2 at, int rows,
                                  engine::Ref<engine::Transform>& placedTemplate) {
        RectTransform* view = MakeRect(name, parent, {100, 40});
        view->anchoredPosition(at);
        Add<engine::Graphic>(view);
        auto* scroll = Add<engine::ScrollRect>(view);
        RectTransform* content = MakeRect(name + "Content", view, {100, 40.0f * rows});
        scroll->content(content);
        scroll->horizontal(false);
        Add<ScrollRectSnap>(view);
        placedTemplate = engine::Object::Instantiate(label, content, false)->transform();
        return view->gameObject();
    }
    // Exact comparison works here because the labels carry one of two fixed colours, not a blend.
    static bool IsBlack(const engine::Text* text) { return text->color() == engine::Color(0, 0, 0, 1); }
    static bool IsTeal(const engine::Text* text) { return text->color() == ColorExtensions::HexToColor("3EC8C0"); }

    engine::ObjectTemplate label;
    Quor::DatePicker* picker = nullptr;
};

TEST_F(DatePickerTest, WheelsRestOnThisMonthAndTheYearBeforeLast) {
    ASSERT_EQ(picker->monthTexts.size(), 12u);
    ASSERT_EQ(picker->yearTexts.size(), 51u);
    EXPECT_EQ(picker->monthTexts[0]->text(), "January");
    EXPECT_EQ(picker->monthTexts[5]->text(), "June");
    EXPECT_EQ(picker->monthTexts[5]->gameObject()->name(), "6");
    EXPECT_EQ(picker->yearTexts.front()->text(), "1974");
    EXPECT_EQ(picker->yearTexts.back()->text(), "2024");
    EXPECT_FALSE(picker->tempMont->gameObject()->activeSelf());
    EXPECT_FALSE(picker->tempYear->gameObject()->activeSelf());

    // June is label 5 from the top of twelve, so its wheel index is 11 - 5 = 6; 2022 is label 48
    // of 51, so its index is 50 - 48 = 2.
    EXPECT_EQ(picker->monthSnapScript->Index(), 6);
    EXPECT_EQ(picker->yearSnapScript->Index(), 2);
    EXPECT_EQ(picker->GetDate(), DateTime(2022, 6, 1));

    // Only the labels on the selectors are black.
    for (size_t i = 0; i < picker->monthTexts.size(); ++i)
        EXPECT_EQ(IsBlack(picker->monthTexts[i].get()), i == 5) << picker->monthTexts[i]->text();
    EXPECT_TRUE(IsBlack(picker->yearTexts[48].get()));
    EXPECT_EQ(picker->yearTexts[48]->text(), "2022");
    // These two remember positions in the label lists, counted from the top, unlike the wheel
    // indices above.
    EXPECT_EQ(picker->lastIndexMonth, 5);
    EXPECT_EQ(picker->lastIndexYear, 48);
}

TEST_F(DatePickerTest, MovingAWheelMovesTheHighlightAndTheDate) {
    // Index 0 is the bottom row, which is 2024 on one wheel and December on the other.
    picker->yearSnapScript->SnapIndex(0, -1.0f, nullptr);
    picker->monthSnapScript->SnapIndex(0, -1.0f, nullptr);
    Step(30);
    EXPECT_EQ(picker->GetDate(), DateTime(2024, 12, 1));
    // The label that was black before must turn back to teal, or two rows would look selected.
    EXPECT_TRUE(IsTeal(picker->monthTexts[5].get()));
    EXPECT_TRUE(IsBlack(picker->monthTexts[11].get()));
    EXPECT_TRUE(IsBlack(picker->yearTexts[50].get()));

    picker->yearSnapScript->SnapIndex(50, -1.0f, nullptr);
    Step(30);
    EXPECT_EQ(picker->GetDate().Year(), 1974);
    EXPECT_TRUE(IsBlack(picker->yearTexts[0].get()));
    EXPECT_TRUE(IsTeal(picker->yearTexts[50].get()));
}

TEST_F(DatePickerTest, DraggingTheMonthWheelSettlesOnAMonth) {
    // Each label is 40 high; dragging the content up by about three rows
    // shows a later month as the wheel runs from January at the top.
    const engine::Vector3 at = picker->monthObj->transform()->position();
    const engine::Vector2 wheel{at.x, at.y};
    Press(wheel);
    for (int i = 1; i <= 6; ++i) MoveTo(wheel + engine::Vector2{0, 22.0f * i});
    // Six moves of 22 add up to 132, or 3.3 rows, which should settle on three: June becomes
    // September, wheel index 6 becomes 3 and label 11 - 3 = 8 turns black. The still frames before
    // the release keep it from being a fling.
    Step(25);
    Release();
    Step(30);
    EXPECT_EQ(picker->monthSnapScript->Index(), 3);
    EXPECT_EQ(picker->GetDate().Month(), 9);
    EXPECT_TRUE(IsBlack(picker->monthTexts[8].get()));
    EXPECT_TRUE(IsTeal(picker->monthTexts[5].get()));
}

TEST_F(DatePickerTest, MonthNamesGoThroughTheTranslation) {
    // Installed before the second picker wakes, since the month names are looked up while its
    // labels are filled. The first picker already has its names and is not affected.
    VorlexService::DialogTexts::translator = [](const std::string& key) { return "[" + key + "]"; };
    RectTransform* root = MakeRect("Picker2", canvas->transform(), {400, 200});
    root->gameObject()->SetActive(false);
    auto* second = Add<Quor::DatePicker>(root);
    second->monthObj = MakeWheel("Month2", root, {-100, 0}, 12, second->tempMont);
    second->yearObj = MakeWheel("Year2", root, {100, 0}, 51, second->tempYear);
    second->tempMontTemplate = label;
    second->tempYearTemplate = label;
    root->gameObject()->SetActive(true);
    Step();
    // The translator is shared by later tests, so it is removed again; the label keeps the text it
    // was given.
    VorlexService::DialogTexts::translator = nullptr;
    EXPECT_EQ(second->monthTexts[2]->text(), "[March]");
}

} // namespace
