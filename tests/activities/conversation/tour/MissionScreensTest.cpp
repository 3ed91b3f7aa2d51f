/*
 * Checks the tour's mission screens: the list of sections and quests, the message bubble, the
 * result panel and the star popup. The screens are built in code on one canvas and advanced frame
 * by frame, since the scrolling, sliding and pulsing take time. The quest list and the active
 * level come from singletons, so a test must fill them before it calls CreateMission or LoadStart.
 * The active level runs through the quests of all sections in order, counted from 0.
 */
#include "activities/conversation/tour/MessagePanel.h"
#include "activities/conversation/tour/MissionItemPopup.h"
#include "activities/conversation/tour/MissionPanel.h"
#include "activities/conversation/tour/ResultPanelTour.h"
#include "activities/conversation/tour/TourScenes.h"
#include "seams/activities/QuestDataMapper.h"
#include "backend/storage/PlayerDataManager.h"
#include "foundation/ui/UiBuild.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SceneBuilders.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using EStatus = MissionItem::EStatus;

class MissionScreensTest : public testing_support::EngineFixture {
protected:
    MissionScreensTest() {
        // The templates have to be registered before ObjectTemplate::Find looks up the mission row
        // by name.
        TourScenes::RegisterTemplates();
        engine::Canvas* canvas = QuorUI::MakeCanvas("Canvas", {1280.0f, 720.0f}, 0);
        panel = QuorUI::MakeWith<MissionPanel>("MissionPanel", canvas->transform(), QuorUI::Fill());
        panel->missionParent = QuorUI::MakeRect("Sections", panel->transform(), {1000.0f, 600.0f});
        panel->tempMissionItem = engine::ObjectTemplate::Find(TourScenes::kMissionItem);
        panel->scrollbar = QuorUI::MakeWith<engine::Scrollbar>("Scrollbar", canvas->transform(), {30.0f, 600.0f});
        Step();
    }

    // Makes one section per count, labelled S0, S1 and so on, with that many default quests. The
    // list goes into QuestDataMapper as well as to the caller: the popup is given no list of its
    // own, while the panel takes one as an argument.
    std::vector<QuestIconMapper> Sections(const std::vector<int>& counts) {
        std::vector<QuestIconMapper> list;
        for (std::size_t s = 0; s < counts.size(); ++s) {
            QuestIconMapper section{"", "S" + std::to_string(s), "", {}};
            section.quests.resize(static_cast<std::size_t>(counts[s]));
            list.push_back(section);
        }
        QuestDataMapper::Instance()->_questList = list;
        return list;
    }

    MissionPanel* panel = nullptr;
};

// Level 3 with counts 3, 2 and 2 is the first quest of section 1, yet it is the last section that
// is Active and the ones before it are Passed. The level thus decides where the list scrolls, not
// which quests can be played.
TEST_F(MissionScreensTest, EveryQuestIsPlayableUpToTheLastSection) {
    PlayerDataManager::Instance()->GetGameData().ActiveLevel = 3;
    panel->CreateMission(Sections({3, 2, 2}));
    Step();
    const std::vector<MissionItemNew*> rows = engine::Object::FindObjectsOfType<MissionItemNew>();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->_status, EStatus::Passed);
    EXPECT_EQ(rows[1]->_status, EStatus::Passed);
    EXPECT_EQ(rows[2]->_status, EStatus::Active);
    EXPECT_EQ(rows[2]->_label->text(), "S2");
    const std::vector<QuestItem*> quests = engine::Object::FindObjectsOfType<QuestItem>();
    ASSERT_EQ(quests.size(), 7u);
    for (QuestItem* quest : quests) EXPECT_TRUE(quest->_button->interactable());
    EXPECT_FALSE(quests[6]->_lock->gameObject()->activeSelf());
    Step(15);
    // Section 1 of 0 to 2 lies one of two gaps down from the top, where the bar has the value 1,
    // so it ends at 1 - 1/2 = 0.5.
    EXPECT_NEAR(panel->scrollbar->value(), 0.5f, 1e-4f) << "the section of the active level";
    panel->CreateMission(Sections({3, 2, 2}));
    Step();
    EXPECT_EQ(engine::Object::FindObjectsOfType<MissionItemNew>().size(), 3u) << "rows are made anew";
}

TEST_F(MissionScreensTest, ASingleSectionScrollsToTheTop) {
    // The bar starts at the bottom, so that the 1.0 checked below has to come from the panel.
    panel->scrollbar->value(0.0f);
    panel->CreateMission(Sections({2}));
    Step(15);
    EXPECT_FLOAT_EQ(panel->scrollbar->value(), 1.0f);
}

