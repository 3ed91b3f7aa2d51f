#include "tests/speechscreens/lab/LabFixture.h"

#include "speechscreens/lab/SpLLibraryItemElement.h"

#include "backend/net/VorlexNetworkManager.h"

#include <gtest/gtest.h>

namespace {

using lab_testing::LabFixture;
using SpeechLabAddOn::SpLLibraryItemElement;

class LabLibraryTest : public LabFixture {
protected:
    LabLibraryTest() {
        // Long recordings: no answer is awaited (behind its cover) while the library is used.
        const std::string slow = R"(,"mic_duration":"30")";
        tagWords["easy"] = "[" + Word("cat", {}, slow) + "]";
        tagWords["colours"] =
            "[" + Word("red", {}, slow) + "," + Word("blue", {}, slow) + "," + Word("green", {}, slow) + "]";
        tags = "[" + Tag("colours", 8, Media("red.png"), false) + "," + Tag("easy", -1, "", false) + "," +
               Tag("secret", 3, "", true) + "]";
        VorlexNetworkManager::checkErrorHandler = [this](const std::string&) { ++failures; };
    }
    ~LabLibraryTest() override { VorlexNetworkManager::checkErrorHandler = nullptr; }

    static std::string Tag(const std::string& name, int count, const std::string& cover, bool hidden) {
        return R"({"_id":"t-)" + name + R"(","tag_name":")" + name + R"(","play_count":)" + std::to_string(count) +
               R"(,"cover_image":")" + cover + R"(","display_name":"Tag )" + name + R"(","is_hide":)" +
               (hidden ? "true" : "false") + "}";
    }
    // Opens the library and waits until it has slid in and takes touches.
    void OpenLibrary() {
        Tap(*engine::GameObject::Find("LibraryButton"));
        Wait(1.2f);
    }
    // Closes the library and waits until its slide no longer blocks touches.
    void CloseLibrary() {
        Lab().HideLibrary();
        Wait(0.7f);
    }
    static std::vector<SpLLibraryItemElement*> Tiles() {
        std::vector<SpLLibraryItemElement*> tiles;
        for (auto& tile : Lab().library->gridController->ActiveElements)
            if (tile && tile->gameObject()->activeInHierarchy()) tiles.push_back(tile.get());
        return tiles;
    }
    // Waits until the set of a tag has been asked for `count` times in all.
    bool AwaitTagRequests(std::size_t count) {
        return Await([this, count] { return RequestsOf("/api/dicphonic/tags").size() >= count; });
    }

