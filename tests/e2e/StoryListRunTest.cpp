// The story list in the app process against the stand-in process: the demo child opens it with
// the home's story shortcut, filters it by a lesson's tag and back to every activity, and opens
// a story game from it, which plays through the lesson framework.
#include "tests/e2e/AppRun.h"

#include <gtest/gtest.h>

#include <string>

namespace e2e {
namespace {

// The shortcut once the home page's cells are in: while they come, the home takes no touch.
constexpr const char* kScript = "0 wait GroupItem(Clone)/CellItem(Clone)\n"
                                "+1 tap CanvasNewUI/TabMenu/ShortStoryBtn\n"
                                "+0 tap Label{Pira's town}\n"
                                "+0.5 tap StoryListCanvas/TagRow/All\n"
                                "+0.5 tap StoryItem(Clone){Talk: Hello, Pira}\n"
                                "+0 wait MiniChatCanvas\n"
                                "+1 quit\n";

TEST(StoryListRun, TheStoryShortcutListsTheStoriesByTagAndOpensAStoryGame) {
    AppRun run;
    run.SignInDemoAccount();
    const AppResult result = run.Run({"--input", run.WriteFile("stories.txt", kScript).string(), "--seconds", "60"});
    ASSERT_EQ(result.status, 0) << result.log;
    ASSERT_EQ(LinesWith(result.log, "[Input] +1 quit").size(), 1u) << result.log;
    // One tag per lesson name of the story-game unit, after "All".
    EXPECT_EQ(LinesWith(result.log, "[StoryList] tags: All, The Little Red Hen, Talk with Pira, Pira's town").size(),
              1u)
        << result.log;
    EXPECT_EQ(LinesWith(result.log, "[StoryManager] Pira's town: Talk: Walk in town, Watch and spell: Pets").size(), 1u)
        << result.log;
    EXPECT_EQ(LinesWith(result.log, "[StoryManager] All: The Little Red Hen, Talk: Hello, Pira, Talk: Walk in town, "
                                    "Watch and spell: Pets")
                  .size(),
              1u)
        << result.log;
    const std::size_t opened = result.log.find("LoadScene:ShortStoryGames");
    ASSERT_NE(opened, std::string::npos) << result.log;
    EXPECT_NE(result.log.find("LoadScene:MiniChat", opened), std::string::npos) << result.log;
}

} // namespace
} // namespace e2e
