/*
 * Exercises a number spinner, a label that follows the language, a two-mode drop-down and a panel
 * slider by invoking their events or methods directly and reading the state they leave. Widgets
 * that read their fields on waking are built on an inactive object, filled in and only then
 * activated. The spinner's listeners write into one shared `events` list, so a test can check the
 * order of events as well as their number. The label and the drop-down also ask static hooks for
 * the language and the edition, which the tests set before the widgets run.
 */
#include "foundation/ui/ControlAnimationPanel.h"
#include "foundation/ui/FreeFlowDropDown.h"
#include "foundation/ui/InputSpinner.h"
#include "foundation/ui/UISwitchText.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/CanvasFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Button;
using engine::GameObject;

class InputWidgetsTest : public testing_support::CanvasFixture {
protected:
    static Button* MakeButton(const std::string& name, GameObject* parent = nullptr) {
        auto* button = MakeRect(name, parent ? parent->transform() : nullptr)->gameObject()->AddComponent<Button>();
        button->gameObject()->AddComponent<engine::Image>();
        return button;
    }

    // A spinner with bounds (1, 10), built inactive so its settings are in
    // place when it wakes, as a scene's are.
    InputSpinner* MakeSpinner(int32_t start) {
        GameObject* obj = GameObject::Create("Spinner");
        obj->SetActive(false);
        auto* spinner = obj->AddComponent<InputSpinner>();
        spinner->plusBtn = MakeButton("Plus");
        spinner->minusBtn = MakeButton("Minus");
        spinner->m_input = MakeRect("Field")->gameObject()->AddComponent<engine::InputField>();
        spinner->MinMax = {1, 10};
        spinner->value = start;
        // The three listeners append to the same list, which is how a test sees that a value comes
        // before its step. They are added before activation, so an event raised on waking would be
        // recorded too.
        spinner->onValueChanged.AddListener([this](int32_t v) { events.push_back("value " + std::to_string(v)); });
        spinner->onNext.AddListener([this] { events.push_back("next"); });
        spinner->onPrevious.AddListener([this] { events.push_back("previous"); });
        obj->SetActive(true);
        return spinner;
    }
    std::vector<std::string> events;
};

TEST_F(InputWidgetsTest, SpinnerKeepsTypedValuesWithinItsBounds) {
    InputSpinner* spinner = MakeSpinner(10);
    // Starting at the upper bound of 10, there is no way up but still a way down.
    EXPECT_FALSE(spinner->plusBtn->interactable());
    EXPECT_TRUE(spinner->minusBtn->interactable());
    EXPECT_EQ(spinner->m_input->text(), "10");
    EXPECT_TRUE(events.empty()) << "waking raises nothing";

    struct Typed {
        std::string text;
        int32_t shown;
    };
    // 15 is cut to 10, -3 is lifted to 1 and 4 passes. The spinner already holds 10 when "15"
    // arrives, so the first row also shows that the event is raised when the clamped value equals
    // the old one.
    for (const Typed& t : std::vector<Typed>{{"15", 10}, {"-3", 1}, {"4", 4}}) {
        events.clear();
        // Invokes the end of editing without changing the field's own text, so the text checked
        // below must have been written back by the spinner.
        spinner->m_input->onEndEdit().Invoke(t.text);
        EXPECT_EQ(spinner->Value(), t.shown) << t.text;
        EXPECT_EQ(spinner->m_input->text(), std::to_string(t.shown));
        EXPECT_EQ(events, std::vector<std::string>{"value " + std::to_string(t.shown)});
    }
}

