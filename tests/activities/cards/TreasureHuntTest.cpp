#include "tests/activities/cards/TreasureFixture.h"

#include "learning/DailyLessonDataManager.h"

#include "foundation/ui/ScrollRectSnap.h"

#include "engine/app/Screen.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using cards_testing::kSoundSeconds;
using cards_testing::TreasureFixture;

// A find plays out in the bounce (0.4 s), then for a plain found picture a 0.6 s
// wait, then the settling (0.4 s); a few frames pass between the steps.
constexpr float kBounce = 0.4f;
constexpr float kPlainWait = 0.6f;
constexpr float kSettle = 0.4f;
constexpr float kSlack = 0.1f;

class TreasureHuntTest : public TreasureFixture {};

// The hint panel's scale on each screen, outside and inside a live class.
TEST(TreasureHintScale, FollowsTheScreenAndTheNumberOfPictures) {
    struct Case {
        int width, height;
        std::size_t pictures;
        bool live;
        float scale;
    };
    for (const Case& c : std::vector<Case>{{2400, 1080, 2, false, 0.9f},
                                           {1920, 1080, 2, false, 0.8889f},
                                           {1600, 1000, 2, false, 1.0f},
                                           {1024, 768, 2, false, 1.0f},
                                           {2160, 1080, 2, false, 0.75f},
                                           {2400, 1080, 5, false, 0.72f},
                                           {1920, 1080, 5, false, 0.7111f},
                                           {1600, 1000, 4, false, 1.0f},
                                           {1600, 1000, 5, false, 0.8f},
                                           {1600, 1000, 4, true, 0.7f},
                                           {1600, 1000, 5, true, 0.6f}}) {
        const engine::Vector3 scale = TreasureHunterManager::HintScale(c.width, c.height, c.pictures, c.live);
        EXPECT_NEAR(scale.x, c.scale, 1e-3f) << c.width << "x" << c.height << " with " << c.pictures;
        EXPECT_NEAR(scale.y, c.scale, 1e-3f);
        EXPECT_EQ(scale.z, 1.0f);
    }
}

// A card without a holder picture between two treasures is skipped: two treasures
// and two hints, hint, line, hint with no line after the decoration that ends the
// list, and the counters at 2. Finding both ends the lesson's game once.
TEST_F(TreasureHuntTest, ASkippedCardCountsNothingAndTheLastFindEndsTheGame) {
    OneGame(R"("s1")");
    games["g1"] =
        Game(Set("s1",
                 Card("a", true) + "," + R"({"_id":"gone","clickable":true})" + "," + Card("b", true) + "," +
                     Card("deco", false),
                 Place(10) + "," + Place(30) + "," + Place(50) + "," + Place(70), R"(,"theme_color":"30A050")"));
    StartAndPlay();
    EXPECT_EQ(Manager().treasureList.size(), 3u) << "two treasures and the decoration";
    EXPECT_EQ(HintPanel(),
              (std::vector<std::string>{"TreasureHint(Clone)", "PictureLine(Clone)", "TreasureHint(Clone)"}));
    EXPECT_EQ(Manager().hintCount, 2);
    Wait(0.6f);
    EXPECT_EQ(Manager().hintCounts[0]->text(), "2");
    EXPECT_EQ(Manager().hintCounts[1]->text(), "2");
    EXPECT_EQ(Manager().themeObj[0]->color(), (engine::Color{0x30 / 255.0f, 0xA0 / 255.0f, 0x50 / 255.0f, 1.0f}));
    ASSERT_EQ(DailyLessonDataManager::Instance()->learnedWordList.size(), 1u);

    TapTreasure("a");
    Wait(kBounce + kPlainWait + kSettle + 1.0f + 1.0f + kSlack);
    EXPECT_EQ(Manager().hintCounts[0]->text(), "1");
    EXPECT_EQ(Manager().hintCounts[1]->text(), "2");
    TapTreasure("b");
    ASSERT_TRUE(Await([this] { return ended == 1; }));
    Wait(5.0f);
    EXPECT_EQ(ended, 1);
}

