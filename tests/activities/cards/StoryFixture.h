#pragma once
#include "tests/activities/frame/FrameFixture.h"

#include "activities/cards/tapstory/TapStoryActivity.h"
#include "activities/cards/tapstory/TapStoryClickItem.h"
#include "activities/cards/tapstory/TapStoryManager.h"
#include "activities/cards/tapstory/TapStoryScene.h"

#include "engine/ui/GraphicRaycaster.h"

#include <string>

namespace cards_testing {

// The tap story ("TAP_STORY") played from a lesson of the learning path in the
// app's own scene "TapStory", against the loopback server.
class StoryFixture : public FrameFixture {
protected:
    StoryFixture() {
        gameType = "TAP_STORY";
        GameConfig::Instance()->configData.sceneConfig.insert_or_assign(
            "TAP_STORY", SceneConfig{"TAP_STORY", {"TapStory"}, TapStoryScene::kTapStoryTemplate});
    }

    static TapStory::TapStoryManager& Page() { return *TapStory::TapStoryManager::Instance(); }
    static TapStory::TapStoryClickItem& Item(std::size_t index) { return *Page().itemScriptList.at(index); }
    static bool Blocked() { return !Page().canvasGraphicRaycaster->enabled(); }

    // Starts the story and waits until its page takes taps.
    void StartStory() {
        StartGame<TapStoryActivity>();
        ASSERT_TRUE(Await([] { return TapStory::TapStoryManager::IsLive() && Page().isClickAble; }));
    }
    void TapItem(std::size_t index) { Tap(*Item(index).click_obj); }

    // One state of an item: whether it takes taps, its picture and sound (names under
    // /media/, empty for none), its sound_end_delay, next_index and further fields.
    std::string State(bool click, const std::string& picture, const std::string& sound = "",
                      const std::string& delay = "", int next = -1, const std::string& extra = "") const {
        return R"({"is_click":)" + std::string(click ? "true" : "false") + R"(,"image_uri":")" +
               (picture.empty() ? std::string() : Media(picture)) + R"(","sound_uri":")" +
               (sound.empty() ? std::string() : Media(sound)) + R"(","sound_end_delay":")" + delay +
               R"(","next_index":)" + std::to_string(next) + extra + "}";
    }
    // The rectangle of a state on the page, from its left edge, 20 % wide.
    static std::string At(int startX) {
        return R"(,"image_start_x":")" + std::to_string(startX) + R"(","image_start_y":"20","image_end_x":")" +
               std::to_string(startX + 20) + R"(","image_end_y":"50")";
    }
    static std::string StoryItem(const std::string& states) {
        return R"({"name":"item","image_data":[)" + states + "]}";
    }
    static std::string Group(const std::string& items) { return R"({"image_group":[)" + items + "]}"; }
    // A story set of the groups (a JSON list without brackets) and further fields.
    std::string Story(const std::string& id, const std::string& groups, const std::string& extra = "") const {
        return R"({"_id":")" + id + R"(","background_uri":")" + Media("page.png") + R"(","image_set":[)" + groups +
               R"(],"learned_words":[{"word":")" + id + R"("}],"reward":[{"name":"jewel","amount":1}])" + extra + "}";
    }
    // An item that can be tapped once, then not.
    std::string OnceItem(int startX) const {
        return StoryItem(State(true, "cat.png", "cat.wav", "", -1, At(startX)) + "," + State(false, "star.png"));
    }

    // Counts the story's completions.
    void CountFinishes() {
        Page().OnGameFinish.Add([this] { ++finishes; });
    }

    int finishes = 0;
};

} // namespace cards_testing