TEST_F(InputWidgetsTest, SpinnerValueSetterKeepsALargeValueButRaisesASmallOne) {
    InputSpinner* spinner = MakeSpinner(5);
    // The setter treats the two bounds differently, unlike typing: 20 stays although the maximum
    // is 10, while 0 below becomes the minimum of 1. At or beyond a bound, the button leading
    // further out is switched off.
    spinner->Value(20);
    EXPECT_EQ(spinner->m_input->text(), "20");
    EXPECT_FALSE(spinner->plusBtn->interactable());
    spinner->Value(0);
    EXPECT_EQ(spinner->m_input->text(), "1");
    EXPECT_FALSE(spinner->minusBtn->interactable());
    EXPECT_EQ(events, (std::vector<std::string>{"value 20", "value 1"}));

    events.clear();
    // A maximum below the minimum is raised to it, so {5, 3} becomes {5, 5}. The value of 1 then
    // has to move to 5, and does so silently.
    spinner->SetMinMax({5, 3});
    EXPECT_EQ(spinner->MinMax, (engine::Vector2{5, 5}));
    EXPECT_EQ(spinner->Value(), 5);
    EXPECT_TRUE(events.empty()) << "new bounds raise no event";
}

TEST_F(InputWidgetsTest, SpinnerButtonsRaiseTheValueBeforeTheStep) {
    InputSpinner* spinner = MakeSpinner(5);
    spinner->plusBtn->onClick().Invoke();
    spinner->minusBtn->onClick().Invoke();
    // Listeners to the step event can rely on the new value: 5 goes to 6 before "next" and back to
    // 5 before "previous".
    EXPECT_EQ(events, (std::vector<std::string>{"value 6", "next", "value 5", "previous"}));
}