// A found picture tapped again while it is still shown replays its own sound and
// never counts twice; a decoration over a treasure lets the tap reach it.
TEST_F(TreasureHuntTest, ATapAgainReplaysTheFoundSoundAndADecorationLetsTapsThrough) {
    OneGame(R"("s1")");
    // The decoration covers the same rectangle as treasure a and lies above it.
    games["g1"] = Game(Set("s1", Card("a", true) + "," + Card("b", true) + "," + Card("deco", false),
                           Place(10) + "," + Place(40) + "," + Place(10)));
    StartAndPlay();
    TapTreasure("deco"); // the decoration's centre: the tap finds treasure a under it
    EXPECT_FALSE(TreasureOf("a").tabAble);
    Wait(kBounce + kPlainWait + kSettle + kSlack);
    ASSERT_TRUE(Await([this] { return TreasureOf("a").secondAudio != nullptr; }, 20));
    ASSERT_TRUE(TreasureOf("a").gameObject()->activeSelf());
    TapTreasure("a");
    EXPECT_TRUE(TreasureOf("a").isSpeak) << "the found sound replays";
    TapTreasure("a");
    Wait(kSoundSeconds + kSlack);
    EXPECT_FALSE(TreasureOf("a").isSpeak);
    Wait(1.0f);
    EXPECT_FALSE(TreasureOf("a").gameObject()->activeSelf());
    EXPECT_EQ(Manager().hintCount, 1) << "counted once";
    EXPECT_EQ(ended, 0);
}

// After 10 s without a find the finger points at the first unfound treasure in
// card order; a find hides it, and the 10 s start again once the find has played out.
TEST_F(TreasureHuntTest, TheIdleFingerPointsAtTheNextTreasureAndRestartsAfterAFind) {
    OneGame(R"("s1")");
    games["g1"] = Game(Set("s1", Card("deco", false) + "," + Card("a", true) + "," + Card("b", true),
                           Place(70) + "," + Place(10) + "," + Place(40)));
    StartAndPlay();
    Wait(9.9f - Manager().fingerTimer); // the idle time since play began
    EXPECT_FALSE(Manager().fingerObj);
    Wait(0.2f);
    ASSERT_TRUE(Manager().fingerObj);
    EXPECT_EQ(Manager().finger_position->position(), TreasureOf("a").transform()->position());
    TapTreasure("a");
    EXPECT_FALSE(Manager().fingerObj->activeSelf()) << "a tap hides the finger";
    Wait(kBounce + kPlainWait + kSettle + kSlack);
    EXPECT_FALSE(Manager().fingerObj) << "the end of the find removes it";
    Wait(9.7f);
    EXPECT_FALSE(Manager().fingerObj);
    Wait(0.3f);
    ASSERT_TRUE(Manager().fingerObj);
    EXPECT_EQ(Manager().finger_position->position(), TreasureOf("b").transform()->position());
}

// A sprite-sheet found picture plays its frames, settles to image_colour_size and
// disappears 1.5 s after settling; a plain one 1 s after settling.
struct Disappearance {
    friend void PrintTo(const Disappearance& d, std::ostream* out) { *out << (d.sheet ? "sprite sheet" : "plain"); }
    bool sheet;
    float wait;    // from the tap until it has settled
    float visible; // from settling until it disappears
};

class TreasureDisappearanceTest : public TreasureFixture, public ::testing::WithParamInterface<Disappearance> {};

