/*
 * Opens the story list over three small lessons and checks its tags, filtering and activity
 * buttons. SetUp supplies the lesson JSON, builds the scene and steps frames until tags exist, so
 * a test begins with a filled list. Tests then invoke tag clicks and read the result back through
 * Shown, Selected and Unselected. The list object belongs to the scene and the fixture merely
 * points at it.
 */
#include "tests/learning/LearningFixture.h"
#include "tests/support/LogCapture.h"

#include "stories/list/StoryItem.h"
#include "stories/list/StoryListScene.h"
#include "stories/list/StoryManager.h"
#include "stories/list/StoryTagButton.h"

#include "foundation/utility/ColorExtensions.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/Object.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Two lessons named "Pets" around one named "Colours"; only the first
// activity has an icon.
constexpr const char* kStories = R"([
 {"_id":"s0","name":"Pets","activities":[
   {"_id":"cat","title":"Read: cat","icon":"${origin}/pictures/cat.png","game_data":[{"game_type":"TAP_STORY"}]},
   {"_id":"dog","title":"Watch: dog","game_data":[{"game_type":"VIDEO"}]}]},
 {"_id":"s1","name":"Colours","activities":[
   {"_id":"red","title":"Read: red","game_data":[{"game_type":"TAP_STORY"}]}]},
 {"_id":"s2","name":"Pets","activities":[
   {"_id":"bird","title":"Read: bird","game_data":[{"game_type":"TAP_STORY"}]}]}
])";

// The scene "ShortStoryGames" over the story lessons above, opened once its
// tags are made.
class StoryListTest : public learning_testing::LearningFixture {
protected:
    // The lessons must be in place before Build, and the list fills over later frames, hence the
    // wait for the first tag. A timeout fails here, before a test can use a null list.
    void SetUp() override {
        // The icon address gets the loopback server's own origin, so the request for cat.png lands
        // where the test can see it.
        storyGames = engine::Replace(kStories, "${origin}", server.BaseUrl());
        StoryListScene::Build(engine::Scene{});
        ASSERT_TRUE(Await([] {
            auto* list = engine::Object::FindObjectOfType<StoryGameManager>();
            return list && !list->buttonTagList.empty();
        }));
        list = engine::Object::FindObjectOfType<StoryGameManager>();
    }

    // The titles of the activity buttons shown, in list order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> titles;
        // Items hidden by a tag stay in the container, so the search takes in inactive ones and
        // activeSelf decides what counts as shown.
        for (StoryItem* item : list->itemContener->GetComponentsInChildren<StoryItem>(true))
            if (item->gameObject()->activeSelf()) titles.push_back(item->text->text());
        return titles;
    }
    StoryTagButton& Tag(const std::string& name) const {
        for (const auto& tag : list->buttonTagList)
            if (tag->TagName() == name) return *tag;
        // A missing tag ends the test with its name as the message instead of handing back a
        // reference to nothing.
        throw std::out_of_range(name);
    }
    // Background and label colour must both match. Unselected has its own colour pair, so a
    // half-updated tag satisfies neither check.
    static bool Selected(const StoryTagButton& tag) {
        return tag.tagBtn->image()->color() == ColorExtensions::HexToColor("6161F7") &&
               tag.tag_txt->color() == ColorExtensions::HexToColor("FFFFFF");
    }
    static bool Unselected(const StoryTagButton& tag) {
        return tag.tagBtn->image()->color() == ColorExtensions::HexToColor("E6E7E8") &&
               tag.tag_txt->color() == ColorExtensions::HexToColor("808080");
    }

    // Constructed with the fixture, before SetUp runs, so it also holds the lines logged while the
    // scene opens.
    testing_support::LogCapture log;
    StoryGameManager* list = nullptr;
};

TEST_F(StoryListTest, LessonsOfOneNameShareATagAndEachTagShowsItsActivities) {
    std::vector<std::string> tags;
    for (const auto& tag : list->buttonTagList) tags.push_back(tag->gameObject()->name());
    // Lessons 0 and 2 are both "Pets" and share one tag, placed where the name first appears,
    // after "All".
    EXPECT_EQ(tags, (std::vector<std::string>{"All", "Pets", "Colours"}));
    EXPECT_EQ(Tag("Pets").tag_txt->text(), "Pets");
    EXPECT_TRUE(Selected(Tag("All")));
    const std::vector<std::string> every{"Read: cat", "Watch: dog", "Read: red", "Read: bird"};
    EXPECT_EQ(Shown(), every);

    Tag("Pets").tagBtn->onClick().Invoke();
    // The titles come from lessons 0 and 2, in lesson order, with "Read: red" between them hidden.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Read: cat", "Watch: dog", "Read: bird"}));
    EXPECT_TRUE(Selected(Tag("Pets")));
    EXPECT_TRUE(Unselected(Tag("All")) && Unselected(Tag("Colours")));

    // Going straight from one tag to another shows that the earlier tag loses its selected colours
    // without a detour through "All".
    Tag("Colours").tagBtn->onClick().Invoke();
    EXPECT_EQ(Shown(), std::vector<std::string>{"Read: red"});
    EXPECT_TRUE(Unselected(Tag("Pets")));

    Tag("All").tagBtn->onClick().Invoke();
    EXPECT_EQ(Shown(), every);
    EXPECT_TRUE(Selected(Tag("All")));

    // The list is made once.
    list->InitStory();
    // The lessons hold 2 + 1 + 1 activities; a second InitStory that added its buttons again would
    // leave more than 4.
    EXPECT_EQ(list->itemContener->childCount(), 4);
    EXPECT_TRUE(log.Contains("[StoryList] tags: All, Pets, Colours"));
}

// Each button starts its activity at (story unit, lesson, activity); an
// activity without an icon keeps the template's picture, one with an icon
// asks for it.
TEST_F(StoryListTest, ButtonsKnowTheirActivityAndKeepTheTemplatePictureWithoutAnIcon) {
    const std::vector<StoryItem*> items = list->itemContener->GetComponentsInChildren<StoryItem>(true);
    // Stops the test on a wrong count, since the lines below index up to items[3].
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[3]->tagGroup, "Pets");
    EXPECT_EQ(items[3]->unitIndex, 0);
    // "Read: bird" is in the third lesson, so its index is 2: it counts through the whole lesson
    // list, not within the two "Pets" lessons.
    EXPECT_EQ(items[3]->lessonIndex, 2);
    EXPECT_EQ(items[3]->activityIndex, 0);
    EXPECT_EQ(items[1]->activityIndex, 1);
    EXPECT_EQ(items[1]->iconImg->sprite(), engine::Resources::Load<engine::Sprite>("UI/Icons/book"));
    EXPECT_TRUE(items[1]->playImage->enabled()) << "no video to download";
    // The icon request goes out while frames run, so it is awaited rather than expected at once.
    ASSERT_TRUE(Await([&] { return !On("/pictures/cat.png").empty(); }));

    // The click turns the button off immediately; no frame is stepped before the check.
    items[2]->OnBlockClick();
    EXPECT_FALSE(items[2]->m_btn->interactable());
}

} // namespace
