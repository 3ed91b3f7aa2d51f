/*
 * Takes one dropdown through its whole cycle: options fill the caption, a simulated click opens
 * the list, turning an item on picks its value and closes the list, and clearing the options
 * empties the caption.
 */
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/EventSystemFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class DropdownTest : public testing_support::EventSystemFixture {};

TEST_F(DropdownTest, OptionsValueCaptionAndShowHide) {
    RectTransform* rt = MakeTarget("Dropdown", nullptr, {500, 300}, {200, 40});
    RectTransform* list = MakeRect("Template", rt, {200, 200});
    list->gameObject()->SetActive(false);
    auto* caption = Add<Text>(MakeRect("Label", rt));
    auto* dropdown = Add<Dropdown>(rt);
    dropdown->templateRect(list);
    dropdown->captionText(caption);
    std::vector<int32_t> values;
    dropdown->onValueChanged().AddListener([&](int32_t v) { values.push_back(v); });

    dropdown->AddOptions(std::vector<std::string>{"Red", "Green", "Blue"});
    EXPECT_EQ(caption->text(), "Red");
    // Three options give indices 0 to 2, so 7 is clamped to 2 and the listener is told 2.
    dropdown->value(7);
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text(), "Blue");
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(caption->text(), "Green");
    EXPECT_EQ(values, (std::vector<int32_t>{2}));

    // A click opens the list, and the items are read after that. Item 1 starts out on because the
    // silent set above left the value at 1, while the log still ends with 2.
    Press({500, 300});
    Release();
    ASSERT_TRUE(dropdown->IsExpanded());
    EXPECT_TRUE(list->gameObject()->activeSelf());
    ASSERT_EQ(dropdown->items().size(), 3u);
    EXPECT_EQ(dropdown->items()[2]->name(), "Item 2: Blue");
    EXPECT_TRUE(dropdown->items()[1]->isOn());

    dropdown->items()[0]->isOn(true);
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_FALSE(list->gameObject()->activeSelf());
    EXPECT_EQ(values, (std::vector<int32_t>{2, 0}));

    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text(), "");
}

} // namespace
} // namespace engine