TEST_F(InputWidgetsTest, SwitchTextShowsTheEntryOfTheLanguageOrReplacesItsKey) {
    struct Case {
        const char* language;
        std::string shown;
        std::string expected;
    };
    // In order: a text with no key gives way to the whole entry; a text with a key has only the
    // key replaced; a language without an entry, or no language at all, leaves the text as it is.
    const std::vector<Case> cases = {
        {"Thai", "Hello there", "Thai greeting"},
        {"Thai", "Hello {name}", "Hello Bob"},
        {"English", "Hello {name}", "Hello {name}"},
        {nullptr, "Hello {name}", "Hello {name}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown + (c.language ? std::string(" in ") + c.language : " without a service"));
        GameObject* obj = GameObject::Create("Label");
        auto* text = obj->AddComponent<engine::Text>();
        text->text(c.shown);
        auto* switcher = obj->AddComponent<UISwitchText>();
        // The {age} key comes first and is not in the text, so finding {name} means going on past
        // a key that does not match.
        switcher->datas = {{engine::SystemLanguage::Japanese, "Japanese greeting", {}},
                           {engine::SystemLanguage::Thai, "Thai greeting", {{"{age}", "7"}, {"{name}", "Bob"}}}};
        // The hook is static and outlives the label, so it is cleared for each case; otherwise the
        // last row would still see "English".
        UISwitchText::currentLanguageName = nullptr;
        if (c.language) UISwitchText::currentLanguageName = [lang = std::string(c.language)] { return lang; };
        Step();
        EXPECT_EQ(text->text(), c.expected);
    }
}

TEST_F(InputWidgetsTest, DropDownChoiceClosesTheListAndShowsOnlyThatMode) {
    GameObject* bar = GameObject::Create("Bar");
    bar->SetActive(false);
    auto* dropDown = bar->AddComponent<FreeFlowDropDown>();
    GameObject* list = GameObject::Create("List");
    // The call option is made first and is therefore the list's child 0, which matters for the
    // order checked after the choice.
    dropDown->callButtonTemp = MakeButton("CallOption", list);
    dropDown->freeFlowButtonTemp = MakeButton("FreeFlowOption", list);
    dropDown->dropDownButton = MakeButton("Open");
    dropDown->callButton = MakeRect("CallMode")->gameObject();
    dropDown->freeFlowButton = MakeRect("FreeFlowMode")->gameObject();
    dropDown->dropDownObj = MakeRect("Arrow")->gameObject();
    dropDown->dropDownObj->AddComponent<engine::Image>();
    FreeFlowDropDown::isClientEdition = [] { return true; };
    bar->SetActive(true);
    Step();
    EXPECT_FALSE(dropDown->dropDownObj->GetComponent<engine::Image>()->enabled()) << "the client edition hides the arrow";

    dropDown->dropDownButton->onClick().Invoke();
    EXPECT_TRUE(dropDown->isDropDown);
    EXPECT_TRUE(dropDown->freeFlowButtonTemp->gameObject()->activeSelf());
    // Each opening or closing adds a half turn to the arrow. Open stands at 180 degrees, and
    // closing brings it to a full 360, which fmod reduces to 0.
    EXPECT_NEAR(dropDown->dropDownObj->transform()->eulerAngles().z, 180, 1e-3);
    dropDown->freeFlowButtonTemp->onClick().Invoke();
    EXPECT_NEAR(std::fmod(dropDown->dropDownObj->transform()->eulerAngles().z, 360.0f), 0, 1e-3)
        << "two half turns";
    EXPECT_FALSE(dropDown->isDropDown);
    EXPECT_TRUE(dropDown->freeFlowButton->activeSelf());
    EXPECT_FALSE(dropDown->callButton->activeSelf());
    EXPECT_FALSE(dropDown->callButtonTemp->gameObject()->activeSelf());
    EXPECT_FALSE(dropDown->freeFlowButtonTemp->gameObject()->activeSelf());
    // The chosen option moves to the front: it was child 1 and is now child 0.
    EXPECT_EQ(list->transform()->GetChild(0), dropDown->freeFlowButtonTemp->transform());

    dropDown->dropDownButton->onClick().Invoke();
    // The first call closes the open list and turns the arrow back. Were the second to turn it as
    // well, the arrow would be left at 180 degrees.
    dropDown->ResetButton();
    dropDown->ResetButton();
    EXPECT_NEAR(std::fmod(dropDown->dropDownObj->transform()->eulerAngles().z, 360.0f), 0, 1e-3)
        << "a reset turns the arrow back only when the list is open";
    EXPECT_FALSE(dropDown->isDropDown);
}

TEST_F(InputWidgetsTest, PanelMovesBetweenMarkersAndCallsBackOnce) {
    auto* service = GameObject::Create("Panels")->AddComponent<ControlAnimationPanel>();
    // The y of 999 is a decoy: the panel must keep its own y of 40 and take only x from a marker.
    auto marker = [](float x) {
        engine::RectTransform* rt = MakeRect("Marker");
        rt->anchoredPosition({x, 999});
        return rt;
    };
    service->inPos = marker(1500);
    service->middlePos = marker(0);
    engine::RectTransform* panel = MakeRect("Panel");
    panel->anchoredPosition({1500, 40});
    int calls = 0;
    service->RunInToMid(panel->gameObject(), 1.0f, 0.0f, [&] { ++calls; });
    while (engine::Time::time() < 0.9f) Step();
    // At 0.9 s of the one-second run the panel has not arrived yet, so the callback must not have
    // run.
    EXPECT_GT(panel->anchoredPosition().x, 1.0f);
    EXPECT_EQ(calls, 0);
    while (engine::Time::time() < 1.1f) Step();
    testing_support::ExpectNear(panel->anchoredPosition(), {0, 40});
    // Twenty more frames after the arrival would show a callback that ran a second time.
    Step(20);
    EXPECT_EQ(calls, 1);

    panel->gameObject()->SetActive(false);
    // For an inactive panel the move happens within the call, so the position is checked without a
    // step. No marker for the way out was set, and the panel lands at x -2000 with its y kept.
    service->RunOut(panel->gameObject(), 1.0f, 0.0f, [&] { ++calls; });
    testing_support::ExpectNear(panel->anchoredPosition(), {-2000, 40});
    service->SetDisableObj(panel->gameObject());
    testing_support::ExpectNear(panel->anchoredPosition(), {1200, 40});
    // Well past the one second asked for, so a callback that was merely delayed would have been
    // counted.
    Step(80);
    EXPECT_EQ(calls, 1) << "an inactive panel jumps without the callback";
}

} // namespace
