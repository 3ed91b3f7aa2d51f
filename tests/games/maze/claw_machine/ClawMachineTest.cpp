// The claw machine opened as the playroom opens it, against the loopback server with the clock
// stepped: the dictionary words and their pictures, the count-down, the claw driven by the
// joystick stand-in and the drop button through the engine's input, the catches and the end.
#include "tests/activities/frame/FrameFixture.h"
#include "tests/speech/tts/LoopbackSynthesis.h"

#include "games/maze/claw_machine/ClawMachineActivity.h"
#include "games/maze/claw_machine/ClawMachineCoin.h"
#include "games/maze/claw_machine/ClawMachineController.h"
#include "games/maze/claw_machine/ClawMachineGameManager.h"
#include "games/maze/claw_machine/ClawMachineItem.h"
#include "games/maze/claw_machine/ClawMachineTimer.h"

#include "playroom/characters/CharacterDailyLife.h"
#include "playroom/world/Environment3DSeam.h"

#include "backend/storage/ChildrenGameData.h"
#include "backend/storage/LocalDataPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/text/Strings.h"
#include "backend/startup/GameConfig.h"
#include "engine/graphics/Camera.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/platform/FixedJoystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

using namespace ClawMachine;

class ClawMachineTest : public cards_testing::FrameFixture {
protected:
    ClawMachineTest() {
        routes["GET /api/dicphonic/tags"] = [this](const testing_support::RecordedRequest& request) {
            asked.push_back(request.Query("tags").value_or("") + " " + request.Query("amount").value_or(""));
            const std::string reply = replies.empty() ? "[]" : replies.front();
            if (!replies.empty()) replies.pop_front();
            return testing_support::Reply(200, reply);
        };
    }

    // A dictionary word with a picture named after it, or without one.
    std::string Word(const std::string& word, bool picture = true) const {
        return R"({"_id":")" + word + R"(","word":")" + word + R"(","img_uri":")" +
               (picture ? Media(word + ".png") : "") + R"("})";
    }
    // Words "w1" to "wN" (from `from`), as a JSON list.
    std::string Words(int count, int from = 1) const {
        std::string list;
        for (int i = from; i < from + count; ++i) list += (list.empty() ? "" : ",") + Word("w" + std::to_string(i));
        return "[" + list + "]";
    }

    // Opens the scene as the playroom does and waits until the words and pictures are in.
    void Open() {
        ClawMachineActivity::openedFromPlayroom = true;
        engine::SceneManager::LoadScene("ClawMachineGame");
        ASSERT_TRUE(Await([] {
            const auto* manager = engine::Object::FindObjectOfType<ClawMachineGameManager>();
            return manager && manager->isLoaded;
        }));
    }

    static bool InPlayroom() { return engine::SceneManager::GetActiveScene().name() == "ZereZore3V"; }
    static ClawMachineGameManager& Manager() { return *engine::Object::FindObjectOfType<ClawMachineGameManager>(); }
    static ClawMachineController& Claw() { return *engine::Object::FindObjectOfType<ClawMachineController>(); }
    static engine::RectTransform& Head() { return *Claw().tempClawDis; }

    // The tutorial button tapped and the introduction spoken: the timer runs.
    void StartPlay() {
        Tap(*Manager().tutorialButton->gameObject());
        ASSERT_TRUE(Await([] { return Manager().fingerObj->activeSelf(); }, 5000));
    }

    // A finger down at a screen point, moved to another and kept there until Release.
    void Hold(engine::Vector2 from, engine::Vector2 to) {
        Finger(from, engine::TouchPhase::Began);
        Finger(to, engine::TouchPhase::Moved);
        held_ = to;
    }
    void Release() { Finger(held_, engine::TouchPhase::Ended); }
    void Finger(engine::Vector2 at, engine::TouchPhase phase) {
        engine::Touch touch;
        touch.position = at;
        touch.phase = phase;
        engine::Input::SetTouches({touch});
        Step();
    }

    std::deque<std::string> replies;
    std::vector<std::string> asked;
    speech_testing::LoopbackSynthesis synthesis{0.5f};
    engine::Vector2 held_{};
};

TEST(ClawMachineRulesTest, TheTimerShowsSecondsWithinAMinuteAndTheFrameFitsNearlySquareScreens) {
    EXPECT_EQ(ClawMachineTimer::Shown(75), "15");
    EXPECT_EQ(ClawMachineTimer::Shown(61), "1");
    EXPECT_EQ(ClawMachineTimer::Shown(60), "60");
    EXPECT_EQ(ClawMachineTimer::Shown(59), "59");
    EXPECT_TRUE(ClawMachineGameManager::ShowsBlockImage(1.3f));
    EXPECT_TRUE(ClawMachineGameManager::ShowsBlockImage(1.39f));
    EXPECT_FALSE(ClawMachineGameManager::ShowsBlockImage(1.4f));
    EXPECT_FALSE(ClawMachineGameManager::ShowsBlockImage(1.29f));
}

