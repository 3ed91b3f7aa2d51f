/*
 * Checks the playroom's character: how it is spawned and replaced, when it greets, which idle
 * variants it shows, and how taps, talking and listening change its animator. Entry counters
 * hooked into animator states tell how often a state was entered, which looking at the present
 * state could miss. The fixture is the plain FlatRoom without a settling constructor, so the
 * frames a test steps count from the character's appearance. Tests that need a character at rest
 * call Settle() themselves.
 */
#include "tests/playroom/room/flat/FlatRoom.h"

#include "playroom/room/backgrounds/PlayRoomSavePostion.h"
#include "playroom/room/backgrounds/PlayRoomSetupBG.h"
#include "playroom/room/flat/FlatPlayroom.h"
#include "playroom/room/flat/PlayRoomCharacterSpawnManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/AudioSource.h"
#include "engine/media/components/StateMachineBehaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace flat_tests {
namespace {

using PlayRoom::PlayRoomCharacter;
using PlayRoom::PlayRoomCharacterSpawnManager;

// Counts the entries into an animator state.
class Entries : public engine::StateMachineBehaviour {
public:
    // Counts from the moment the behaviour is added; earlier entries are not included.
    int count = 0;
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int32_t) override { ++count; }
};

// The counter is shared between the animator and the caller, so the test can go on reading the
// count while the animator raises it.
std::shared_ptr<Entries> Count(PlayRoomCharacter& character, const char* state) {
    auto entries = std::make_shared<Entries>();
    character.GetComponent<engine::Animator>()->AddStateMachineBehaviour(state, entries);
    return entries;
}

bool Flag(const PlayRoomCharacter& character, const char* name) {
    return character.GetComponent<engine::Animator>()->GetBool(name);
}

// Returns null when the character has no child named "sound", so callers check the result before
// using it.
const engine::AudioSource* Voice(const PlayRoomCharacter& character) {
    const engine::Transform* sound = character.transform()->Find("sound");
    return sound ? sound->GetComponent<engine::AudioSource>() : nullptr;
}

using CharacterTest = FlatRoom;

