/*
 * Checks that toggles in a group keep at most one on, which events they send, and how a toggle's
 * check mark follows its state. The constructor builds three toggles in one group and records each
 * change as an index with "+" or "-". Tests click by index and compare the states and that record.
 */
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/EventSystemFixture.h"

#include <gtest/gtest.h>

#include <array>

namespace engine {
namespace {

class ToggleTest : public testing_support::EventSystemFixture {
protected:
    ToggleTest() {
        group = Add<ToggleGroup>(MakeRect("Group", canvas->transform(), {600, 100}));
        for (int i = 0; i < 3; ++i) {
            RectTransform* rt = MakeTarget("Toggle" + std::to_string(i), group->transform(), {Center(i), 300}, {80, 80});
            toggles[i] = Add<Toggle>(rt);
            toggles[i]->group(group);
            // The index is captured by value, because the loop variable is gone when the event
            // fires.
            toggles[i]->onValueChanged.AddListener(
                [this, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        }
        Step();
        // Joining the group already switches toggles, so the record is emptied to hold only what a
        // test causes.
        changes.clear();
    }
    // Centres lie 200 apart and toggles are 80 wide, so a click lands on exactly one.
    static float Center(int i) { return 300.0f + 200.0f * static_cast<float>(i); }
    void Click(int i) {
        Press({Center(i), 300});
        Release();
    }
    std::array<bool, 3> States() const { return {toggles[0]->isOn(), toggles[1]->isOn(), toggles[2]->isOn()}; }

    ToggleGroup* group = nullptr;
    std::array<Toggle*, 3> toggles{};
    std::vector<std::string> changes;
};

TEST_F(ToggleTest, GroupKeepsExactlyOneOnUnlessSwitchingOffIsAllowed) {
    // All three start on; each joining the group turned the earlier ones off.
    EXPECT_EQ(States(), (std::array<bool, 3>{false, false, true}));

    Click(0);
    EXPECT_EQ(States(), (std::array<bool, 3>{true, false, false}));
    // The toggle being switched off reports before the clicked one reports that it is on.
    EXPECT_EQ(changes, (std::vector<std::string>{"2-", "0+"}));

    changes.clear();
    Click(0);  // the last one on stays on
    EXPECT_TRUE(toggles[0]->isOn());
    // The refused switch-off still sends an event, with the value unchanged.
    EXPECT_EQ(changes, (std::vector<std::string>{"0+"}));

    group->allowSwitchOff(true);
    Click(0);
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_TRUE(group->ActiveToggles().empty());

    changes.clear();
    toggles[1]->SetIsOnWithoutNotify(true);
    toggles[0]->SetIsOnWithoutNotify(true);
    // The silent setter skips events but not the group's rule: turning 0 on still turns 1 off.
    EXPECT_EQ(States(), (std::array<bool, 3>{true, false, false}));
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[0]);
}

TEST_F(ToggleTest, ToggleLeavesItsGroupWhenDisabledAndTheCheckMarkFades) {
    auto* check = Add<Graphic>(MakeRect("Check", toggles[1]->transform()));
    toggles[1]->graphic = check;
    toggles[2]->gameObject()->SetActive(false);
    // On its own, this toggle is neither switched off by the click on 1 nor able to switch 1 off.
    toggles[2]->isOn(true);  // outside the group while inactive
    Click(1);
    EXPECT_EQ(States(), (std::array<bool, 3>{false, true, true}));
    Step(10);
    EXPECT_FLOAT_EQ(check->canvasRenderer()->GetAlpha(), 1.0f);
    Click(0);
    Step(10);
    EXPECT_FLOAT_EQ(check->canvasRenderer()->GetAlpha(), 0.0f);
}

} // namespace
} // namespace engine