TEST_F(MissionScreensTest, TheBubbleSlidesAndTheResultPanelJumps) {
    auto* bubble =
        QuorUI::MakeWith<MessagePanel>("Bubble", panel->transform(), QuorUI::At({0.0f, -150.0f}, {100.0f, 100.0f}));
    auto* rect = bubble->GetComponent<engine::RectTransform>();
    bubble->Popup();
    Step(30);
    EXPECT_NEAR(rect->anchoredPosition().y, 100.0f, 0.01f);
    bool down = false;
    bubble->Popdown([&] { down = true; });
    Step(10);
    // Ten frames in, the bubble is still sliding; the callback may come only once it is back at
    // its start height of -150.
    EXPECT_FALSE(down);
    ASSERT_TRUE(RunUntil([&] { return down; }, 30));
    EXPECT_NEAR(rect->anchoredPosition().y, -150.0f, 0.01f);

    auto* result = testing_support::MakeObject("Result")->AddComponent<ResultPanelTour>();
    // The hidden place is set before the first step, and Popup(false) has to bring back exactly
    // this position.
    result->transform()->localPosition({0.0f, 800.0f, 0.0f});
    Step();
    EXPECT_FALSE(result->isShowing());
    // No frame is stepped from here on, so both Popup calls must take effect before they return.
    result->Popup(true);
    EXPECT_TRUE(result->isShowing());
    result->Popup(false);
    EXPECT_EQ(result->transform()->localPosition(), (engine::Vector3{0.0f, 800.0f, 0.0f}));
}

// The stars of a popup: lit or not, in order.
std::vector<bool> Lit(const MissionItemPopup& popup) {
    // Inactive stars are left out, so the length of the result is the number of stars shown. A
    // star counts as lit when its first child is active.
    std::vector<bool> lit;
    for (int i = 0; i < popup._starParent->childCount(); ++i) {
        engine::Transform* star = popup._starParent->GetChild(i);
        if (star->gameObject()->activeSelf()) lit.push_back(star->GetChild(0)->gameObject()->activeSelf());
    }
    return lit;
}

// With counts 2 and 3, levels 0 and 1 belong to section 0, so level 2 is quest 0 of section 1.
// That section's three quests give three stars.
TEST_F(MissionScreensTest, ThePopupLightsTheQuestsStarAtTheEndOfAQuest) {
    Sections({2, 3});
    // The name is written to the mapper's list, because the vector returned by Sections is a
    // separate copy.
    QuestDataMapper::Instance()->_questList[1].quests[0].name = "First";
    PlayerDataManager::Instance()->GetGameData().ActiveLevel = 2;
    engine::RectTransform* holder = QuorUI::MakeRect("Popup", panel->transform(), {700.0f, 200.0f});
    auto* popup = holder->gameObject()->AddComponent<MissionItemPopup>();
    popup->_label = QuorUI::MakeText("Title", holder, QuorUI::Fill());
    popup->_starParent = QuorUI::MakeRect("Stars", holder, {400.0f, 80.0f});
    popup->_tempStar = engine::ObjectTemplate::Find("Tour/Star");
    popup->LoadStart();
    Step();
    EXPECT_EQ(popup->SectionIndex, 1);
    EXPECT_EQ(popup->_subIndex, 0);
    EXPECT_EQ(popup->Status(), EStatus::Active);
    EXPECT_EQ(popup->_label->text(), "First");
    EXPECT_EQ(Lit(*popup), (std::vector<bool>{false, false, false}));

    bool advanced = false;
    popup->AdvanceStar([&] { advanced = true; });
    ASSERT_TRUE(RunUntil([&] { return advanced; }, 150));
    // The callback marks the end of the slide in, so the popup must already stand at its shown
    // height.
    EXPECT_NEAR(holder->anchoredPosition().y, MissionItemPopup::kShownY, 0.01f);
    Step();
    EXPECT_EQ(Lit(*popup), (std::vector<bool>{true, false, false}));
    engine::Transform* pulsing = popup->_starParent->GetChild(0);
    // The step counts fit a frame of 0.02 s: 25 frames make 0.5 s and 10 make 0.2 s. Another frame
    // time would miss the peak of the pulse.
    Step(25);
    EXPECT_NEAR(pulsing->localScale().x, 1.3f, 0.02f) << "grown in 0.5 s";
    Step(10);
    EXPECT_NEAR(pulsing->localScale().x, 1.0f, 0.02f) << "back in 0.2 s";
    // Nothing asks the popup to close; it has to leave by itself after the pulse.
    ASSERT_TRUE(RunUntil([&] { return holder->anchoredPosition().y >= MissionItemPopup::kHiddenY - 0.01f; }, 200));
}

} // namespace
