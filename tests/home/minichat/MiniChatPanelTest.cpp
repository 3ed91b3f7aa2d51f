/*
 * Opens the home scene on the mini chat page and follows the panel from its loaded lessons to the
 * activities of one lesson and back. The panel shows one of two grids at a time and names the path
 * to it in the topic list, whose entries also carry the way back. The remembered choice is static,
 * so it survives a reload of the scene and decides which grid appears first.
 */
#include "home/minichat/MCGridControllers.h"
#include "home/minichat/MiniChatPanel.h"
#include "home/playground/ChatRoomItem.h"
#include "tests/home/playground/HomePagesFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using newLearningPath::MiniChatPanel;
using newLearningPath::Page;

class MiniChatPanelTest : public home_testing::HomePagesFixture {
protected:
    // Looked up on each call because opening the home scene again makes a new panel; a reference
    // kept across OpenHome would dangle. It needs a loaded home scene, as the instance is not
    // checked for null.
    static MiniChatPanel& Panel() { return *MiniChatPanel::Instance(); }
    // A missing component counts as not shown, and so does one whose parent is inactive.
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }

    static std::vector<std::string> LessonNames() {
        std::vector<std::string> names;
        for (const auto& tile : Panel().lessonGridController->ActiveElements) names.push_back(tile->text->text());
        return names;
    }
    static std::vector<std::string> ActivityIds() {
        std::vector<std::string> ids;
        for (const auto& tile : Panel().activityGridController->ActiveElements) ids.push_back(tile->Item()->Info().Id());
        return ids;
    }
};

TEST_F(MiniChatPanelTest, LessonsLoadOncePerStayAndTheOpenLessonComesBackAfterAReload) {
    OpenHome(Page::MINICHAT);
    ASSERT_TRUE(AwaitMiniChatLoaded());
    Step(5);
    EXPECT_TRUE(Shown(Panel().lessonGridController.get()));
    EXPECT_FALSE(Shown(Panel().activityGridController.get()));
    EXPECT_EQ(LessonNames(), (std::vector<std::string>{"Greetings", "Colours"}));
    EXPECT_EQ(TopicKeys(), std::vector<std::string>{"MiniChat"});
    EXPECT_EQ(PlayerDataManager::Instance()->unitInfoType, ActivityDataManager::UnitInfoType::PLAYGROUND);
    // Every activity knows its lesson and its place in it.
    EXPECT_EQ((*Panel().lessonInfoGameList)[1].activities[0].structure, (std::array<std::int32_t, 3>{0, 1, 0}));

    // Leaving the page and choosing it again asks the server nothing more.
    const std::size_t asked = Asked("/api/storygame/user");
    Home().tabGroup->SetSelectIndex(0);
    Home().tabGroup->SetSelectIndex(1);
    Settle();
    EXPECT_EQ(Asked("/api/storygame/user"), asked);

    // A tap on the second lesson shows its activities under its own topic.
    Panel().lessonGridController->ActiveElements[1]->GetComponent<engine::Button>()->onClick().Invoke();
    Step();
    EXPECT_FALSE(Shown(Panel().lessonGridController.get()));
    EXPECT_TRUE(Shown(Panel().activityGridController.get()));
    EXPECT_EQ(ActivityIds(), std::vector<std::string>{"g3"});
    EXPECT_EQ(TopicKeys(), (std::vector<std::string>{"MiniChat", "Colours"}));
    EXPECT_TRUE(MiniChatPanel::lastSelect);

    // An activity of that lesson became the active one; the home scene loads
    // again and opens its lesson's activities at once.
    Store().SetActiveIndex(0, 1, 0);
    OpenHome(Page::MINICHAT);
    ASSERT_TRUE(AwaitMiniChatLoaded());
    Step(5);
    EXPECT_TRUE(Shown(Panel().activityGridController.get()));
    EXPECT_FALSE(Shown(Panel().lessonGridController.get()));
    EXPECT_EQ(ActivityIds(), std::vector<std::string>{"g3"});

    // The "MiniChat" topic leads back to the lessons and forgets the choice.
    topics.front().second();
    EXPECT_TRUE(Shown(Panel().lessonGridController.get()));
    EXPECT_FALSE(Shown(Panel().activityGridController.get()));
    EXPECT_FALSE(MiniChatPanel::lastSelect);
}

TEST_F(MiniChatPanelTest, PlayedStoryGamesAreMarkedOnTheirEntries) {
    OpenHome(Page::MINICHAT);
    ASSERT_TRUE(AwaitMiniChatLoaded());
    EXPECT_TRUE(Panel().IsPlayed("g2"));
    EXPECT_FALSE(Panel().IsPlayed("g1"));
    Panel().SelectLesson(&(*Panel().lessonInfoGameList)[0]);
    Step();
    // Stops the test on a mismatch, since the lines below index both entries.
    ASSERT_EQ(ActivityIds(), (std::vector<std::string>{"g1", "g2"}));
    const auto& entries = Panel().activityGridController->ActiveElements;
    EXPECT_FALSE(entries[0]->Item()->played_icon->activeSelf());
    EXPECT_TRUE(entries[1]->Item()->played_icon->activeSelf());
    EXPECT_EQ(entries[1]->Item()->m_text->text(), "Goodbye");
}

TEST_F(MiniChatPanelTest, FailedPlayedGamesRequestLoadsNothing) {
    // Has to be set before the page opens, because opening sends the request.
    playedStatus = 500;
    OpenHome(Page::MINICHAT);
    Settle();
    // The list stays null instead of becoming empty, so code that reads it has to check for null
    // first.
    EXPECT_EQ(Panel().lessonInfoGameList, nullptr);
    EXPECT_TRUE(topics.empty());
}

} // namespace
