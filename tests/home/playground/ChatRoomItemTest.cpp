#include "home/minichat/MCGridControllers.h"
#include "home/minichat/MiniChatPanel.h"
#include "home/playground/ChatRoomItem.h"
#include "tests/home/playground/HomePagesFixture.h"

#include "learning/download/VideoProgressTracker.h"

#include "backend/storage/DownloadFuntion.h"

#include "engine/core/SceneManager.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using newLearningPath::MiniChatPanel;
using newLearningPath::Page;

// The entries of the first mini-chat lesson: g1 without videos, g2 with a
// lesson video that is not on the device and an icon on the loopback server.
class ChatRoomItemTest : public home_testing::HomePagesFixture {
protected:
    ChatRoomItemTest() {
        OpenHome(Page::MINICHAT);
        EXPECT_TRUE(AwaitMiniChatLoaded());
        Store().PrepareResourcePlayground(ActivityDataManager::PlaygroundStoryType::GAME);
        MiniChatPanel& panel = *MiniChatPanel::Instance();
        panel.SelectLesson(&(*panel.lessonInfoGameList)[0]);
        Step();
    }

    static ChatRoomItem& Entry(std::size_t i) {
        return *MiniChatPanel::Instance()->activityGridController->ActiveElements.at(i)->Item();
    }
};

TEST_F(ChatRoomItemTest, PlayImageShowsOnlyWhenEveryVideoIsOnTheDevice) {
    ChatRoomItem& ready = Entry(0);
    ChatRoomItem& pending = Entry(1);
    EXPECT_TRUE(ready.playImage->enabled());
    EXPECT_FALSE(ready.GetComponent<VideoProgressTracker>()->progressObj);
    EXPECT_FALSE(ready.lockObj->activeSelf());

    // The missing video puts a download badge on the entry; the end of the
    // download shows the play picture and makes the entry tappable.
    EXPECT_FALSE(pending.playImage->enabled());
    auto* tracker = pending.GetComponent<VideoProgressTracker>();
    ASSERT_TRUE(tracker->progressObj);
    EXPECT_EQ(tracker->lessonIndex, 0);
    EXPECT_EQ(tracker->activityIndex, 1);
    pending.m_btn->interactable(false);
    tracker->OnDownloadFinish();
    EXPECT_TRUE(pending.playImage->enabled());
    EXPECT_TRUE(pending.m_btn->interactable());

    // Given another activity, the entry drops the badge of the one before.
    pending.Setup((*MiniChatPanel::Instance()->lessonInfoGameList)[0].activities[0]);
    EXPECT_FALSE(tracker->progressObj);
    EXPECT_TRUE(pending.playImage->enabled());
}

TEST_F(ChatRoomItemTest, TapOnAnEntryWithItsVideosStartsTheActivityInItsScene) {
    // g3, the first activity of the second lesson, has no video to fetch.
    MiniChatPanel& panel = *MiniChatPanel::Instance();
    panel.SelectLesson(&(*panel.lessonInfoGameList)[1]);
    Step();
    Entry(0).m_btn->onClick().Invoke();
    EXPECT_TRUE(Await([] { return engine::SceneManager::GetActiveScene().name() == "QuizGame"; }));
    const ActivityDataManager::RootData active = Store().GetActiveIndex();
    EXPECT_EQ(active.lessonIndex, 1);
    EXPECT_EQ(active.activityIndex, 0);
}

TEST_F(ChatRoomItemTest, IconComesFromTheMediaCacheAndGoesBackToIt) {
    ChatRoomItem& entry = Entry(1);
    const std::string icon = server.BaseUrl() + "/media/icon.png";
    ASSERT_TRUE(Await([&] { return entry.iconImg->sprite() != nullptr; }));
    EXPECT_TRUE(DownloadFuntion::Instance()->uriToTexture2D.contains(icon));
    entry.Reset();
    EXPECT_EQ(entry.iconImg->sprite(), nullptr);
    EXPECT_FALSE(DownloadFuntion::Instance()->uriToTexture2D.contains(icon));
}

} // namespace
