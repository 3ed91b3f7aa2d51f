/*
 * Runs the characters' routine and their walking over frames of 0.02 s, and checks which
 * activities are played, how long the routine waits and where the characters go. Most routine
 * tests cut a character's table to a single row, play some seconds, then read the tries that row
 * has used and the animation names gathered from the queue. The constructor seeds the random draws
 * and restarts both routines, so the first activity comes about a second into a test.
 */
#include "tests/playroom/room/RoomScene.h"

#include "backend/startup/GameConfig.h"
#include "playroom/characters/ChatAiController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/components/Animator.h"
#include "engine/physics3d/BoxCollider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using Behaviour = Zerezore3V::CharacterBehaviour;
using Type = Behaviour::ActivityType;
using engine::Vector3;

// The room with its two characters; the routine's draws are seeded.
class CharacterBehaviourTest : public room_tests::RoomScene {
protected:
    // The room's first frame; its characters, woken before the room's controller took them in,
    // start their routines again.
    CharacterBehaviourTest() {
        engine::Random::InitState(7);
        Step();
        for (Behaviour* character : {static_cast<Behaviour*>(dovo), static_cast<Behaviour*>(zebra)})
            character->StartRandom("test", Behaviour::ShortDelay);
    }

    // Runs the frames, collecting the animations the character's routine asks for.
    std::vector<std::string> Play(Behaviour* character, float seconds) {
        std::vector<std::string> asked;
        // 30.5 s make about 1525 frames. The half second lets a try due at 30 s land inside the
        // run.
        for (int frame = 0; frame < static_cast<int>(seconds / kDefaultDt); ++frame) {
            Step();
            // Read once after every frame, so a request that stayed in the queue for two frames
            // would be counted twice.
            for (const auto& request : character->controlAnimation.animationQueue) asked.push_back(request.name);
        }
        return asked;
    }
    // The tries the routine has used of the character's only row.
    static int Tries(const Behaviour* character) { return character->ActivitiesTemplate.front().count; }
    // Leaves the routine one choice and turns greetings off. A percent100 of 0 always plays the
    // row and 100 never does. The limit of 100 lies above the 30 tries a run can use, so no round
    // ends and sets the count back.
    static void OnlyRow(Behaviour* character, Type type, int percent100, int limit = 100) {
        character->SayHiPerRound = 0;
        character->ActivitiesTemplate = {{type, 0, percent100, limit}};
    }
    static long Count(const std::vector<std::string>& names, const std::string& name) {
        return std::count(names.begin(), names.end(), name);
    }
    // A character with an animator whose floats are "direction" and "speed".
    room_tests::CountingCharacter* Walker(Vector3 at) {
        engine::GameObject* object = engine::GameObject::Create("Walker");
        object->transform()->position(at);
        // Hides the fixture's game controller of the same name within this helper.
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->parameters = {{"direction", engine::AnimatorControllerParameterType::Float},
                                  {"speed", engine::AnimatorControllerParameterType::Float},
                                  {"move", engine::AnimatorControllerParameterType::Bool}};
        controller->layers.push_back({"Base", "", {{"Idle", "", 1.0f, {}}}, {}});
        object->AddComponent<engine::Animator>()->runtimeAnimatorController(controller);
        auto* walker = object->AddComponent<room_tests::CountingCharacter>();
        walker->isDebugMode = true;
        return walker;
    }
};