TEST(ClawMachineRulesTest, APrizeIsCaughtWithin58Units) {
    EXPECT_TRUE(ClawMachineController::Catches({0.0f, 125.0f}, {58.0f, 125.0f}));
    EXPECT_TRUE(ClawMachineController::Catches({10.0f, 125.0f}, {10.0f, 67.0f}));
    EXPECT_FALSE(ClawMachineController::Catches({0.0f, 125.0f}, {58.01f, 125.0f}));
}

// Four words first ask for a second request, whose first six complete the ten; twelve words at
// once keep the first ten and ask nothing more.
TEST_F(ClawMachineTest, ShortWordListsAskASecondTimeAndLongOnesAreCutToTen) {
    replies = {Words(4), Words(8, 5)};
    Open();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(asked, (std::vector<std::string>{"easy 10", "easy 10"}));
    ASSERT_EQ(Manager().gameDict.word_data.size(), 10u);
    EXPECT_EQ(Manager().gameDict.word_data.back().word, "w10");
    EXPECT_EQ(Manager().wordDict.size(), 10u);
    EXPECT_EQ(Manager().scoreList.size(), 10u);
    for (int points : Manager().scoreList) {
        EXPECT_GE(points, 1);
        EXPECT_LE(points, 3);
    }
}

TEST_F(ClawMachineTest, TwelveWordsKeepTenWithoutASecondRequest) {
    replies = {Words(12)};
    Open();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(Manager().wordDict.size(), 10u);
}

// A word given twice keeps one picture and one point value; a word without a picture is left out
// of the prizes.
TEST_F(ClawMachineTest, ARepeatedWordIsOneEntryAndAWordWithoutPictureNone) {
    replies = {"[" + Word("cat") + "," + Word("cat") + "," + Word("dog", false) + "," + Word("bird") + "]", "[]"};
    Open();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Manager().wordDict.size(), 2u);
    EXPECT_EQ(Manager().wordDict[0].first, "cat");
    EXPECT_EQ(Manager().wordDict[1].first, "bird");
    EXPECT_EQ(Manager().scoreList.size(), 2u);
}

// The joystick held right moves the claw 5 units a physics step up to 500, where it stays.
TEST_F(ClawMachineTest, TheJoystickHeldRightStopsTheClawAt500) {
    replies = {Words(10)};
    Open();
    ASSERT_FALSE(HasFatalFailure());
    const std::optional<engine::Vector2> at = vorlex::CentreOnScreen(*Claw().variableJoystick->gameObject());
    ASSERT_TRUE(at);
    const engine::Vector2 centre = *at;
    Hold(centre, {centre.x + 200.0f, centre.y});
    Wait(0.5f);
    const float moved = Head().anchoredPosition().x;
    EXPECT_GT(moved, 0.0f);
    EXPECT_LT(moved, 500.0f);
    Wait(10.0f);
    EXPECT_EQ(Head().anchoredPosition().x, 500.0f);
    Release();
}

// A drop that catches nothing keeps the claw busy for 0.35 + 0.5 + 0.25 s.
TEST_F(ClawMachineTest, AMissKeepsTheClawBusyForOnePointOneSeconds) {
    replies = {Words(10)};
    Open();
    ASSERT_FALSE(HasFatalFailure());
    for (const auto& prize : Claw().itemList) prize->isParent = false;
    Tap(*Claw().startButton->gameObject());
    ASSERT_TRUE(Claw().isClick);
    Wait(1.05f);
    EXPECT_TRUE(Claw().isClick);
    Wait(0.1f);
    EXPECT_FALSE(Claw().isClick);
}

// Two prizes up under the claw are both caught in one drop, each reported with its points; the
// display closes once the word has been spoken.
TEST_F(ClawMachineTest, TwoPrizesUnderTheClawAreBothCaught) {
    replies = {Words(10)};
    Open();
    ASSERT_FALSE(HasFatalFailure());
    auto& first = *Claw().itemList[2];
    auto& second = *Claw().itemList[3];
    // Both up, still in their four seconds: 30 units apart under the claw.
    for (ClawMachineItem* prize : {&first, &second}) {
        prize->StopAllCoroutines();
        prize->isParent = true;
    }
    first.item->anchoredPosition({0.0f, 125.0f});
    second.item->anchoredPosition({30.0f, 125.0f});
    const int points = first.score + second.score;
    Tap(*Claw().startButton->gameObject());
    ASSERT_TRUE(Await([] { return !Claw().isClick; }, 2000));
    EXPECT_EQ(Manager().scoreTotal, points) << "both prizes are reported before the claw is free";
    EXPECT_EQ(Manager().scoreTotalText->text(), std::to_string(points));
    ASSERT_TRUE(Await([] { return !Manager().IsConditionTrue(); }, 5000));
}

