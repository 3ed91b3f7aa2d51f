/*
 * Checks how tour characters run scripted actions, pose and walk. An action names a list of steps
 * by title; NpcController looks each one up among its scripts, carries it out on the step's object
 * and calls back when the list is done. The tests read the results from animator parameters,
 * positions and the engine clock, advancing frames with Step or RunUntil. Scripts and actions are
 * set before the first Step, and a static flag shared by all controllers decides which of them
 * runs its start list.
 */
#include "activities/conversation/tour/NavAgentController.h"
#include "activities/conversation/tour/NpcAnimationController.h"
#include "activities/conversation/tour/NpcController.h"
#include "activities/conversation/tour/NpcManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SceneBuilders.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/components/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics3d/BoxCollider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vector3;

// An animator that knows the named parameters (triggers end with "!").
engine::Animator* MakeAnimator(GameObject* object, const std::vector<std::string>& names) {
    // For example, "knock!" becomes a trigger named knock, "speed" a float and "isOpen" a bool.
    // Only animIndex and speed are taken as numbers, so a further float parameter must be added to
    // that condition or it turns into a bool.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = object->name();
    for (const std::string& name : names) {
        engine::AnimatorControllerParameter parameter;
        const bool trigger = name.ends_with('!');
        const bool number = name == "animIndex" || name == "speed";
        parameter.name = trigger ? name.substr(0, name.size() - 1) : name;
        parameter.type = trigger  ? engine::AnimatorControllerParameterType::Trigger
                         : number ? engine::AnimatorControllerParameterType::Float
                                  : engine::AnimatorControllerParameterType::Bool;
        controller->parameters.push_back(parameter);
    }
    // Idle is the only state, so the parameters lead nowhere; the tests look at parameter values,
    // not at motion.
    controller->layers.push_back({"Base", "Idle", {{"Idle", "", 1.0f, {}}}, {}});
    engine::Animator* animator = object->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController(controller);
    return animator;
}

class NpcControllerTest : public testing_support::EngineFixture {
protected:
    NpcControllerTest() {
        // The flag is static and outlives the objects of a test, so it is set anew for each one;
        // the start-list test turns it back to false before its first step.
        NpcController::_isInitial = true; // no start list of a first controller
        door = testing_support::MakeObject("Door");
        animator = MakeAnimator(
            door, {"isOpen", "knock!", "isWave", "isNod", "isTalk", "isListen", "isDoubt", "animIndex", "isSuccess!"});
        npc = testing_support::MakeObject("Pira");
        controller = npc->AddComponent<NpcController>();
    }

    // The command is a kind, a colon and a parameter name, with "=value" for a bool and nothing
    // more for a trigger. The step acts on the door unless the caller changes obj afterwards.
    ScriptPath Animate(const std::string& title, const std::string& command, float delay) {
        ScriptPath step;
        step.title = title;
        step.obj = door;
        step.action = NpcActionType::Animate;
        step.command = command;
        step.delay = delay;
        return step;
    }

    GameObject* door = nullptr;
    engine::Animator* animator = nullptr;
    GameObject* npc = nullptr;
    NpcController* controller = nullptr;
};

// The door opens at 0 s and its delay of 1 s passes; "missing" matches no script and costs no
// time. The knock comes at 1 s, and its delay of 2 s runs twice, so the callback arrives 4 s
// later, at 5 s.
TEST_F(NpcControllerTest, TwoAnimateStepsCallBackAfterTheLastDelayRanTwice) {
    controller->_scripts = {Animate("open", "bool:isOpen=true", 1.0f), Animate("knock", "trigger:knock", 2.0f)};
    controller->_actions = {{"visit", {"open", "missing", "knock"}}};
    Step();
    float called = -1.0f;
    float second = -1.0f;
    controller->ProcessAction("visit", [&] { called = engine::Time::time(); });
    // Read after the call but still the moment of the call, as the clock moves only when frames
    // are stepped.
    const float start = engine::Time::time();
    EXPECT_TRUE(animator->GetBool("isOpen"));
    EXPECT_TRUE(controller->IsRunningScript());
    ASSERT_TRUE(RunUntil(
        [&] {
            // The first frame that shows the trigger is kept, and later frames leave the time
            // alone.
            if (second < 0.0f && animator->GetBool("knock")) second = engine::Time::time();
            return called >= 0.0f;
        },
        400));
    EXPECT_NEAR(second - start, 1.0f, 0.05f);
    EXPECT_NEAR(called - second, 4.0f, 0.05f);
    EXPECT_FALSE(controller->IsRunningScript());
}

