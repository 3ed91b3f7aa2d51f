#include "tests/games/quiz/word_walk/WordWalkFixture.h"

#include "games/quiz/word_walk/FieldHandle.h"
#include "games/quiz/word_walk/MovementController.h"
#include "games/quiz/word_walk/Player.h"

#include "backend/storage/LocalDataPlayer.h"

#include "engine/core/Object.h"

#include <gtest/gtest.h>

namespace word_walk_testing {
namespace {

using WordWalk::MovementController;

class WordWalkTrack : public WordWalkFixture {
protected:
    static MovementController& Track() { return *engine::Object::FindObjectOfType<MovementController>(); }
    static engine::Transform& Pieces() { return *Track().fieldHandle->field; }

    // Free play of `count` questions with mascot `character`, up to the race's start.
    void StartRace(int count, std::int32_t character = 0) {
        games["colours"] = TapQuestions(count);
        LocalDataPlayer::CharacterIndex(character);
        OpenFreePlay();
        if (HasFatalFailure()) return;
        Tap(*Manager().setupRoom->quickPlayBtn->gameObject());
        AwaitRace();
    }
    // Walks to the next board.
    void AwaitBoard() {
        ASSERT_TRUE(Await([] { return Track().player->IsReached && !Track().isRun; }, 3000));
    }
};

TEST_F(WordWalkTrack, SixQuestionsWalkedLayAtMostThreePieces) {
    StartRace(6);
    MovementController& track = Track();
    const float distance = track.FieldDistance();
    EXPECT_FLOAT_EQ(distance, 10.0f);
    EXPECT_EQ(Pieces().childCount(), 2);
    for (int question = 0; question < 6; ++question) {
        AwaitBoard();
        EXPECT_LE(Pieces().childCount(), 3);
        AnswerRight();
        track.RequestNextQuestion();
        Step();
    }
    EXPECT_EQ(track.player->reachCount, 6);
    EXPECT_EQ(Pieces().childCount(), 3);
    EXPECT_FLOAT_EQ(track.fieldHandle->fieldClonePosX, 3.0f * distance);
    EXPECT_FALSE(Manager().IsGameStart);
    // The piece laid last is the holder's last.
    EXPECT_FLOAT_EQ(Pieces().GetChild(2)->localPosition().x, 3.0f * distance);
}

TEST_F(WordWalkTrack, ATriggerDoesWhatEachDigitOfItsNameSays) {
    StartRace(2);
    MovementController& track = Track();
    engine::Transform* second = track.TriggerObject->GetChild(1);
    second->gameObject()->name("12");
    const float before = track.targetPosX[2];
    track.OnTrigger("12");
    EXPECT_TRUE(track.IsDecelerating);    // the actions of "1"
    EXPECT_TRUE(track.player->IsReached); // and of "2"
    EXPECT_EQ(track.movementSpeed, 0.0f);
    EXPECT_EQ(track.player->reachCount, 1);
    EXPECT_FLOAT_EQ(track.targetPosX[2], before + 10.0f * 0.5f - 0.2f + 0.05f);
    EXPECT_FLOAT_EQ(second->localPosition().x, track.targetPosX[2]);
    // A name without a digit of the triggers does nothing.
    track.OnTrigger("Monster");
    EXPECT_EQ(track.player->reachCount, 1);
}

TEST_F(WordWalkTrack, ZoomsInOnTheQuestionsAndBackAtTheStart) {
    games["colours"] = TapQuestions(1);
    OpenFreePlay();
    Tap(*Manager().setupRoom->quickPlayBtn->gameObject());
    MovementController& track = Track();
    ASSERT_TRUE(Await([&] { return track.ZoomingCamera->gameObject()->activeSelf(); }));
    EXPECT_NEAR(track.ZoomingCamera->fieldOfView(), 60.0f, 1.0f);
    // The race starts after the 3 s countdown, while the zoom (5 s) is still on.
    AwaitRace();
    ASSERT_TRUE(Await([&] { return !track.ZoomingCamera->gameObject()->activeSelf(); }, 600));
    EXPECT_NEAR(track.ZoomingCamera->fieldOfView(), 35.0f, 0.01f);
    EXPECT_NEAR(track.ZoomingCamera->transform()->position().x, track.MainCamera->transform()->position().x, 0.01f);
}

TEST_F(WordWalkTrack, RunNeverStepsMoreThanOneUnitAndCloudsDriftAtTheirSpeeds) {
    StartRace(1);
    MovementController& track = Track();
    const float cloudX = track.BackCloudTransform->GetChild(0)->localPosition().x;
    const float frontX = track.FrontCloudTransfrom->GetChild(0)->localPosition().x;
    Wait(1.0f);
    EXPECT_NEAR(track.BackCloudTransform->GetChild(0)->localPosition().x, cloudX - 0.25f, 0.01f);
    EXPECT_NEAR(track.FrontCloudTransfrom->GetChild(0)->localPosition().x, frontX - 0.5f, 0.01f);
    // A back cloud left of one piece's length wraps two pieces ahead.
    track.BackCloudTransform->GetChild(0)->localPosition({-10.01f, 0.0f, 0.0f});
    Step();
    EXPECT_NEAR(track.BackCloudTransform->GetChild(0)->localPosition().x, 9.99f, 0.01f);

    // A long frame (the engine caps it at a third of a second) moves the player at most one unit.
    const struct { float speed, moved; } cases[] = {{10.0f, 1.0f}, {2.0f, 2.0f / 3.0f}};
    for (const auto& c : cases) {
        track.player->IsReached = false;
        track.isRun = true;
        track.IsDecelerating = false;
        track.MaxSpeed = c.speed; // the run's turn event sets the speed to it
        track.movementSpeed = c.speed;
        const float x = track.player->transform()->position().x;
        Step(1, 1.0f / 3.0f);
        EXPECT_NEAR(track.player->transform()->position().x, x + c.moved, 0.001f) << c.speed;
    }
}

TEST_F(WordWalkTrack, OnlyTheChosenMascotStays) {
    StartRace(1, 3);
    const auto& models = Track().player->characterTrf;
    Step();
    ASSERT_EQ(models->childCount(), 1);
    EXPECT_EQ(models->GetChild(0)->gameObject()->name(), "Frillo(Clone)");
}

} // namespace
} // namespace word_walk_testing