// The rows' restarts in 30 s from the first step at 1 s: 10 s apart (three tries) or 1 s apart.
TEST_F(CharacterBehaviourTest, EachRowRestartsTheRoutineAfterItsDelay) {
    struct Case {
        const char* name;
        Type type;
        int percent100;
        bool onTheSelected;
        bool consequenceQuestion;
        int tries;
        long funny;
    };
    const std::vector<Case> cases{
        {"percent100 0 always plays", Type::Funny, 0, false, false, 3, 3},
        {"percent100 100 never plays", Type::Funny, 100, false, false, 30, 0},
        {"a question of a character not selected waits 10 s", Type::Question, 0, false, false, 3, 0},
        {"a pending consequence question is carried out at 100", Type::Question, 100, false, true, 3, 0},
        {"the selected character's Interactive row never walks", Type::Interactive, 0, true, false, 30, 0},
    };
    // With the first try at 1 s, waits of 10 s give tries at 1, 11 and 21 s, so three; waits of 1
    // s give thirty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Behaviour* character =
            c.onTheSelected ? static_cast<Behaviour*>(dovo) : AddCharacter("Pira", CharacterType::Pira, {-2, 0, 0});
        // The delay depends on the selection, so a case with the wrong character would test
        // something else.
        ASSERT_EQ(character->IsSelected(), c.onTheSelected);
        OnlyRow(character, c.type, c.percent100);
        ChatAiController::IsConsequenceQuestion = c.consequenceQuestion;
        const Vector3 at = character->transform()->position();
        const auto asked = Play(character, 30.5f);
        EXPECT_EQ(Tries(character), c.tries);
        EXPECT_EQ(Count(asked, "funny"), c.funny);
        EXPECT_EQ(character->transform()->position(), at);
        // The added characters stay in the room for the later cases, so each is emptied and
        // stopped before the next begins.
        character->ActivitiesTemplate.clear();
        character->isDebugMode = true;
        character->StopRuningCoroutine();
    }
}

TEST_F(CharacterBehaviourTest, TheSelectedCharactersQuestionIsHandedToTheChatUntilItEnds) {
    PlayroomConfig playroom;
    playroom.enable_ai_chat = true;
    GameConfig::Instance()->configData.playroom = playroom;
    int asked = 0;
    ChatAiController::requesQuestion = [&] { ++asked; };
    ChatAiController::IsConsequenceQuestion = true;
    // At 100 the row would not play by chance; the pending consequence question is what carries it
    // out.
    OnlyRow(dovo, Type::Question, 100);
    Play(dovo, 30.5f);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Tries(dovo), 1);
    EXPECT_FALSE(ChatAiController::IsConsequenceQuestion);
    // The routine stays stopped while the chat has the question, which is why 30 s bring just one
    // try.
    EXPECT_FALSE(dovo->IsRoutineRunning());
    // The callback holds a reference to the local counter, so it has to go before the test
    // returns.
    ChatAiController::requesQuestion = nullptr;
}

// Greetings come at most three a round; a round ends once every row has had its tries.
TEST_F(CharacterBehaviourTest, ARoundGreetsAtMostThreeTimes) {
    Behaviour* pira = AddCharacter("Pira", CharacterType::Pira, {-2, 0, 0});
    // The row never plays and is used up after two tries, which keeps the rounds short and leaves
    // greetings as the only animation counted.
    pira->ActivitiesTemplate = {{Type::Funny, 0, 100, 2}};
    int inRound = 0, most = 0, rounds = 0, lastTries = 0;
    for (int frame = 0; frame < 6000; ++frame) {
        Step();
        // A falling count marks a new round. This check comes before the counting, so a greeting
        // in the same frame belongs to the new round. The round still open at the end is left out.
        if (Tries(pira) < lastTries) {
            most = std::max(most, inRound);
            inRound = 0;
            ++rounds;
        }
        lastTries = Tries(pira);
        for (const auto& request : pira->controlAnimation.animationQueue) inRound += request.name == "SayHi";
    }
    EXPECT_GT(rounds, 3);
    // Equality shows that the limit is reached as well as kept.
    EXPECT_EQ(most, 3);
}