// An unknown name and an empty one both call back inside ProcessAction, so a caller waiting for
// the end is not left hanging.
TEST_F(NpcControllerTest, ActionsThatDoNotExistCallBackAtOnceAndRandRunsOne) {
    controller->_scripts = {Animate("wave", "bool:isWave=true", 0.1f), Animate("nod", "bool:isNod=true", 0.1f)};
    controller->_actions = {{"wave", {"wave"}}, {"nod", {"nod"}}};
    Step();
    int calls = 0;
    controller->ProcessAction("dance", [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    controller->ProcessAction("", [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    engine::Random::InitState(11);
    controller->ProcessAction("rand", [&] { ++calls; });
    // Both bools start false, so they differ only if exactly one of the two actions ran.
    EXPECT_NE(animator->GetBool("isWave"), animator->GetBool("isNod"));
    ASSERT_TRUE(RunUntil([&] { return calls == 3; }, 100));
}

// The idle step has neither object nor command and only lets its delay pass. For the walk the
// character has no NavMeshAgent or NavAgentController here, so the step must end within a few
// frames instead of waiting for an arrival.
TEST_F(NpcControllerTest, AnIdleStepEndsAfterItsDelayAndAWalkWithoutAWayEndsAtOnce) {
    ScriptPath idle;
    idle.title = "wait";
    idle.delay = 0.5f;
    ScriptPath walk;
    walk.title = "walk";
    walk.obj = door;
    walk.action = NpcActionType::MoveTo;
    controller->_scripts = {idle, walk};
    controller->_actions = {{"wait", {"wait"}}, {"walk", {"walk"}}};
    Step();
    bool waited = false;
    controller->ProcessAction("wait", [&] { waited = true; });
    ASSERT_TRUE(RunUntil([&] { return waited; }, 100));
    bool walked = false;
    controller->ProcessAction("walk", [&] { walked = true; });
    ASSERT_TRUE(RunUntil([&] { return walked; }, 10));
}

TEST_F(NpcControllerTest, TheFirstControllerRunsItsStartListLaterOnesTheirMemory) {
    // Must be cleared before the first Step, in which both controllers start. The one made first
    // takes its start list and sets the flag; the later one finds it set and turns to its memory.
    NpcController::_isInitial = false;
    controller->_scripts = {Animate("open", "bool:isOpen=true", 0.1f)};
    controller->_startScript = {"open"};
    controller->_durationStart = 1.0f;
    GameObject* bell = testing_support::MakeObject("Bell");
    engine::Animator* bellAnimator = MakeAnimator(bell, {"isRing"});
    ScriptPath ring = Animate("ring", "bool:isRing=true", 0.1f);
    ring.obj = bell;
    NpcController* later = testing_support::MakeObject("Later")->AddComponent<NpcController>();
    later->_scripts = {ring};
    // A memory entry pairs a position with a script title: the bell is put at z = 3 and rings. The
    // title "gone" matches no script and must do no harm.
    later->_memoryScripts = {{{0.0f, 0.0f, 3.0f}, "ring"}, {{}, "gone"}};
    Step();
    EXPECT_TRUE(NpcController::_isInitial);
    EXPECT_TRUE(bellAnimator->GetBool("isRing"));
    EXPECT_EQ(bell->transform()->position(), (Vector3{0.0f, 0.0f, 3.0f}));
    // The memory has taken effect within the first step, while the start list still waits for its
    // _durationStart of 1 s.
    EXPECT_FALSE(animator->GetBool("isOpen"));
    ASSERT_TRUE(RunUntil([&] { return animator->GetBool("isOpen"); }, 100));
    EXPECT_NEAR(engine::Time::time(), 1.0f, 0.05f);
}

TEST_F(NpcControllerTest, GetNpcFallsBackToTheFirstMember) {
    NpcManager* manager = testing_support::MakeObject("Npcs")->AddComponent<NpcManager>();
    for (NpcType type : {NpcType::Dovo, NpcType::Pira}) {
        GameObject* child = testing_support::MakeObject(std::string(engine::EnumName(type)));
        child->transform()->SetParent(manager->transform(), false);
        child->AddComponent<NpcAnimationController>()->Type(type);
    }
    manager->LoadNpc();
    ASSERT_EQ(manager->members.size(), 2u);
    EXPECT_EQ(manager->GetNpc(NpcType::Pira)->Type(), NpcType::Pira);
    // Lorra is not among the children, so the first member, Dovo, stands in. Only an empty list
    // gives null, which callers have to expect.
    EXPECT_EQ(manager->GetNpc(NpcType::Lorra)->Type(), NpcType::Dovo);
    manager->members.clear();
    EXPECT_EQ(manager->GetNpc(NpcType::Pira), nullptr);
}

TEST_F(NpcControllerTest, TheCharacterAnimatorFollowsTheConversation) {
    auto* character = npc->AddComponent<NpcAnimationController>();
    character->_animator = animator;
    character->StartDoubt();
    // Talking, listening and doubting exclude one another: each start has to clear the pose before
    // it, as the checks below show for doubt to talk and listen to doubt.
    character->StartTalk();
    EXPECT_TRUE(animator->GetBool("isTalk"));
    EXPECT_FALSE(animator->GetBool("isDoubt"));
    EXPECT_TRUE(character->IsTalking());
    const float index = animator->GetFloat("animIndex");
    // Talking may use either of two variants, so both values pass; listening has to put the index
    // back to 0.
    EXPECT_TRUE(index == 0.0f || index == 1.0f);
    character->StartListen();
    EXPECT_TRUE(animator->GetBool("isListen"));
    EXPECT_EQ(animator->GetFloat("animIndex"), 0.0f);
    character->StartDoubt();
    EXPECT_FALSE(animator->GetBool("isListen"));
    EXPECT_TRUE(animator->GetBool("isDoubt"));
    character->StopTalk();
    character->State(NpcState::Active);
    character->ClearQuest();
    EXPECT_EQ(character->State(), NpcState::None);
    EXPECT_FALSE(character->IsTalking());
}

// The wall reaches from x = -6 to 6 on a floor from -10 to 10, which leaves 4 units free at each
// end. The straight way from z = -5 to z = 5 is blocked, so the character has to go round.
TEST_F(NpcControllerTest, AWalkAroundAnObstacleEndsWithTheTurn) {
    GameObject* room = GameObject::Create("Room");
    room->AddComponent<engine::NavMeshSurface>();
    for (auto [name, center, size] : {std::tuple{"Floor", Vector3{0, -0.5f, 0}, Vector3{20, 1, 20}},
                                      std::tuple{"Wall", Vector3{0, 1, 0}, Vector3{12, 2, 0.5f}}}) {
        GameObject* block = GameObject::Create(name);
        block->transform()->SetParent(room->transform(), false);
        block->transform()->position(center);
        block->AddComponent<engine::BoxCollider>()->size(size);
    }
    // Built once both blocks hang under the room, and before the agent is added, so that the agent
    // has a mesh to stand on.
    room->GetComponent<engine::NavMeshSurface>()->BuildNavMesh();
    npc->transform()->position({0.0f, 0.0f, -5.0f});
    npc->AddComponent<engine::NavMeshAgent>();
    MakeAnimator(npc, {"speed"});
    auto* walker = npc->AddComponent<NavAgentController>();
    door->transform()->position({0.0f, 0.0f, 5.0f});
    ScriptPath walk;
    walk.title = "walk";
    walk.obj = door;
    walk.action = NpcActionType::MoveTo;
    controller->_scripts = {walk};
    controller->_actions = {{"walk", {"walk"}}};
    Step();
    float reached = -1.0f;
    float close = -1.0f;
    walker->OnReachTarget.Add([&](GameObject*) { reached = engine::Time::time(); });
    bool done = false;
    float fastest = 0.0f;
    controller->ProcessAction("walk", [&] { done = true; });
    // Checked without a frame in between: the walk has to count as started as soon as
    // ProcessAction returns.
    EXPECT_TRUE(walker->IsStartWalking());
    ASSERT_TRUE(RunUntil(
        [&] {
            // The highest value is kept, because a single reading could fall where the character
            // is slow or has stopped.
            fastest = std::max(fastest, npc->GetComponent<engine::Animator>()->GetFloat("speed"));
            // Notes the first frame within 0.5 of the door. OnReachTarget comes only after the
            // turn that follows, so the gap between the two times measures the turn, about 1 s.
            if (close < 0.0f && Vector3::Distance(npc->transform()->position(), door->transform()->position()) < 0.5f)
                close = engine::Time::time();
            return done;
        },
        2000));
    EXPECT_GT(fastest, 0.5f);
    EXPECT_NEAR(reached - close, 1.0f, 0.05f) << "the turn takes the rotation time";
    EXPECT_FALSE(walker->IsStartWalking());
}

} // namespace
