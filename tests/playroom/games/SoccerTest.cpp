// The soccer game opened from the playroom, against the loopback server with the clock and the
// physics stepped: the end's coins, the goal counter, the shot and its aiming line, the keeper's
// saves, the jewel skills with their cool-down and the first game's guided practice.
#include "tests/playroom/games/SoccerFixture.h"
#include "tests/support/LogCapture.h"

#include "playroom/games/frame/CoolDownTimer.h"
#include "playroom/games/soccer/DrawLine.h"
#include "playroom/games/soccer/PlayerManager.h"
#include "playroom/games/soccer/SoccerTutorial.h"
#include "playroom/games/soccer/Stick.h"

#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/UniversalBack.h"

#include "engine/app/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/media/components/Animator.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

using soccer_testing::SoccerFixture;

class SoccerTest : public SoccerFixture {
protected:
    // The match ends a second from now with the goals given.
    void EndWith(std::int32_t goals) {
        GoalMouth().score = goals;
        Clock().remainingDuration = 0;
    }
    // A drag of the finger on the current ball by (dx, dy) pixels, through the engine's input.
    void Drag(float dx, float dy) {
        const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(CurrentBall().transform()->position());
        engine::Input::SetMousePosition({at.x, at.y, 0.0f});
        engine::Input::PressMouseButton(0);
        Step();
        for (int i = 1; i <= 5; ++i) {
            engine::Input::SetMousePosition(
                {at.x + dx * static_cast<float>(i) / 5.0f, at.y + dy * static_cast<float>(i) / 5.0f, 0.0f});
            Step();
        }
        engine::Input::ReleaseMouseButton(0);
        Step();
    }
    static bool Plays(const char* state) {
        return Keeper().charAnimation->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    // A shot of the next ball waiting on the spot.
    void Shoot() {
        ASSERT_TRUE(Await([] { return SoccerGame::Ball::Current() && !CurrentBall().IsShoot(); }, 200));
        Drag(20.0f, 150.0f);
        ASSERT_TRUE(CurrentBall().IsShoot());
    }
    // The body of the last record of the child sent to the server.
    std::string LastRecordSent() const {
        std::string body;
        for (const auto& r : server.Requests())
            if (r.method == "POST" && r.path == "/api/childgamedata") body = r.body;
        return body;
    }
};

// Seven goals pay three coins; one goal pays nothing and leads back at once. Both raise the Fun
// need, report the quest and store the child's record.
TEST_F(SoccerTest, TheEndPaysHalfTheGoalsFromTwoGoalsOn) {
    struct Case {
        std::int32_t goals;
        std::vector<int> paid;
    };
    for (const Case& c : {Case{7, {3}}, Case{1, {}}}) {
        Zerezore3V::GameControllerSeam::SelectedCharacterType = played;
        testing_support::StoreEmptyNeeds(played);
        Open();
        ASSERT_FALSE(HasFatalFailure());
        const std::size_t before = Jewels().size();
        const int quests = QuestCount();
        EndWith(c.goals);
        ASSERT_TRUE(Await([] { return !Live() || Clock().panelCompareReward->activeSelf(); }, 1000));
        EXPECT_EQ(Fun(), Zerezore3V::CharacterDailyLife::PercentOfFunGame);
        ASSERT_TRUE(Await([] { return ActiveScene() == "ZereZore3V"; }, 1000)) << c.goals;
        const std::vector<int> all = Jewels();
        EXPECT_EQ(std::vector<int>(all.begin() + static_cast<long>(before), all.end()), c.paid) << c.goals;
        EXPECT_EQ(QuestCount(), quests + 1);
    }
    EXPECT_GE(Requests("POST", "/api/childgamedata"), 2u);
}

// In school mode nothing is paid, no quest is reported and no record is sent, but the Fun need
// rises; the balance is hidden and the score group moves down.
TEST_F(SoccerTest, SchoolModePaysNothingAndStillRaisesFun) {
    LocalDataPlayer::ActiveWexa(true);
    testing_support::StoreEmptyNeeds(played);
    Open();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(Game().coinPanel->activeSelf());
    EXPECT_EQ(Game().groupScore->anchoredPosition().y, -61.0f);
    const int quests = QuestCount();
    EndWith(7);
    ASSERT_TRUE(Await([] { return ActiveScene() == "ZereZore3V"; }, 1000));
    EXPECT_EQ(Jewels(), std::vector<int>{});
    EXPECT_EQ(QuestCount(), quests);
    EXPECT_EQ(Requests("POST", "/api/childgamedata"), 0u);
    EXPECT_EQ(Fun(), Zerezore3V::CharacterDailyLife::PercentOfFunGame);
    LocalDataPlayer::ActiveWexa(false);
}

// A ball entering the goal a second time counts once; in the clock's time-up state a goal is
// marked and shown but not counted.
TEST_F(SoccerTest, AGoalCountsOncePerBallAndNotInTheTimeUpState) {
    Open();
    ASSERT_FALSE(HasFatalFailure());
    engine::Collider& ball = *CurrentBall().GetComponent<engine::Collider>();
    GoalMouth().OnTriggerEnter(ball);
    GoalMouth().OnTriggerEnter(ball);
    EXPECT_EQ(GoalMouth().TotalScore(), 1);
    EXPECT_TRUE(CurrentBall().Goal());
    EXPECT_EQ(GoalMouth().textScore->text(), "1");

    engine::Object::Destroy(&CurrentBall());
    Step();
    Game().SpawnNewObj();
    Step();
    Clock().isTimeup = true;
    GoalMouth().OnTriggerEnter(*CurrentBall().GetComponent<engine::Collider>());
    EXPECT_TRUE(CurrentBall().Goal());
    EXPECT_EQ(GoalMouth().TotalScore(), 1);
}

// A release after a purely vertical drag, or after one of 35 pixels up or less, does not shoot;
// 36 pixels up and a little aside do.
TEST_F(SoccerTest, OnlyADragAsideAndHigherThan35PixelsShoots) {
    Open();
    ASSERT_FALSE(HasFatalFailure());
    struct Case {
        float dx, dy;
        bool shoots;
    };
    for (const Case c : {Case{0.0f, 200.0f, false}, Case{10.0f, 35.0f, false}, Case{10.0f, 36.0f, true}}) {
        Drag(c.dx, c.dy);
        EXPECT_EQ(CurrentBall().IsShoot(), c.shoots) << c.dx << " " << c.dy;
    }
}

// With a kick force of 1 the ball flies along the aiming line that the drag showed.
TEST_F(SoccerTest, WithKickForceOneTheShotFollowsTheLine) {
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Keeper().gameObject()->SetActive(false);
    engine::Vector3 start = CurrentBall().transform()->position();
    const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(start);
    engine::Input::SetMousePosition({at.x, at.y, 0.0f});
    engine::Input::PressMouseButton(0);
    Step();
    engine::Input::SetMousePosition({at.x + 20.0f, at.y + 150.0f, 0.0f});
    Step();
    const std::vector<engine::Vector3> line = DrawLine::Instance()->linePoints;
    ASSERT_EQ(line.size(), 20u);
    EXPECT_TRUE(DrawLine::Instance()->Aiming());
    SoccerGame::Ball& ball = CurrentBall();
    start = ball.transform()->position();
    engine::Input::ReleaseMouseButton(0);
    Step();
    ASSERT_TRUE(ball.IsShoot());
    EXPECT_FALSE(DrawLine::Instance()->Aiming());
    // The line's points are a twentieth of the flight apart; the ball passes the first half of
    // them (before the ground is near) within a small step's error.
    const engine::Vector3 v = (line[1] - line[0]);
    ASSERT_GT(v.z, 0.0f);
    for (std::size_t i = 2; i < 10; ++i) {
        const engine::Vector3 point = line[i];
        ASSERT_TRUE(Await([&] { return ball.transform()->position().z >= point.z; }, 300)) << i;
        EXPECT_NEAR(ball.transform()->position().y, point.y, 0.15f) << i;
        EXPECT_NEAR(ball.transform()->position().x, point.x, 0.15f) << i;
    }
}

// A ball at x -3 and z 8 with a reach of 2: below the height the keeper slides left, above it
// jumps left; at x +3 the save needs the ball's z above 2 as well.
TEST_F(SoccerTest, TheKeeperSlidesOrJumpsByTheBallsPlace) {
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Keeper().distance = 2.0f;
    struct Case {
        engine::Vector3 ball;
        const char* plays;
        bool jumps;
    };
    const float low = Keeper().height - 0.5f, high = Keeper().height + 0.5f;
    for (const Case c : {Case{{-3.0f, low, 8.0f}, "SaveLeft", false}, Case{{-3.0f, high, 8.0f}, "JumpSaveLeft", true},
                         Case{{3.0f, low, 8.0f}, "SaveRight", false}, Case{{3.0f, high, 8.0f}, "JumpSaveRight", true},
                         Case{{3.0f, low, 1.5f}, "Idle", false}}) {
        Keeper().ResetValue();
        Keeper().isOut = false;
        Keeper().Idle();
        auto* body = CurrentBall().GetComponent<engine::Rigidbody>();
        body->isKinematic(true);
        CurrentBall().transform()->position(c.ball);
        Step(2);
        EXPECT_TRUE(Plays(c.plays)) << c.ball.x << " " << c.ball.y << " " << c.ball.z;
        EXPECT_EQ(Keeper().jumpSaveLeft || Keeper().jumpSaveRight, c.jumps) << c.ball.x;
    }
}

// A caught ball after a jump save ends the keeper's turn half a second later; after a slide save
// at once.
TEST_F(SoccerTest, ACatchAfterAJumpSaveEndsTheTurnHalfASecondLater) {
    Open();
    ASSERT_FALSE(HasFatalFailure());
    CurrentBall().GetComponent<engine::Rigidbody>()->isKinematic(true);
    for (const bool jumped : {false, true}) {
        Keeper().ResetValue();
        Keeper().isOut = false;
        Keeper().jumpSaveLeft = jumped;
        SoccerGame::Stick::Instance()->isStick = true;
        Step();
        EXPECT_EQ(Keeper().isOut, !jumped);
        if (!jumped) continue;
        Wait(0.4f);
        EXPECT_FALSE(Keeper().isOut);
        Wait(0.2f);
        EXPECT_TRUE(Keeper().isOut);
        EXPECT_FALSE(Keeper().jumpSaveLeft);
    }
}

// A skill of 3 s shows 00:03, 00:02, 00:01 and 00:00 on its button and ends a second after
// 00:00, when every skill is undone: the keeper's size doubles back.
TEST_F(SoccerTest, ASkillOfThreeSecondsLastsFour) {
    Open();
    ASSERT_FALSE(HasFatalFailure());
    const float size = Keeper().transform()->localScale().x;
    Game().scaleDown->duration = 3;
    Tap(*Game().scaleDown->skillBtn->gameObject());
    ASSERT_TRUE(Await([] { return Game().scaleDown->IsScaleDown(); }, 200));
    EXPECT_FLOAT_EQ(Keeper().transform()->localScale().x, size / 2.0f);
    EXPECT_FALSE(Game().bait->skillBtn->interactable()) << "every skill waits for the cool-down";
    const auto* clock = Game().scaleDown->coolDownTimer.get();
    std::vector<std::string> shown;
    const float started = engine::Time::time();
    ASSERT_TRUE(Await(
        [&] {
            const std::string text = clock->uiText->text();
            if (!text.empty() && (shown.empty() || shown.back() != text)) shown.push_back(text);
            return !Game().scaleDown->IsScaleDown();
        },
        400));
    EXPECT_NEAR(engine::Time::time() - started, 4.0f, 0.15f);
    EXPECT_EQ(shown, (std::vector<std::string>{"00:03", "00:02", "00:01", "00:00"}));
    EXPECT_FLOAT_EQ(Keeper().transform()->localScale().x, size);
    EXPECT_EQ(Jewels(), std::vector<int>{-Game().scaleDown->price});
}

// The wallet decides: a balance short of the price refuses the skill, one equal to it pays; an
// equal balance label neither greys nor whitens a skill's purchase.
TEST_F(SoccerTest, ASkillIsUsedOnlyWhenTheWalletCoversItsPrice) {
    balance = 3;
    Open();
    ASSERT_FALSE(HasFatalFailure());
    ScaleDown& scale = *Game().scaleDown;
    ASSERT_EQ(scale.price, 4);
    Tap(*scale.skillBtn->gameObject());
    Wait(0.3f);
    EXPECT_FALSE(scale.IsScaleDown());
    EXPECT_EQ(Jewels(), std::vector<int>{});

    Game().playerManager->CurrentCoins(scale.price);
    scale.textPrice->color(engine::Color::white());
    Game().CheckBuyDisable();
    Game().CheckCanBuySkills();
    EXPECT_EQ(scale.textPrice->color(), engine::Color::white());

    EXPECT_FALSE(scale.skillBtn->interactable()) << "greyed at the start, the balance short";
    Game().playerManager->CurrentCoins(scale.price + 1);
    Game().CheckCanBuySkills();
    ASSERT_TRUE(scale.skillBtn->interactable());
    balance = scale.price;
    Tap(*scale.skillBtn->gameObject());
    ASSERT_TRUE(Await([&] { return scale.IsScaleDown() && !Jewels().empty(); }, 100));
    EXPECT_EQ(Jewels(), std::vector<int>{-scale.price});
}

// In school mode the bait still costs its price and the fire ball costs nothing.
TEST_F(SoccerTest, InSchoolModeTheBaitIsPaidAndTheFireBallFree) {
    LocalDataPlayer::ActiveWexa(true);
    Open();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(Game().speedUp->buyBtn->gameObject()->activeSelf());
    Tap(*Game().speedUp->skillBtn->gameObject());
    ASSERT_TRUE(Await([] { return Game().speedUp->StatusSkillSpeed(); }, 100));
    EXPECT_EQ(Jewels(), std::vector<int>{});
    ASSERT_TRUE(Await([] { return Game().bait->skillBtn->interactable(); }, 400));
    Tap(*Game().bait->skillBtn->gameObject());
    ASSERT_TRUE(Await([this] { return Game().bait->IsBait() && !Jewels().empty(); }, 100));
    EXPECT_EQ(Jewels(), std::vector<int>{-Game().bait->price});
    LocalDataPlayer::ActiveWexa(false);
}

struct Outfit {
    CharacterType selected;
    std::size_t shown; // 0 Pira, 1 Dovo
};

class SoccerOutfitTest : public SoccerTest, public testing::WithParamInterface<Outfit> {
protected:
    // The names of the objects worn on a body part of player i.
    static std::string Worn(std::size_t i, const char* part) {
        std::string names;
        engine::Transform* body = Game().characters[i]->transform()->Find(std::string("Figure/") + part);
        for (int k = 0; body && k < body->childCount(); ++k) names += body->GetChild(k)->name() + " ";
        return names;
    }
};

// The player shown wears its sport outfit on its body, over what the child dressed it in; every
// type but Dovo plays as Pira. The hidden one wears nothing of it.
TEST_P(SoccerOutfitTest, TheShownPlayerWearsItsSportOutfit) {
    const Outfit c = GetParam();
    Zerezore3V::GameControllerSeam::SelectedCharacterType = c.selected;
    testing_support::StoreEmptyNeeds(c.selected);
    Open();
    ASSERT_FALSE(HasFatalFailure());
    const std::size_t hidden = 1 - c.shown;
    EXPECT_TRUE(Game().characters[c.shown]->activeSelf());
    EXPECT_FALSE(Game().characters[hidden]->activeSelf());
    EXPECT_NE(Worn(c.shown, "Head").find("Headband"), std::string::npos) << Worn(c.shown, "Head");
    EXPECT_NE(Worn(c.shown, "Body").find("Jersey"), std::string::npos) << Worn(c.shown, "Body");
    EXPECT_EQ(Worn(hidden, "Head").find("Headband"), std::string::npos) << Worn(hidden, "Head");
    EXPECT_EQ(Worn(hidden, "Body").find("Jersey"), std::string::npos) << Worn(hidden, "Body");
    if (c.shown == 1) {
        EXPECT_NE(Worn(1, "Head").find("Crown"), std::string::npos) << "the child's outfit stays";
    }
}

INSTANTIATE_TEST_SUITE_P(Players, SoccerOutfitTest,
                         testing::Values(Outfit{CharacterType::Dovo, 1}, Outfit{CharacterType::Frillo, 0},
                                         Outfit{CharacterType::Pira, 0}));

// The guided practice starts while the child's kept record says it is not done, and pays 2 jewels
// each time it starts (a child who left it gets them again); shooting is allowed while the clock
// stays in its time-up state. Once it is done, or in school mode, the match's count-down starts at
// once without the jewels.
TEST_F(SoccerTest, ThePracticePaysTwoJewelsEachTimeItStartsAndSchoolModeSkipsIt) {
    struct Case {
        bool school, done, practice;
    };
    // The school mode first: the room that the others return to is not one of the school mode.
    for (const Case c :
         {Case{true, false, false}, Case{false, false, true}, Case{false, false, true}, Case{false, true, false}}) {
        LocalDataPlayer::ActiveWexa(c.school);
        const std::size_t before = Jewels().size();
        Open(c.done);
        ASSERT_FALSE(HasFatalFailure()) << c.school << c.done;
        EXPECT_EQ(Game().tutorial->activeSelf(), c.practice) << c.school << c.done;
        EXPECT_EQ(Clock().TimeUp(), c.practice) << "the count-down runs at once without the practice";
        if (c.practice) {
            ASSERT_TRUE(Await([&] { return Jewels().size() > before; }, 100));
        }
        const std::vector<int> all = Jewels();
        EXPECT_EQ(std::vector<int>(all.begin() + static_cast<long>(before), all.end()),
                  c.practice ? std::vector<int>{2} : std::vector<int>{})
            << c.school << c.done;
        // The child leaves by the back button, during the practice too.
        ASSERT_TRUE(UniversalBack::Instance()->backBtn);
        Tap(*UniversalBack::Instance()->backBtn->gameObject());
        ASSERT_TRUE(Await([] { return ActiveScene() == "ZereZore3V"; }, 1000));
    }
    LocalDataPlayer::ActiveWexa(false);
}

// The practice: the second shot brings the speed skill's step (a third does not bring it again),
// another skill does not go on, the speed skill does; 22 s later the match's count-down starts
// once, even after a second use of the speed skill, and the match's end sends the flag as done.
TEST_F(SoccerTest, ThePracticeGoesOnFromTheSecondShotAndTheSpeedSkillOnly) {
    testing_support::LogCapture log;
    Open(false);
    ASSERT_FALSE(HasFatalFailure());
    SoccerTutorial& tutorial = *Game().soccerTutorial;
    EXPECT_TRUE(tutorial.step1Anim->GetCurrentAnimatorStateInfo(0).IsName("FingerAnimation"));
    EXPECT_FALSE(tutorial.skillPanel->enabled()) << "the skills do not scroll during the practice";
    EXPECT_TRUE(tutorial.blocker->activeInHierarchy());
    engine::GameObject& hand = *tutorial.step1Anim->gameObject();
    EXPECT_TRUE(hand.activeInHierarchy());
    Shoot();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(hand.activeSelf()) << "pressing the ball takes the finger away";
    EXPECT_EQ(tutorial.textCommand->text(), "Nice !!!");
    Wait(1.1f);
    EXPECT_EQ(tutorial.textCommand->text(), "Now try again");
    EXPECT_FALSE(tutorial.textBuySkill->gameObject()->activeSelf()) << "one shot brings no skill";

    Shoot();
    ASSERT_FALSE(HasFatalFailure());
    Wait(0.9f);
    EXPECT_FALSE(tutorial.textBuySkill->gameObject()->activeSelf());
    Wait(0.2f);
    EXPECT_TRUE(tutorial.textBuySkill->gameObject()->activeSelf());
    EXPECT_EQ(tutorial.textBuySkill->text(), "Then try using this skill");
    Wait(2.0f);
    engine::GameObject& speedButton = *Game().speedUp->skillBtn->gameObject();
    EXPECT_TRUE(tutorial.alphaPanel->activeSelf());
    EXPECT_TRUE(tutorial.fingerStep3->activeSelf());
    ASSERT_NE(speedButton.GetComponent<engine::Canvas>(), nullptr);
    EXPECT_TRUE(speedButton.GetComponent<engine::Canvas>()->overrideSorting()) << "drawn over the dimming";
    Wait(2.0f);
    EXPECT_FALSE(tutorial.alphaPanel->activeSelf());
    EXPECT_EQ(speedButton.GetComponent<engine::Canvas>(), nullptr);
    EXPECT_TRUE(tutorial.fingerStep3->activeSelf());

    tutorial.textBuySkill->text("");
    Shoot();
    ASSERT_FALSE(HasFatalFailure());
    Wait(3.2f);
    EXPECT_EQ(tutorial.textBuySkill->text(), "") << "a third shot does not start the skill's step again";
    EXPECT_FALSE(tutorial.alphaPanel->activeSelf());

    Tap(*Game().scaleDown->skillBtn->gameObject());
    ASSERT_TRUE(Await([] { return Game().scaleDown->IsScaleDown(); }, 100));
    EXPECT_TRUE(tutorial.fingerStep3->activeSelf()) << "another skill does not go on";
    ASSERT_TRUE(Await([] { return Game().speedUp->skillBtn->interactable(); }, 400));
    Tap(speedButton);
    ASSERT_TRUE(Await([] { return Game().speedUp->StatusSkillSpeed(); }, 100));
    const float used = engine::Time::time();
    EXPECT_FALSE(tutorial.fingerStep3->activeSelf());
    EXPECT_EQ(tutorial.textBuySkill->text(), "Now Shoot The Ball");
    // Its cool-down is over long before the practice: a second use.
    ASSERT_TRUE(Await([] { return Game().speedUp->skillBtn->interactable(); }, 400));
    Tap(speedButton);
    ASSERT_TRUE(Await([] { return Game().speedUp->StatusSkillSpeed(); }, 100));

    ASSERT_TRUE(Await([] { return !Clock().TimeUp(); }, 1200));
    EXPECT_NEAR(engine::Time::time() - used, 22.0f, 0.1f);
    EXPECT_TRUE(LocalDataPlayer::ChildrenGameData()->soccerGameData.isTutorial);
    EXPECT_FALSE(tutorial.blocker->activeSelf());
    EXPECT_FALSE(tutorial.textCommand->gameObject()->activeSelf());
    EXPECT_TRUE(tutorial.skillPanel->enabled());
    EXPECT_FALSE(Clock().StartGame()) << "no shooting during the count-down";
    ASSERT_TRUE(Await([] { return Clock().StartGame(); }, 300));
    Wait(8.0f);
    std::size_t finished = 0;
    for (const auto& entry : log.Entries()) finished += entry.message == "Tutorial has finish" ? 1 : 0;
    EXPECT_EQ(finished, 1u) << "one closing, one match clock";

    EndWith(0);
    ASSERT_TRUE(Await([] { return ActiveScene() == "ZereZore3V"; }, 1000));
    EXPECT_NE(LastRecordSent().find(R"("soccerGameData":{"isTutorial":true})"), std::string::npos);
}

} // namespace
