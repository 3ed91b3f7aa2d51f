// The trampoline opened from the playroom, against the loopback server with the clock and the
// physics stepped: the character by type, the word cycle, the clock, the taps, the coins, the
// speaking turn and the end.
#include "tests/playroom/games/TrampolineFixture.h"

#include "playroom/games/trampoline/SlowMotion.h"

#include "backend/localization/StringExtension.h"
#include "backend/storage/LocalDataPlayer.h"

#include "engine/app/Input.h"
#include "engine/core/Time.h"
#include "engine/physics3d/Collider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using trampoline_testing::TrampolineFixture;

class TrampolineTest : public TrampolineFixture {
protected:
    // One physics step with the finger down, and the finger lifted again after it.
    void TapOnce() {
        engine::Input::PressMouseButton(0);
        Step();
        engine::Input::ReleaseMouseButton(0);
        Wait(0.2f);
    }
    // The coin named so touched by the character.
    void Touch(engine::GameObject* coin) {
        coin->SetActive(true);
        Player().OnTriggerEnter(*coin->GetComponent<engine::Collider>());
        Step();
    }
};

// Frillo and Ombly play with the first character of the list; the others with their own.
TEST_F(TrampolineTest, TheCharacterIsChosenByTheSelectedType) {
    struct Case {
        CharacterType selected, plays;
    };
    for (const Case c :
         {Case{CharacterType::Frillo, CharacterType::Pira}, Case{CharacterType::Ombly, CharacterType::Pira},
          Case{CharacterType::Dovo, CharacterType::Dovo}, Case{CharacterType::Quibb, CharacterType::Quibb}}) {
        Zerezore3V::GameControllerSeam::SelectedCharacterType = c.selected;
        wordReplies = {Words(3)};
        Open();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(Game().CurrentCharacter());
        EXPECT_EQ(Game().CurrentCharacter()->character, c.plays);
        EXPECT_TRUE(Game().CurrentCharacter()->characterObj->activeSelf());
        for (const TrampolineCharacter& other : Game().characterList) {
            EXPECT_EQ(other.characterObj->activeSelf(), other.character == c.plays);
        }
        // Played again with the next type, without the playroom in between choosing its own.
        Game().gameObject()->SetActive(false);
    }
}

// Three words with pictures come one after another, then the first again; a fourth without a
// picture is left out. The clock starts at 01:00.
TEST_F(TrampolineTest, TheWordsCycleInTheirOrderAndAWordWithoutPictureIsLeftOut) {
    wordReplies = {Words(4, 0, 0, "", 1)};
    Open();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Clock().uiText->text(), "01:00");
    std::vector<std::string> shown{Game().Word()};
    for (int i = 0; i < 3; ++i) {
        Game().RandomWord();
        shown.push_back(Game().Word());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"w0", "w1", "w2", "w0"}));
    EXPECT_EQ(Game().item->name(), "w0");
}

// A clock of 2 s shows 00:02, 00:01 and 00:00 a second apart and is up a second after the last;
// slowed, every tick lasts 3 s of game time.
TEST_F(TrampolineTest, TheClockEndsAfterTheTickThatShowsNothingLeftAndSlowsDown) {
    wordReplies = {Words(3)};
    Open();
    ASSERT_FALSE(HasFatalFailure());
    for (const bool slowed : {false, true}) {
        Clock().StopAllCoroutines();
        Clock().isTimeup = false;
        Clock().Duration = 2;
        Clock().Slowed(slowed);
        Player().isSpeaking = true; // holds the end
        const float tick = slowed ? 3.0f : 1.0f;
        const float started = engine::Time::time();
        Clock().StartTimer();
        std::vector<std::pair<std::string, float>> ticks;
        ASSERT_TRUE(Await(
            [&] {
                const std::string text = Clock().uiText->text();
                if (ticks.empty() || ticks.back().first != text)
                    ticks.emplace_back(text, engine::Time::time() - started);
                return Clock().TimeUp();
            },
            2000));
        const float upAt = engine::Time::time() - started;
        ASSERT_EQ(ticks.size(), 3u);
        EXPECT_EQ(ticks[0].first, "00:02");
        EXPECT_EQ(ticks[2].first, "00:00");
        EXPECT_NEAR(ticks[2].second, 2.0f * tick, 0.1f) << slowed;
        EXPECT_NEAR(upAt, 3.0f * tick, 0.1f) << slowed;
    }
}

