#include "tests/games/runner/snap/SnapFixture.h"

#include "games/runner/snap/SnapGameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace {

using snap_testing::SnapFixture;

class SnapGameTest : public SnapFixture {
protected:
    void CatThenDog(const std::string& extra = "") {
        PlaySet(Round("cat", {"dog", "bird", "apple"}, "It is a cat.") + "," +
                    Round("dog", {"cat", "bird", "bread", "milk"}),
                extra);
    }
    // The piece that the reel holds at its right position.
    static std::string RightPiece(int reel) {
        return Pieces(reel).at(static_cast<std::size_t>(Manager().correctIndex.at(static_cast<std::size_t>(reel))));
    }
    void FinishRound() {
        for (int reel = 0; reel < 3; ++reel) {
            WalkToRight(reel);
            if (HasFatalFailure()) return;
        }
    }
    static int Popups() {
        return engine::GameObject::FindWithTag(SnapGame::GameManager::kPopupTag)->transform()->childCount();
    }
};

// The round's pictures in, the reels hold three pieces each, the round's own third at 1 or 2 of
// each, named after their thirds; the example shows the whole picture and one mascot popup
// stands in the place tagged "Popup".
TEST_F(SnapGameTest, ThreeOtherPicturesGiveReelsOfThreeWithTheRightThirdAtOneOrTwo) {
    CatThenDog();
    AwaitExample();
    SnapGame::GameManager& manager = Manager();
    EXPECT_EQ(manager.listSpriteIncorrect.size(), 3u);
    EXPECT_EQ(manager.exampleSpriteCorrect->sprite(), manager.mSpriteCorrect);
    EXPECT_EQ(manager.activeObject.size(), 9u);
    for (int reel = 0; reel < 3; ++reel) {
        EXPECT_EQ(Pieces(reel).size(), 3u);
        EXPECT_EQ(Reel(reel).Content()->childCount(), 3);
        EXPECT_GE(manager.correctIndex[reel], 1);
        EXPECT_LE(manager.correctIndex[reel], 2);
        EXPECT_EQ(RightPiece(reel), "Image " + Media("cat.png") + "_" + std::to_string(reel));
        EXPECT_EQ(Reel(reel).SnapingIndex(), 0);
    }
    EXPECT_EQ(Popups(), 1);
    EXPECT_EQ(manager.currentPopup->transform()->parent()->gameObject()->tag(), SnapGame::GameManager::kPopupTag);
    EXPECT_FALSE(DialogUp());
}

// Play spins every reel to piece 0 and unblocks them; the hint shows after the first spin and
// goes when the child lets go of a reel; a reel left on a wrong piece stays free.
TEST_F(SnapGameTest, PlaySpinsTheReelsToPieceZeroAndTheHintGoesOnLettingGo) {
    CatThenDog();
    StartPlay();
    SnapGame::GameManager& manager = Manager();
    for (int reel = 0; reel < 3; ++reel) EXPECT_EQ(Reel(reel).SnapingIndex(), 0) << reel;
    // Only the bottom reel clicks as its pieces pass.
    EXPECT_FALSE(Reel(0).OnLoopSnaping);
    EXPECT_FALSE(Reel(1).OnLoopSnaping);
    EXPECT_TRUE(Reel(2).OnLoopSnaping);
    EXPECT_TRUE(manager.tutorial->activeSelf());
    EXPECT_TRUE(manager.isFirstSnap);
    EXPECT_EQ(manager.isCorects, (std::array<bool, 3>{false, false, false}));

    const int32_t right = manager.correctIndex[1];
    DragReel(1, right == 1 ? 2 : 1);
    EXPECT_FALSE(manager.tutorial->activeSelf());
    EXPECT_NE(Reel(1).SnapingIndex(), right);
    EXPECT_FALSE(manager.isCorects[1]);
    EXPECT_TRUE(Reel(1).scrollRect->horizontal());
}

// A reel resting on its right third locks: a drag moves it no more, and the round goes on
// until the other two are right too.
TEST_F(SnapGameTest, AReelOnItsRightThirdLocksAndRefusesDrags) {
    CatThenDog();
    StartPlay();
    WalkToRight(2);
    SnapGame::GameManager& manager = Manager();
    ASSERT_TRUE(manager.isCorects[2]);
    EXPECT_FALSE(Reel(2).scrollRect->horizontal());
    const std::vector<std::string> pieces = Pieces(2);
    DragReel(2, 1);
    EXPECT_EQ(Reel(2).SnapingIndex(), manager.correctIndex[2]);
    EXPECT_TRUE(manager.isCorects[2]);
    EXPECT_EQ(Pieces(2), pieces);
    EXPECT_FALSE(manager.isAllCorrect);
    EXPECT_EQ(manager.roundIndex, 0);
}