TEST_F(CharacterTest, TheSpawnerPutsTheCharacterInAndHandsItToTheBackgroundAndThePositionSaver) {
    PlayRoomCharacterSpawnManager* spawner = PlayRoomCharacterSpawnManager::Instance();
    ASSERT_NE(spawner, nullptr);
    PlayRoomCharacter* first = spawner->currentCharacter();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "Pira(Clone)");
    EXPECT_EQ(spawner->playRoomSavePostion->characterPosition.get(), first->gameObject());
    ASSERT_EQ(PlayRoom::PlayRoomSetupBG::Instance()->disableObjOnShopOpen.size(), 1u);

    // A second character takes the first one's place, which goes with its object.
    const engine::Ref<engine::GameObject> old = first->gameObject();
    spawner->SpawnCharacter(
        engine::ObjectTemplate::Find(spawner->playerPrefabPath + PlayRoom::FlatPlayroom::kCharacter));
    // The replaced object is looked for only after a frame has passed since the spawn.
    Step();
    EXPECT_FALSE(old);
    ASSERT_NE(spawner->currentCharacter(), nullptr);
    // `first` serves only as an address here; its object is gone, so it must not be dereferenced.
    EXPECT_NE(spawner->currentCharacter(), first);
    EXPECT_EQ(spawner->playRoomSavePostion->characterPosition.get(), spawner->currentCharacter()->gameObject());
    // The background's list gains an entry with each spawn: one after the first character, two
    // after the second.
    EXPECT_EQ(PlayRoom::PlayRoomSetupBG::Instance()->disableObjOnShopOpen.size(), 2u);

    // Without a template the character is only taken out.
    spawner->SpawnCharacter({});
    Step();
    EXPECT_EQ(spawner->currentCharacter(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Pira(Clone)"), nullptr);
}

TEST_F(CharacterTest, GreetsThreeSecondsAfterItAppearsUnlessDraggedFirst) {
    PlayRoomCharacter* character = Character();
    auto greetings = Count(*character, "SayHi");
    Step(145); // 2.9 s
    EXPECT_EQ(greetings->count, 0);
    // 155 frames in all are 3.1 s, just past the three seconds.
    Step(10);
    EXPECT_EQ(greetings->count, 1);
    ASSERT_NE(Voice(*character), nullptr);
    EXPECT_TRUE(Voice(*character)->isPlaying());
    EXPECT_FALSE(character->isPlayInitEvent);
    // Another 6 s without a second greeting: it belongs to the appearance and does not repeat.
    Step(300);
    EXPECT_EQ(greetings->count, 1);
}

TEST_F(CharacterTest, ADragWithinTheFirstThreeSecondsKeepsItFromGreeting) {
    PlayRoomCharacter* character = Character();
    auto greetings = Count(*character, "SayHi");
    // Settling and dragging have to fit into the first three seconds, as a later drag would find
    // the greeting already given.
    Settle();
    DragTo(*character, character->transform()->position() + engine::Vector3{2.0f, 1.0f, 0.0f}, 10);
    Release();
    // These 4 s carry the test past the moment of the greeting whatever the drag took.
    Step(200);
    EXPECT_EQ(greetings->count, 0);
    // The drag uses up the greeting for good and does not just put it off.
    EXPECT_FALSE(character->isPlayInitEvent);
}

TEST_F(CharacterTest, IdleVariantsComeInPairsOfTwoAndThree) {
    // A fixed seed makes the random waits and variants the same in every run.
    engine::Random::InitState(11);
    PlayRoomCharacter* character = Character();
    auto* animator = character->GetComponent<engine::Animator>();
    std::vector<int> variants;
    auto two = Count(*character, "Idle2");
    auto three = Count(*character, "Idle3");
    // Sum of both counters at the last look. Six variants need at most 3 + 6 × 20 = 123 s, so the
    // limit of 130 s is enough.
    int seen = 0;
    // The greeting at 3 s, then a variant every 10 to 20 s.
    for (int frame = 0; frame < 50 * 130 && variants.size() < 6; ++frame) {
        Step();
        // An unchanged sum means that no variant began in this frame.
        if (two->count + three->count == seen) continue;
        seen = two->count + three->count;
        variants.push_back(animator->GetInteger("Idle"));
    }
    ASSERT_EQ(variants.size(), 6u);
    // Pairs are (0, 1), (2, 3) and (4, 5), and each must hold both variants. 2, 3, 3, 2 passes,
    // since a repeat across two pairs is allowed; 2, 2, 3, 3 does not. The size asserted above
    // keeps i + 1 in range.
    for (std::size_t i = 0; i < variants.size(); i += 2) {
        EXPECT_NE(variants[i], variants[i + 1]) << i;
        EXPECT_TRUE((variants[i] == 2 || variants[i] == 3) && (variants[i + 1] == 2 || variants[i + 1] == 3)) << i;
    }
}

TEST_F(CharacterTest, ATapDuringThePreviousHalfSecondKeepsTheClickForHalfASecondAfterTheLast) {
    PlayRoomCharacter* character = Character();
    Settle();
    Tap(*character);
    EXPECT_TRUE(Flag(*character, "isClick"));
    Step(13); // 0.3 s after the first tap
    Tap(*character);
    Step(20); // 0.4 s after the second, 0.7 s after the first
    // Counted from the first tap the half second is over, so only the second tap can be keeping
    // the flag up.
    EXPECT_TRUE(Flag(*character, "isClick"));
    // Eight frames add 0.16 s, which makes about 0.56 s since the second tap.
    Step(8);
    EXPECT_FALSE(Flag(*character, "isClick"));
}

TEST_F(CharacterTest, TalkingAndListeningEndEachOtherAndChangeOnlyOnAChange) {
    PlayRoomCharacter* character = Character();
    auto talks = Count(*character, "Talk");
    auto listens = Count(*character, "Listen");
    character->DoTalk(true);
    Step();
    // Asking for what is already so must not enter the state again, hence the count of 1 below.
    character->DoTalk(true);
    Step(3);
    EXPECT_EQ(talks->count, 1);
    EXPECT_TRUE(Flag(*character, "isTalk"));

    // Talking is not switched off first: DoListen has to end it, in the character's own field as
    // well as in the animator's flag.
    character->DoListen(true);
    Step(3);
    EXPECT_FALSE(character->isTalking);
    EXPECT_FALSE(Flag(*character, "isTalk"));
    EXPECT_TRUE(character->isListening);
    EXPECT_TRUE(Flag(*character, "isListen"));
    EXPECT_EQ(listens->count, 1);
    EXPECT_TRUE(AnimatorIn(*character, "Listen"));
}

} // namespace
} // namespace flat_tests