// The count-down of 75 s shows 15 … 1, then 60 … 1, red from 3, and "0" at the end; then the
// score of 0 pays nothing, the Fun need rises and the game goes back to the playroom.
TEST_F(ClawMachineTest, TheTimeRunsOutThenTheFunNeedRisesAndThePlayroomLoads) {
    replies = {Words(10)};
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Manager().time = 75;
    // Dovo, the selected character, at 30 % fun, not draining.
    Zerezore3V::CharacterNeedProgress needs;
    for (int value : {0, 0, 0, 30, 0})
        needs.characters["Dovo"].push_back({._value = value, ._timestamp = "0", ._valueMax = 100, ._fillSpeed = 0});
    LocalDataPlayer::ChildrenGameData()->needProgress = needs;
    StartPlay();
    ASSERT_FALSE(HasFatalFailure());
    engine::Text& shown = *Manager().clawMachineTimer->countdownText;
    std::vector<std::string> seen;
    ASSERT_TRUE(Await(
        [&] {
            if (seen.empty() || seen.back() != shown.text()) seen.push_back(shown.text());
            return shown.text() == "0";
        },
        20000));
    ASSERT_GE(seen.size(), 76u);
    const std::vector<std::string> counted(seen.end() - 76, seen.end());
    EXPECT_EQ(counted.front(), "15");
    EXPECT_EQ(counted[15], "60");
    EXPECT_EQ(counted[74], "1");
    EXPECT_EQ(shown.color(), (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    ASSERT_TRUE(Await([] { return Manager().isFinish; }));
    ASSERT_TRUE(Await([] { return InPlayroom(); }, 20000));
    EXPECT_EQ(Zerezore3V::CharacterDailyLife::GetNeedPercent(Zerezore3V::CharacterDailyLife::NeedType::Fun), 80.0f)
        << "raised by half its full value";
    for (const auto& request : server.Requests())
        EXPECT_FALSE(request.method == "POST" && request.path == "/api/reward/child") << "a score of 0 pays nothing";
}

// A small room: its camera looking along z at the claw machine (an item at the origin) and a
// sofa beside it, both on the item layer, the room's interface canvas with the picture that
// follows the finger, and the coin.
class ClawMachineCoinTest : public ClawMachineTest {
protected:
    ClawMachineCoinTest() {
        auto* camera = engine::GameObject::Create("RoomCamera")->AddComponent<engine::Camera>();
        camera->transform()->position({0.0f, 0.0f, -10.0f});
        Zerezore3V::Environment3DSeam::camera3d = camera;
        Zerezore3V::Environment3DSeam::itemLayer = 1 << kItemLayer;
        Item(ClawMachineCoin::kMachine, {0.0f, 0.0f, 0.0f});
        Item("Sofa", {6.0f, 0.0f, 0.0f});
        engine::Canvas* canvas = QuorUI::MakeScreenCanvas(ClawMachineCoin::kBaseCanvas, 0);
        QuorUI::MakeImage(ClawMachineCoin::kShowImage, canvas->transform(), QuorUI::At({0.0f, 0.0f}, {80.0f, 80.0f}));
        coin = engine::GameObject::Create("Coin")->AddComponent<ClawMachineCoin>();
        coin->coinObj = engine::GameObject::Create("CoinPicture");
        replies = {Words(10)};
        Step();
    }
    static void Item(const std::string& name, engine::Vector3 at) {
        engine::GameObject* item = engine::GameObject::Create(name);
        item->layer(kItemLayer);
        item->transform()->position(at);
        item->AddComponent<engine::BoxCollider>()->size({2.0f, 2.0f, 2.0f});
    }
    static engine::Vector2 OnScreen(engine::Vector3 at) {
        const engine::Vector3 point = Zerezore3V::Environment3DSeam::camera3d->WorldToScreenPoint(at);
        return {point.x, point.y};
    }

    static constexpr int kItemLayer = 8;
    ClawMachineCoin* coin = nullptr;
};

// The coin let go over the machine drops in and the game starts a second later; let go over the
// sofa or over nothing, it goes back to rest and nothing starts.
TEST_F(ClawMachineCoinTest, TheCoinStartsTheGameOnlyOverTheMachine) {
    const engine::Vector2 machine = OnScreen({0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(ClawMachineCoin::GetDropInObject(machine));
    for (const engine::Vector2 elsewhere : {OnScreen({6.0f, 0.0f, 0.0f}), engine::Vector2{5.0f, 5.0f}}) {
        coin->OnPress(elsewhere);
        EXPECT_FALSE(coin->coinObj->activeSelf());
        EXPECT_EQ(coin->showImg->color().a, 1.0f);
        coin->OnRelease(elsewhere);
        EXPECT_TRUE(coin->coinObj->activeSelf());
        EXPECT_EQ(coin->showImg->color().a, 0.0f);
    }
    Wait(1.5f);
    EXPECT_NE(engine::SceneManager::GetActiveScene().name(), "ClawMachineGame");
    coin->OnPress(machine);
    coin->OnDrag(machine);
    coin->OnRelease(machine);
    EXPECT_FALSE(coin->coinObj->activeSelf());
    Wait(0.9f);
    EXPECT_NE(engine::SceneManager::GetActiveScene().name(), "ClawMachineGame");
    EXPECT_TRUE(Await([] { return engine::SceneManager::GetActiveScene().name() == "ClawMachineGame"; }));
    EXPECT_TRUE(Await([] { return Manager().isLoaded; }))
        << "the scene's own record plays, with no game data asked for";
    EXPECT_EQ(GameRequests(), 0u);
}

// The claw machine of a lesson: its set "claw" of `games` gives the introduction and the music.
class ClawMachineLessonTest : public ClawMachineTest {
protected:
    ClawMachineLessonTest() {
        gameType = ClawMachineGameManager::kGameKey;
        GameConfig::Instance()->configData.sceneConfig.insert_or_assign(gameType,
                                                                        SceneConfig{gameType, {"ClawMachineGame"}, ""});
        gameData = R"([{"game_type":"CLAW_MACHINE","game_id":"claw","sub_id_list":["claw"]}])";
        replies = {Words(10)};
    }
    static bool InPlayroomNow() { return engine::SceneManager::GetActiveScene().name() == "ZereZore3V"; }
};

// The lesson's set is asked for once and its introduction is the one spoken.
TEST_F(ClawMachineLessonTest, TheLessonsSetGivesTheIntroduction) {
    games["claw"] = R"({"intro_voice":"Catch them all!","background_uri":"","bgm_uri":"","bgm_volume":""})";
    StartGame<ClawMachineGameManager>();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Await([] { return Manager().isLoaded; }));
    EXPECT_EQ(GameRequests(), 1u);
    EXPECT_EQ(Manager().gameData.intro_voice, "Catch them all!");
}

struct BadClaw {
    const char* name;
    std::string set;     // the lesson's set
    std::string words;   // the word list's answer ("PICTURE" a picture's address); empty: the request fails
    std::string message; // the dialog's text
    bool home = false;   // its OK leads home, else to the playroom
};

class ClawMachineBadContentTest : public ClawMachineLessonTest, public testing::WithParamInterface<BadClaw> {};

// A set the game cannot play, a word list without a picture or that does not come, or music that
// does not download ends in a dialog whose OK leads back: home for the lesson's set, the playroom
// for what the game itself loads.
TEST_P(ClawMachineBadContentTest, EndsInADialogThatLeadsBack) {
    const BadClaw& bad = GetParam();
    games["claw"] = engine::Replace(bad.set, "MISSING", Media("missing-music.mp3"));
    const std::string words = engine::Replace(bad.words, "PICTURE", Media("cat.png"));
    replies = {words, words};
    if (bad.words.empty())
        routes["GET /api/dicphonic/tags"] = [](const testing_support::RecordedRequest&) {
            return testing_support::Reply(500, "down");
        };
    StartGame<ClawMachineGameManager>();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Await([] { return DialogUp(); }, 5000));
    EXPECT_EQ(DialogText().find(bad.message), 0u) << DialogText();
    if (bad.home) return ExpectFaultyContent(DialogText());
    TapOk();
    EXPECT_TRUE(Await([] { return InPlayroomNow(); }));
}

const std::string kNoMusic = R"({"intro_voice":"Go","bgm_uri":"","bgm_volume":""})";

INSTANTIATE_TEST_SUITE_P(
    Sets, ClawMachineBadContentTest,
    testing::Values(
        BadClaw{"AList", "[" + kNoMusic + "]", "", "Game data is not a claw machine set", true},
        BadClaw{"IntroductionAsNumber", R"({"intro_voice":5})", "", "Game data is not a claw machine set", true},
        BadClaw{"NoWordWithAPicture", kNoMusic, R"([{"word":"dog","img_uri":""}])", "No word with a picture"},
        BadClaw{"NoWords", kNoMusic, "[]", "No word with a picture"},
        BadClaw{"MusicFails", R"({"intro_voice":"Go","bgm_uri":"MISSING","bgm_volume":"0.5"})",
                R"([{"word":"cat","img_uri":"PICTURE"}])", "Download Audio Failed"},
        BadClaw{"WordsFail", kNoMusic, "", "No word to play"}),
    [](const testing::TestParamInfo<BadClaw>& info) { return std::string(info.param.name); });

} // namespace