// Time running out during a speaking turn shows the end only once the turn's answer has been
// shown; 3 s later the Fun need has risen, the quest counted and the playroom comes back.
TEST_F(TrampolineTest, TheEndWaitsForARunningTurn) {
    wordReplies = {Words(3)};
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Hold(12.0f);
    scores = {90.0};
    PictureAtCharacter();
    ASSERT_TRUE(Await([] { return Listening(); }, 2000));
    Player().gravity = -20.0f;
    Clock().StopAllCoroutines();
    Clock().isTimeup = true;
    Wait(0.1f);
    EXPECT_FALSE(Clock().timeupPanel->activeSelf());
    ASSERT_TRUE(Await([] { return Clock().timeupPanel->activeSelf(); }, 20000));
    EXPECT_EQ(Player().respondText->text(), StringExtension::Translate("Correct"));
    EXPECT_EQ(Fun(), 0.0f);
    ASSERT_TRUE(Await([] { return ActiveScene() == "ZereZore3V"; }, 1000));
    EXPECT_EQ(Fun(), Zerezore3V::CharacterDailyLife::PercentOfFunGame);
}

// 60 % keeps the level and sends the character up; 59.9 % drops two levels, from 2 to 1 and not
// below; a failed recording lets the character go on at its level. The question asks for the word
// after "Can you say" and a space. The game slows down while the
// picture is reached and both the time scale and the physics step come back.
TEST_F(TrampolineTest, TheSpeakingTurnJudgesFromSixtyPercent) {
    wordReplies = {Words(3)};
    Open();
    ASSERT_FALSE(HasFatalFailure());
    const float step = engine::Time::fixedDeltaTime();
    std::vector<std::string> asked;
    struct Case {
        std::optional<double> score;
        std::int32_t from, to;
        const char* response;
    };
    for (const Case c : {Case{60.0, 3, 3, "Correct"}, Case{59.9, 4, 2, "Try again"}, Case{59.9, 2, 1, "Try again"},
                         Case{std::nullopt, 5, 5, nullptr}}) {
        Player().respondText->text("");
        Player().stage = c.from;
        Hold(12.0f);
        if (c.score) scores = {*c.score};
        else sttFails = true;
        PictureAtCharacter();
        ASSERT_TRUE(Await([] { return engine::Time::timeScale() < 1.0f; }, 200));
        EXPECT_NEAR(engine::Time::fixedDeltaTime(), step * 0.2f, 1e-6f);
        ASSERT_TRUE(Await([] { return Listening(); }, 2000));
        asked.push_back(StringExtension::Translate("Can you say") + " " + Player().currentItem);
        Player().gravity = -20.0f;
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_EQ(engine::Time::fixedDeltaTime(), step);
        EXPECT_FALSE(Player().isGravity) << "the character hangs while it listens";
        ASSERT_TRUE(Await([] { return !Player().isSpeaking; }, 20000));
        EXPECT_EQ(Player().stage, c.to);
        EXPECT_EQ(Player().respondText->text(), c.response ? StringExtension::Translate(c.response) : "");
        EXPECT_TRUE(Player().isGravity);
        EXPECT_FALSE(Clock().Slowed());
        sttFails = false;
    }
    for (const std::string& question : asked) {
        const auto spoken = synthesis.Spoken();
        EXPECT_TRUE(std::any_of(spoken.begin(), spoken.end(), [&](const auto& s) { return s.text == question; }))
            << question;
    }
}

// Taps count only while the character falls below 5: inside the tap zone a boost raises the level
// (the top level stays the top), outside it a miss, and the third miss speaks an encouragement.
TEST_F(TrampolineTest, TapsBoostOnlyWhileFallingLowInsideTheZone) {
    wordReplies = {Words(3)};
    Open();
    ASSERT_FALSE(HasFatalFailure());
    auto state = [](bool down, bool low, bool inside) {
        Hold(low ? 3.0f : 7.0f);
        Player().isDown = down;
        Player().isUp = !down;
        Player().isCanTouchToJump = down && low;
        Zone().inArea = inside;
    };
    Player().stage = 2;
    state(false, true, true);
    TapOnce();
    state(true, false, true);
    TapOnce();
    EXPECT_EQ(Player().stage, 2) << "rising or high taps do nothing";
    EXPECT_EQ(Zone().inCorrectCount, 0);

    state(true, true, true);
    TapOnce();
    EXPECT_EQ(Player().stage, 3);
    EXPECT_TRUE(Zone().IsBoost());
    Player().stage = 6;
    TapOnce();
    EXPECT_EQ(Player().stage, 6) << "the top level stays the top";

    const std::size_t spoken = synthesis.Spoken().size();
    state(true, true, false);
    TapOnce();
    TapOnce();
    EXPECT_EQ(Zone().inCorrectCount, 2);
    EXPECT_EQ(synthesis.Spoken().size(), spoken);
    TapOnce();
    EXPECT_EQ(Zone().inCorrectCount, 0);
    ASSERT_TRUE(Await([&] { return synthesis.Spoken().size() == spoken + 1; }, 500));
    const std::string said = synthesis.Spoken().back().text;
    EXPECT_TRUE(said == StringExtension::Translate("trampoline_cheer_1") ||
                said == StringExtension::Translate("trampoline_cheer_2"))
        << said;
}

