#include "playroom/room/AnimationItem3D.h"
#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/CharacterTemplates.h"
#include "tests/playroom/room/LivelyRoom.h"
#include "tests/support/LoopbackServer.h"

#include "tests/support/SceneBuilders.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/AudioSource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using Zerezore3V::CharacterBehaviour;
using Mode = CharacterBehaviour::ActivityMode;
using State = Zerezore3V::NavMeshController::State;
using NeedType = Zerezore3V::CharacterDailyLife::NeedType;

class CharacterReactionsTest : public room_tests::LivelyRoom {
protected:
    // The need alert Pira's needs raise every frame, with the need at that percent.
    void Alert(NeedType type, float percent) {
        Zerezore3V::CharacterDailyLife::NeedData need;
        need.type = type;
        pira->dailyLife->activeNeedIndex = static_cast<int>(type);
        pira->dailyLife->OnNeedActive.Invoke(need, percent);
    }
};

// The navigation agent's walk holds the character in Controlling, its stop and turn free it
// again; in Waiting the agent is not heard.
TEST_F(CharacterReactionsTest, AWalkByTheAgentControlsTheCharacterUntilItStops) {
    CharacterBehaviour* frillo = Character("Frillo", CharacterType::Frillo, {0.0f, 0.0f, 2.0f}, true);
    auto* agent = frillo->GetComponent<Zerezore3V::NavMeshController>();
    struct Case {
        Mode before;
        State told;
        Mode after;
    };
    for (const Case& row :
         {Case{Mode::Normal, State::Move, Mode::Controlling}, Case{Mode::Controlling, State::Stop, Mode::Normal},
          Case{Mode::Controlling, State::Turn, Mode::Normal}, Case{Mode::Controlling, State::Idle, Mode::Normal},
          Case{Mode::Interaction, State::Move, Mode::Interaction}, Case{Mode::Waiting, State::Stop, Mode::Waiting}}) {
        frillo->Mode(row.before);
        agent->OnAgentMove.Invoke(row.told, false);
        EXPECT_EQ(frillo->activityMode, row.after) << static_cast<int>(row.told);
    }
}

// A need alert makes the need the active one only in mode Normal; a need above the alert's
// percent is forgotten.
TEST_F(CharacterReactionsTest, ANeedAlertIsIgnoredUntilTheCharacterIsFree) {
    pira->Mode(Mode::Interaction);
    Alert(NeedType::Energy, 30.0f);
    EXPECT_FALSE(pira->activeNeedData);
    pira->Mode(Mode::Normal);
    Alert(NeedType::Energy, 30.0f);
    ASSERT_TRUE(pira->activeNeedData);
    EXPECT_EQ(pira->activeNeedData->type, NeedType::Energy);
    Alert(NeedType::Energy, 40.0f);
    EXPECT_TRUE(pira->activeNeedData) << "40 % still asks";
    Alert(NeedType::Energy, 41.0f);
    EXPECT_FALSE(pira->activeNeedData);
}

// Food held over the character: waiting makes it eat; a chew gives a tenth of Hunger two
// seconds later and frees it; a refusal frees it after two seconds without food.
TEST_F(CharacterReactionsTest, AChewFeedsTheCharacterTwoSecondsLater) {
    pira->ProcessEatingState("waiting");
    EXPECT_TRUE(pira->isEating());
    pira->ProcessEatingState("chew");
    Step(95);
    EXPECT_FLOAT_EQ(pira->dailyLife->GetPercent(NeedType::Hunger), 30.0f) << "1.9 s";
    EXPECT_TRUE(pira->isEating());
    Step(6);
    EXPECT_FLOAT_EQ(pira->dailyLife->GetPercent(NeedType::Hunger), 40.0f);
    EXPECT_TRUE(pira->IsNormalMode());

    pira->ProcessEatingState("waiting");
    pira->ProcessEatingState("nop");
    Step(101);
    EXPECT_FLOAT_EQ(pira->dailyLife->GetPercent(NeedType::Hunger), 40.0f);
    EXPECT_TRUE(pira->IsNormalMode());
    pira->Mode(Mode::Chatting);
    pira->ProcessEatingState("waiting");
    EXPECT_FALSE(pira->isEating()) << "chatting";
}