TEST_P(TreasureDisappearanceTest, TheFoundPictureSettlesAndDisappearsOnTime) {
    const Disappearance& c = GetParam();
    OneGame(R"("s1")");
    const std::string sheet = c.sheet ? R"(,"is_sprite_sheet":true,"sprite_sheet_data":{"column":2,"row":1,)"
                                        R"("frame_ms":100,"loop_count":-1})"
                                      : "";
    games["g1"] = Game(Set("s1", Card("a", true, R"(,"image_colour_size":"1.3")" + sheet) + "," + Card("b", true),
                           Place(10) + "," + Place(40)));
    StartAndPlay();
    Treasure& a = TreasureOf("a");
    ASSERT_TRUE(Await([&] { return a.secondImg.size() == (c.sheet ? 2u : 1u); }));
    TapTreasure("a");
    Wait(c.wait + kSlack);
    EXPECT_NEAR(a.transform()->localScale().x, 1.3f, 1e-3f);
    EXPECT_NE(std::find(a.secondImg.begin(), a.secondImg.end(), a.treasureImage->sprite()), a.secondImg.end());
    Wait(c.visible - 2.0f * kSlack);
    EXPECT_TRUE(a.gameObject()->activeSelf());
    Wait(2.0f * kSlack);
    EXPECT_FALSE(a.gameObject()->activeSelf());
    EXPECT_TRUE(a.clicked);
}

INSTANTIATE_TEST_SUITE_P(FoundPictures, TreasureDisappearanceTest,
                         ::testing::Values(Disappearance{true, kBounce + kSettle, 1.5f},
                                           Disappearance{false, kBounce + kPlainWait + kSettle, 1.0f}));

// With two pages, finding every treasure of page 0 while page 1 still hides one
// sets the swipe prompt as long as page 0 shows.
TEST_F(TreasureHuntTest, AClearedPageSetsTheSwipePrompt) {
    OneGame(R"("s1")");
    games["g1"] =
        Game(Set("s1", Card("a", true) + "," + Card("b", true, R"(,"bg_image_index":1)"), Place(10) + "," + Place(40),
                 R"(,"is_muti_background_img":true,"background_multi_uri":[")" + Media("p0.png") + R"(",")" +
                     Media("p1.png") + R"("])"));
    StartAndPlay();
    ASSERT_EQ(Manager().activeObj.size(), 2u);
    EXPECT_EQ(TreasureOf("b").transform()->parent()->gameObject()->name(), "1");
    EXPECT_TRUE(Manager().bgSnap->scrollRect()->horizontal()) << "pages scroll once play begins";
    engine::Animator& prompt = *Manager().fingerAnim;
    TapTreasure("a");
    Wait(kBounce + kPlainWait + kSettle + 0.5f);
    EXPECT_TRUE(prompt.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    ASSERT_TRUE(Await([] { return TreasureOf("a").clicked; }, 100));
    EXPECT_TRUE(Await([&] { return prompt.GetCurrentAnimatorStateInfo(0).IsName("ShowFingerTab"); }, 3));
    // It waves again and again while page 0 shows.
    Wait(2.0f);
    EXPECT_TRUE(Await([&] { return prompt.GetCurrentAnimatorStateInfo(0).IsName("ShowFingerTab"); }, 3));
}

// The sets are kept in sub_id_list order and the last one is played; every listed
// set's words are recorded, an unlisted one's not.
TEST_F(TreasureHuntTest, TheLastListedSetIsPlayed) {
    OneGame(R"("a","b","c")");
    games["g1"] = Game(Set("c", Card("c1", true), Place(10)) + "," + Set("x", Card("x1", true), Place(10)) + "," +
                       Set("b", Card("b1", true), Place(10)) + "," + Set("a", Card("a1", true), Place(10)));
    StartAndPlay();
    EXPECT_EQ(Manager().treasureHunterJsonList._id, "c");
    std::vector<std::string> words;
    for (const auto& word : DailyLessonDataManager::Instance()->learnedWordList) words.push_back(word.word);
    EXPECT_EQ(words, std::vector<std::string>{"a"}) << "lists replaced in the order of the answer";
}

} // namespace