// All three right finish the round once: the block panel takes the screen, the reels scroll
// again, the sentence is said and the between-rounds popup and the mascot's cheer follow; the
// next round releases the last one's pieces and builds reels of four, four and three; its end
// is the game's: the end cover, then the next activity once.
TEST_F(SnapGameTest, TwoRoundsPlayToTheEndWithTheBetweenRoundsPopupOnce) {
    testing_support::LogCapture logs;
    CatThenDog();
    StartPlay();
    FinishRound();
    SnapGame::GameManager& manager = Manager();
    EXPECT_TRUE(manager.isAllCorrect);
    EXPECT_EQ(manager.roundIndex, 1);
    EXPECT_TRUE(manager.blockPanel->activeSelf());
    for (int reel = 0; reel < 3; ++reel) EXPECT_TRUE(Reel(reel).scrollRect->horizontal());
    EXPECT_TRUE(logs.Contains("[TTS] Speak 'It is a cat.'"));
    ASSERT_TRUE(Await([&] { return manager.nextRoundPopup->activeSelf(); }));
    Step();
    auto* cheer = manager.currentPopup->GetComponent<engine::Animator>();
    EXPECT_TRUE(cheer->GetCurrentAnimatorStateInfo(0).IsName("Show"));
    std::vector<engine::Ref<engine::GameObject>> firstPieces = manager.activeObject;

    Tap(*manager.nextRoundButton->gameObject());
    EXPECT_FALSE(manager.nextRoundPopup->activeSelf());
    EXPECT_FALSE(manager.blockPanel->activeSelf());
    ASSERT_TRUE(Await([&] { return manager.Built() && manager.headExImage->activeSelf(); }));
    for (const auto& piece : firstPieces) EXPECT_FALSE(piece);
    std::multiset<std::size_t> sizes;
    for (int reel = 0; reel < 3; ++reel) {
        sizes.insert(Pieces(reel).size());
        EXPECT_EQ(static_cast<std::size_t>(Reel(reel).Content()->childCount()), Pieces(reel).size());
        EXPECT_EQ(RightPiece(reel), "Image " + Media("dog.png") + "_" + std::to_string(reel));
    }
    EXPECT_EQ(sizes, (std::multiset<std::size_t>{3, 4, 4}));
    EXPECT_EQ(Popups(), 1);
    EXPECT_FALSE(manager.tutorial->activeSelf());

    SpinAway();
    EXPECT_FALSE(manager.tutorial->activeSelf()) << "the hint shows after the game's first spin only";
    FinishRound();
    EXPECT_EQ(manager.roundIndex, 2);
    ASSERT_TRUE(Await([&] { return manager.alphaEndgame->activeSelf(); }));
    EXPECT_FALSE(manager.nextRoundPopup->activeSelf());
    ASSERT_TRUE(Await([&] { return ended > 0; }));
    Wait(3.0f);
    EXPECT_EQ(ended, 1);
}

// A game of one round goes from its finished round to the end: no between-rounds popup. Its
// sentence, though empty, is still said before the end.
TEST_F(SnapGameTest, AOneRoundGameGoesStraightToTheEnd) {
    testing_support::LogCapture logs;
    PlaySet(Round("cat", {"dog", "bird", "apple"}, ""));
    StartPlay();
    FinishRound();
    SnapGame::GameManager& manager = Manager();
    EXPECT_TRUE(logs.Contains("[TTS] Speak ''"));
    ASSERT_TRUE(Await([&] { return ended > 0; }));
    EXPECT_TRUE(manager.alphaEndgame->activeSelf());
    EXPECT_FALSE(manager.nextRoundPopup->activeSelf());
    EXPECT_EQ(ended, 1);
}