// The AI's Play activity leaves the selected character in Interaction, not to be disturbed,
// until its next idle start; another character is not its to move.
TEST_F(CharacterReactionsTest, ThePlayActivityHoldsTheCharacterUntilItsNextIdleStart) {
    controller->SelectedCharacter(pira);
    ombly->OnAiActivity(ChatAiActivityType::Play, true);
    EXPECT_TRUE(ombly->IsNormalMode()) << "not selected";
    pira->OnAiActivity(ChatAiActivityType::Play, true);
    EXPECT_TRUE(pira->isInteraction());
    EXPECT_TRUE(pira->dontDisturb);
    pira->OnIdleStart();
    EXPECT_TRUE(pira->IsNormalMode());
    EXPECT_FALSE(pira->dontDisturb);
    pira->OnAiActivity(ChatAiActivityType::Listen, true);
    EXPECT_TRUE(pira->IsCommunicate());
}

// A reply's action plays its clip (the name before ".anim") on the trigger set with its sound,
// and the character's own set comes back once the clip's 4 s are over; an action without
// ".anim" in its name plays nothing and fetches no sound.
TEST_F(CharacterReactionsTest, ATriggeredActionPlaysItsClipWithItsSoundUntilTheClipEnds) {
    std::ifstream file(std::filesystem::path(STANDIN_CONTENT) / "media/music/playroom-tune.mp3", std::ios::binary);
    const std::string mp3{std::istreambuf_iterator<char>(file), {}};
    ASSERT_FALSE(mp3.empty());
    testing_support::LoopbackServer server;
    testing_support::Reply reply(200, mp3);
    reply.contentType = "audio/mpeg";
    server.On("GET", "/dance.mp3", reply);
    controller->SelectedCharacter(pira);
    pira->triggerAnimator = Zerezore3V::CharacterTemplates::TriggerController();
    AiChat::ActionData action;
    action.uri = server.BaseUrl() + "/dance.mp3";
    action.animation = "dance";
    pira->OnAiActivity(ChatAiActivityType::Trigger, true, action);
    action.animation = "dance.anim";
    pira->OnAiActivity(ChatAiActivityType::Trigger, true, action);
    ASSERT_TRUE(RunUntil([&] { return pira->isPlayTriggering; }));
    EXPECT_EQ(server.RequestCount(), 1u) << "the action without a clip fetched nothing";
    EXPECT_EQ(CurrentSet(pira), pira->triggerAnimator);
    Step();
    EXPECT_TRUE(pira->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("dance"));
    auto* source = pira->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    Step(194);
    EXPECT_TRUE(pira->isPlayTriggering) << "3.9 s";
    Step(10);
    EXPECT_FALSE(pira->isPlayTriggering);
    EXPECT_EQ(CurrentSet(pira), own);
    EXPECT_FALSE(source->isPlaying());
}

// An animation's prop goes into the character's element named by it and is destroyed by the
// matching end event; a second spawn of the same path makes none.
TEST_F(CharacterReactionsTest, AnAnimationsPropLivesFromItsSpawnToItsEnd) {
    engine::GameObject* hand = testing_support::MakeObject("Hand", pira->transform());
    int made = 0;
    engine::ObjectTemplate::Register("Props/Cup", [&made] {
        ++made;
        engine::GameObject* cup = engine::GameObject::Create("Cup");
        cup->AddComponent<Zerezore3V::AnimationItem3D>()->targetElement = "hand";
        return cup;
    });
    pira->OnAnimationSpawnObject("Props/Cup");
    pira->OnAnimationSpawnObject("Props/Cup");
    EXPECT_EQ(made, 1);
    ASSERT_TRUE(pira->HasProp("Props/Cup"));
    auto* cup = hand->GetComponentInChildren<Zerezore3V::AnimationItem3D>();
    ASSERT_NE(cup, nullptr);
    EXPECT_TRUE(cup->IsPicked());
    pira->OnAnimationSpawnObjectEnd("Props/Cup");
    EXPECT_FALSE(pira->HasProp("Props/Cup"));
    Step();
    EXPECT_EQ(hand->GetComponentInChildren<Zerezore3V::AnimationItem3D>(), nullptr);

    pira->OnInteractionLoopEnd(0);
    EXPECT_EQ(Blend(pira), 0.0f);
    pira->OnInteractionLoopEnd(2);
    EXPECT_TRUE(Blend(pira) == 0.0f || Blend(pira) == 1.0f);
}

} // namespace
