#include "foundation/ui/TabGroup.h"
#include "tests/engine/ui/EventSystemFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace Quor::TabSystem {
namespace {

using engine::Vector2;

// A tab button that logs its selection changes.
class LoggingTab : public TabButton {
public:
    std::vector<std::string>* log = nullptr;
    void Select() override {
        TabButton::Select();
        log->push_back(gameObject()->name() + "+");
    }
    void Deselect() override {
        TabButton::Deselect();
        log->push_back(gameObject()->name() + "-");
    }
};

// Four tabs in a row at y = 500 (tab i centred at x = 100 + 200 i), each with
// a page; the tabs join the group when they start.
class TabGroupTest : public testing_support::EventSystemFixture {
protected:
    void Build(bool autoSelect, int pages = 4) {
        auto* root = MakeRect("Group", canvas->transform(), {1000, 600});
        root->gameObject()->SetActive(false);
        group = Add<TabGroup>(root);
        group->autoSelect = autoSelect;
        group->onSelectedIndex.AddListener([this](int i) { raised.push_back(i); });
        for (int i = 0; i < 4; ++i) {
            auto* rt = MakeTarget("Tab" + std::to_string(i), root, {100.0f + 200.0f * i, 500}, {150, 80});
            auto* tab = Add<LoggingTab>(rt);
            tab->log = &calls;
            tab->tabGroup = group;
            tabs.push_back(tab);
        }
        for (int i = 0; i < pages; ++i) {
            auto* page = MakeRect("Page" + std::to_string(i), root, {10, 10})->gameObject();
            page->SetActive(i % 2 == 0);  // as the scene left them
            group->objectsToSwap.emplace_back(page);
        }
        group->tabButtons.emplace_back(tabs[2]);  // one filled in the scene
        root->gameObject()->SetActive(true);
        Step();
    }
    void Click(int tab) {
        Press({100.0f + 200.0f * tab, 500});
        Release();
    }
    std::vector<bool> Pages() const {
        std::vector<bool> out;
        for (const auto& page : group->objectsToSwap) out.push_back(page->activeSelf());
        return out;
    }

    TabGroup* group = nullptr;
    std::vector<LoggingTab*> tabs;
    std::vector<int> raised;
    std::vector<std::string> calls;
};

TEST_F(TabGroupTest, ClicksSelectOneTabAndShowItsPage) {
    Build(false);
    // Subscriptions keep the scene's entry and add the others once each.
    ASSERT_EQ(group->tabButtons.size(), 4u);
    EXPECT_EQ(group->tabButtons[0].get(), tabs[2]);
    // Nothing selected yet: the pages keep the scene's visibility.
    EXPECT_EQ(group->TabIndex(), -1);
    EXPECT_EQ(Pages(), (std::vector<bool>{true, false, true, false}));

    Click(3);  // the fourth tab in the list
    EXPECT_EQ(group->selectedTab.get(), tabs[3]);
    EXPECT_EQ(group->TabIndex(), 3);
    EXPECT_EQ(Pages(), (std::vector<bool>{false, false, false, true}));
    Click(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"Tab3+", "Tab3-", "Tab1+"}));
    Click(1);  // the selected tab again: nothing
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(raised, (std::vector<int>{3, group->TabIndex()}));

    // A tab outside the list: the previous one is deselected and every page hidden.
    auto* stray = Add<LoggingTab>(MakeRect("Stray", canvas->transform()));
    stray->log = &calls;
    group->OnTabSelected(stray);
    EXPECT_EQ(raised.back(), -1);
    EXPECT_EQ(Pages(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(calls.back(), "Stray+");
}

TEST_F(TabGroupTest, SetSelectIndexSkipsInactiveTabsAndFallsBackToTheFirst) {
    Build(false, 5);  // one page more than tabs
    // tabButtons order: Tab2, Tab0, Tab1, Tab3.
    struct Case {
        std::vector<bool> active;  // per position in tabButtons
        int index;
        int selected;
    };
    for (const Case& c : {Case{{true, true, true, true}, 1, 1}, Case{{true, false, true, true}, 1, 2},
                          Case{{true, true, false, false}, 2, 0}, Case{{true, true, true, false}, 3, 0}}) {
        for (int k = 0; k < 4; ++k) group->tabButtons[k]->gameObject()->SetActive(c.active[k]);
        group->SetSelectIndex(c.index);
        EXPECT_EQ(group->TabIndex(), c.selected) << c.index;
        for (int p = 0; p < 5; ++p) EXPECT_EQ(Pages()[p], p == c.selected) << c.index << " page " << p;
    }
    const int before = group->TabIndex();
    const auto raisedBefore = raised.size();
    EXPECT_THROW(group->SetSelectIndex(4), std::out_of_range);
    EXPECT_THROW(group->SetSelectIndex(-1), std::out_of_range);
    EXPECT_EQ(group->TabIndex(), before);
    EXPECT_EQ(raised.size(), raisedBefore);
}

TEST_F(TabGroupTest, AutoSelectPicksTheFirstListedTabAtStart) {
    Build(true);
    EXPECT_EQ(group->selectedTab.get(), tabs[2]);
    EXPECT_EQ(raised, (std::vector<int>{0}));
    EXPECT_EQ(Pages(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(TabGroupTest, AButtonWithoutAGroupDoesNothing) {
    auto* rt = MakeTarget("Loose", nullptr, {500, 200}, {100, 100});
    auto* loose = Add<LoggingTab>(rt);
    loose->log = &calls;
    Step();
    Press({500, 200});
    Release();
    EXPECT_TRUE(calls.empty());
}

} // namespace
} // namespace Quor::TabSystem