// At level 4 the plain coin pays only once both bonus coins were placed and taken; "Coin 2" pays
// double at level 4, once; "Coin 3" pays triple at level 6, once, and takes the character back to
// level 5. A coin is worth 2 here.
TEST_F(TrampolineTest, TheCoinsPayByTheirLevel) {
    wordReplies = {Words(3)};
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Hold(12.0f);
    Player().stage = 4;
    Touch(Player().coin.get());
    Touch(Player().coin2.get());
    EXPECT_EQ(Paid(), std::vector<int>{}) << "no bonus was placed yet";
    Player().stage = 3;
    Player().MoveItem(20.0f);
    Player().stage = 4;
    Touch(Player().coin2.get());
    Touch(Player().coin2.get());
    Touch(Player().coin.get());
    Player().stage = 1;
    Touch(Player().coin.get());
    ASSERT_TRUE(Await([&] { return Paid().size() == 2; }, 500));
    EXPECT_EQ(Paid(), (std::vector<int>{2, 4}));

    Player().stage = 5;
    Player().MoveItem(20.0f);
    Player().stage = 6;
    Touch(Player().coin3.get());
    EXPECT_EQ(Player().stage, 5);
    Player().stage = 6;
    Touch(Player().coin3.get());
    Touch(Player().coin.get());
    ASSERT_TRUE(Await([&] { return Paid().size() == 4; }, 500));
    EXPECT_EQ(Paid(), (std::vector<int>{2, 2, 4, 6}));
    EXPECT_EQ(Player().stage, 6);
}

// In school mode no coin shows, neither with the picture nor with the bonus levels.
TEST_F(TrampolineTest, SchoolModeShowsNoCoin) {
    Setting("wexa_api", server.BaseUrl() + "/wexa/");
    LocalDataPlayer::ActiveWexa(true);
    routes["GET /wexa/phonic/tag"] = [this](const testing_support::RecordedRequest&) {
        return testing_support::Reply(200, Words(3));
    };
    Open();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(Player().coinPanel->activeSelf());
    Hold(12.0f);
    for (const std::int32_t stage : {1, 3, 5}) {
        Player().stage = stage;
        Player().MoveItem(20.0f);
        EXPECT_TRUE(Player().item->activeSelf());
        EXPECT_FALSE(Player().coin->activeSelf());
        EXPECT_FALSE(Player().coin2->activeSelf());
        EXPECT_FALSE(Player().coin3->activeSelf());
    }
    EXPECT_EQ(Player().currentLevel->text(), "一级");
    LocalDataPlayer::ActiveWexa(false);
}

// Left to itself the character bounces on the trampoline with level 1's speed, and a finger held
// down through its fall raises the next bounce to level 2's.
TEST_F(TrampolineTest, AHeldFingerBoostsTheNextBounce) {
    wordReplies = {Words(3)};
    Open();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Await([] { return Player().moveVelocity.y > 20.0f; }, 500));
    EXPECT_EQ(Player().jumpSpeed, 23.0f);
    ASSERT_TRUE(Await([] { return Player().isDown && Player().transform()->position().y < 5.0f; }, 500));
    engine::Input::PressMouseButton(0);
    ASSERT_TRUE(Await([] { return Player().stage == 2; }, 100));
    engine::Input::ReleaseMouseButton(0);
    // The boost may come in the frame of a landing, so the bounce after it is the next but one.
    ASSERT_TRUE(Await([] { return Player().jumpSpeed == 26.0f; }, 200));
}

} // namespace