// An introduction sound that arrives after the first round was built builds nothing again: the
// same pieces and the one popup stay, and the reels are not reshuffled.
TEST_F(SnapGameTest, ALateIntroductionSoundRebuildsNothing) {
    // The server's thread holds the sound back: the gate is shared with it, so that it
    // outlives the test, and it opens whichever way the test ends.
    struct Gate {
        std::mutex lock;
        std::condition_variable released;
        bool release = false;
        void Open() {
            {
                std::lock_guard held(lock);
                release = true;
            }
            released.notify_all();
        }
    };
    const auto gate = std::make_shared<Gate>();
    const std::unique_ptr<Gate, void (*)(Gate*)> opened(gate.get(), [](Gate* g) { g->Open(); });
    routes["GET /intro/late.wav"] = [gate](const testing_support::RecordedRequest&) {
        std::unique_lock held(gate->lock);
        gate->released.wait(held, [&] { return gate->release; });
        testing_support::Reply reply(200, Wav());
        reply.contentType = "audio/wav";
        return reply;
    };
    PlaySet(Round("cat", {"dog", "bird", "apple"}), R"(,"music_intro_uri":")" + server.BaseUrl() + "/intro/late.wav\"");
    AwaitExample();
    SnapGame::GameManager& manager = Manager();
    const std::vector<engine::Ref<engine::GameObject>> pieces = manager.activeObject;
    const std::vector<std::string> order = Pieces(0);
    const engine::Ref<engine::GameObject> popup = manager.currentPopup;
    EXPECT_FALSE(manager.IsFirstRound);
    gate->Open();
    ASSERT_TRUE(Await([&] { return manager.intro_voice != nullptr; }));
    Step(3);
    EXPECT_EQ(manager.activeObject, pieces);
    for (const auto& piece : pieces) EXPECT_TRUE(piece);
    EXPECT_EQ(Pieces(0), order);
    EXPECT_EQ(manager.currentPopup, popup);
    EXPECT_EQ(Popups(), 1);
    EXPECT_FALSE(manager.alphaTntroPanel->activeSelf());
}

struct SnapBadSet {
    const char* name;
    std::string set; // "$" stands for the address of the server's pictures
    std::string message;
    bool faulty = false; // the faulty-content dialog, not a round's own
};

class SnapBadContentTest : public SnapFixture, public testing::WithParamInterface<SnapBadSet> {};

// A set that is no snap set or has no rounds ends in the faulty-content dialog; a round without
// its picture, with fewer than three others, or whose picture does not come says so in its own
// dialog (the last said where there are two), whose OK leads home; no reel is built.
TEST_P(SnapBadContentTest, EndsInADialogThatLeadsHome) {
    const SnapBadSet& bad = GetParam();
    PlaySet("");
    std::string set = bad.set;
    for (std::size_t at = set.find('$'); at != std::string::npos; at = set.find('$', at)) set.replace(at, 1, Media(""));
    games["snap"] = set;
    StartGame<SnapGame::GameManager>();
    if (bad.faulty) ExpectFaultyContent(bad.message + "\n> Fix on Web Tools");
    else {
        ASSERT_TRUE(Await([] { return DialogUp(); }));
        Step(30);
        EXPECT_EQ(DialogText(), bad.message);
        TapOk();
        EXPECT_EQ(loaded, std::vector<std::string>{"newLearningPath"});
    }
    EXPECT_TRUE(Manager().activeObject.empty());
    EXPECT_FALSE(Manager().headExImage->activeSelf());
}

const std::string kThree = R"("incorrect_img_url":["$dog.png","$bird.png","$apple.png"])";
INSTANTIATE_TEST_SUITE_P(
    Sets, SnapBadContentTest,
    testing::Values(
        SnapBadSet{"NoRounds", R"({"snap":[]})", "The snap set has no rounds", true},
        SnapBadSet{"WrongType", R"({"snap":[{"correct_img_url":7}]})", "Game data is not a snap set", true},
        SnapBadSet{"RoundsNotAList", R"({"snap":{"title":"cat"}})", "Game data is not a snap set", true},
        SnapBadSet{"NoPicture", R"({"snap":[{)" + kThree + "}]}", "Please enter you picture."},
        SnapBadSet{"TwoOthers", R"({"snap":[{"correct_img_url":"$cat.png","incorrect_img_url":["$a.png","$b.png"]}]})",
                   "Please include at least 3 images."},
        SnapBadSet{"NothingAtAll", R"({"snap":[{"title":"cat"}]})", "Please include at least 3 images."},
        SnapBadSet{"MissingPicture", R"({"snap":[{"correct_img_url":"$missing-cat.png",)" + kThree + "}]}",
                   "Download Failed"},
        SnapBadSet{
            "MissingOther",
            R"({"snap":[{"correct_img_url":"$cat.png","incorrect_img_url":["$dog.png","$missing.png","$a.png"]}]})",
            "Download Failed"}),
    [](const testing::TestParamInfo<SnapBadSet>& info) { return std::string(info.param.name); });

} // namespace