TEST_F(CharacterBehaviourTest, AChatPartnerWithoutAChattingRowIsLeftAlone) {
    zebra->isDebugMode = true;
    zebra->StopRuningCoroutine();
    OnlyRow(dovo, Type::Chatting, 0);
    Play(dovo, 30.5f);
    // Finding no partner, the routine tries again every second and the character does not leave
    // its place.
    EXPECT_EQ(Tries(dovo), 30);
    EXPECT_EQ(dovo->transform()->position(), Vector3(0, 0, 0));

    // At 100 this row would never play by itself; having it at all is what makes Zebra a partner.
    zebra->ActivitiesTemplate = {{Type::Chatting, 0, 100, 1}};
    Play(dovo, 3.0f);
    EXPECT_EQ(dovo->transform()->position(), Vector3(0, 0, 2)) << "3 units on its left side";
}

TEST_F(CharacterBehaviourTest, AStraightWalkNeverPassesItsTargetAndEndsInMoveTime) {
    room_tests::CountingCharacter* walker = Walker({0, 0, 0});
    engine::Animator* animator = walker->GetComponent<engine::Animator>();
    int arrived = 0;
    walker->MoveToTarget(
        {2, 0, 0}, [&] { ++arrived; }, Behaviour::MoveMode::Vector);
    EXPECT_FALSE(walker->IsMoveReached);
    EXPECT_FLOAT_EQ(animator->GetFloat("direction"), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 1.0f) << "2 units in 2 s";
    float last = 0.0f;
    // 150 frames are 3 s, a second longer than the walk, so an overshoot or a second arrival call
    // would show.
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        const float x = walker->transform()->position().x;
        EXPECT_LE(x, 2.0f);
        EXPECT_GE(x, last);
        last = x;
        // The fiftieth step is at 1 s, halfway; the tolerance allows for one frame's 0.02 units.
        if (frame == 49) {
            EXPECT_NEAR(x, 1.0f, 0.021f);
        }
    }
    EXPECT_FLOAT_EQ(last, 2.0f);
    EXPECT_TRUE(walker->IsMoveReached);
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(animator->GetBool("move"));
    // No frame runs between these calls, so both directions are judged from (2, 0, 0).
    walker->MoveToTarget({2, 0, 3}, {}, Behaviour::MoveMode::Vector);
    EXPECT_FLOAT_EQ(animator->GetFloat("direction"), 1.0f) << "straight ahead counts as the right";
    walker->MoveToTarget({-1, 0, 0}, {}, Behaviour::MoveMode::Vector);
    EXPECT_FLOAT_EQ(animator->GetFloat("direction"), -1.0f);
}

TEST_F(CharacterBehaviourTest, ADoNotDisturbCharacterPollsEveryTenSecondsUntilItsIdleStarts) {
    // This row would play at the first chance, so zero tries after 30 s can only come from the
    // do-not-disturb wait.
    OnlyRow(zebra, Type::Funny, 0);
    zebra->dontDisturb = true;
    zebra->Mode(Behaviour::ActivityMode::Waiting);
    Play(zebra, 30.5f);
    EXPECT_EQ(Tries(zebra), 0);
    EXPECT_TRUE(zebra->IsRoutineRunning()) << "polling";
    zebra->OnIdleStart();
    EXPECT_FALSE(zebra->dontDisturb);
    EXPECT_TRUE(zebra->IsNormalMode());
    // Two frames are enough: the idle start must wake the routine at once instead of leaving it to
    // the next 10 s poll.
    Step(2);
    EXPECT_EQ(Tries(zebra), 1);
}

TEST_F(CharacterBehaviourTest, AFreeSpotLiesAtLeastTheStepLessOneAwayOnAMovableCell) {
    for (int seed = 0; seed < 10; ++seed) {
        engine::Random::InitState(seed);
        Vector3 spot;
        ASSERT_TRUE(dovo->SearchMoveTargetPosition(spot));
        // The distance is rounded down first: with a searchStep of 4, a spot 3.0 away passes,
        // while 2.9 becomes 2 and fails.
        EXPECT_GE(std::floor(Vector3::Distance(dovo->transform()->position(), spot)),
                  static_cast<float>(dovo->searchStep - 1));
        EXPECT_TRUE(room->IsMovable(spot));
    }
}

} // namespace