    int failures = 0;
};

// The tags are fetched once however often the library opens, the hidden one left out;
// a tile shows its caption and cover.
TEST_F(LabLibraryTest, TheTagsAreFetchedOnceAndTheHiddenOneIsLeftOut) {
    OpenAndAwaitMic();
    OpenLibrary();
    ASSERT_TRUE(Await([] { return Tiles().size() == 2; }));
    EXPECT_EQ(Tiles()[0]->text->text(), "Tag colours");
    EXPECT_EQ(Tiles()[1]->text->text(), "Tag easy");
    ASSERT_TRUE(Await([] { return Tiles()[0]->img->texture() != nullptr; }));
    EXPECT_EQ(Tiles()[1]->img->texture(), nullptr) << "no cover: the template's picture";
    Tap(*engine::GameObject::Find("CloseLibrary"));
    EXPECT_FALSE(Lab().library->gameObject()->activeSelf());
    Wait(0.7f);
    OpenLibrary();
    Step(20);
    EXPECT_EQ(RequestsOf("/api/speedlabtags").size(), 1u);
    EXPECT_EQ(Tiles().size(), 2u);
}

// A failed fetch goes to the default failure handling and is asked again at the next opening.
TEST_F(LabLibraryTest, AFailedFetchIsAskedAgain) {
    OpenAndAwaitMic();
    tagsStatus = 500;
    OpenLibrary();
    ASSERT_TRUE(Await([this] { return failures == 1; }));
    EXPECT_FALSE(Lab().library->isInit);
    CloseLibrary();
    tagsStatus = 200;
    OpenLibrary();
    ASSERT_TRUE(Await([] { return Tiles().size() == 2; }));
    EXPECT_EQ(RequestsOf("/api/speedlabtags").size(), 2u);
}

// A recycled tile shows its new tag's caption and cover, and without a cover the
// template's picture, never the previous tag's.
TEST_F(LabLibraryTest, ARecycledTileKeepsNoOldCover) {
    OpenAndAwaitMic();
    OpenLibrary();
    ASSERT_TRUE(Await([] { return Tiles().size() == 2 && Tiles()[0]->img->texture() != nullptr; }));
    SpLLibraryItemElement& tile = *Tiles()[0];
    SpeechLab_Tag plain;
    plain.tag_name = "food";
    plain.display_name = "Food";
    tile.Data(plain);
    EXPECT_EQ(tile.text->text(), "Food");
    EXPECT_EQ(tile.img->texture(), nullptr);
    Step(20);
    EXPECT_EQ(tile.img->texture(), nullptr);
}

// A tag with play_count 8 asks for 8 of its words and closes the library; one with -1 asks
// for the configured count; a tag holding "&" and blanks cannot change the request.
TEST_F(LabLibraryTest, PickingATagAsksForItsCount) {
    // A tag holding "&" and blanks is sent as one value.
    tags.insert(tags.size() - 1, "," + Tag("fun & games", 3, "", false));
    tagWords["fun & games"] = "[" + Word("milk", {}, R"(,"mic_duration":"30")") + "]";
    OpenAndAwaitMic();
    struct Pick {
        std::size_t tile;
        std::string tag, amount;
        std::size_t words; // the set the tag's answer holds
    };
    const Pick picks[] = {{0, "colours", "8", 3}, {1, "easy", "5", 1}, {2, "fun & games", "3", 1}};
    std::size_t asked = RequestsOf("/api/dicphonic/tags").size();
    for (const Pick& pick : picks) {
        OpenLibrary();
        ASSERT_TRUE(Await([] { return Tiles().size() == 3; }));
        Tap(*Tiles()[pick.tile]->gameObject());
        ASSERT_TRUE(AwaitTagRequests(++asked));
        const auto request = RequestsOf("/api/dicphonic/tags").back();
        EXPECT_EQ(request.Query("tags"), pick.tag);
        EXPECT_EQ(request.Query("amount"), pick.amount);
        EXPECT_EQ(request.query.size(), 2u);
        EXPECT_FALSE(Lab().library->gameObject()->activeSelf());
        // The tag's set is played: its words are in and nothing covers the round any more.
        ASSERT_TRUE(Await([&pick] {
            const LoadingPanel* loading = LoadingPanel::Instance();
            return Lab().phonicList.size() == pick.words && !loading->target->activeSelf();
        }));
        Wait(0.7f);
    }
}

// A tag picked while the microphone is up starts its set afresh: the answer to the old
// word's recording is dropped, not counted as the new set's first result.
TEST_F(LabLibraryTest, APickMidRoundDropsTheOldTry) {
    tagWords["easy"] = "[" + Word("cat") + "]";
    OpenAndAwaitMic();
    Lab().LoadDataByTag("colours", 8);
    const std::size_t tries = RequestsOf("/testregion/stt").size();
    ASSERT_TRUE(Await([this, tries] { return RequestsOf("/testregion/stt").size() > tries; }));
    Wait(3.0f);
    ASSERT_EQ(Lab().phonicList.size(), 3u);
    EXPECT_TRUE(Lab().speechWordResults.empty());
    EXPECT_NE(Result().rectTransform()->anchoredPosition().y, 0.0f) << "no result popup";
}

} // namespace
