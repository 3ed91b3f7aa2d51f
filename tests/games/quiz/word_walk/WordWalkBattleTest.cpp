/*
 * Plays out the fight between the mascot and a question's monster, and checks the sounds that go
 * with it. The battle tests open a race, tap a card and then follow the result through the track's
 * state: which child of the bullet is active, which animator state runs, how far the monster has
 * faded. Monster sounds are checked through the captured log, so the capture has to exist before
 * the race starts. The clip lookup is tested on its own, without a scene.
 */
#include "tests/games/quiz/word_walk/WordWalkFixture.h"
#include "tests/support/LogCapture.h"

#include "games/quiz/word_walk/AudioPlayer.h"
#include "games/quiz/word_walk/Player.h"
#include "games/quiz/word_walk/SoundMonster.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/Renderer.h"
#include "engine/media/components/Animator.h"

#include <gtest/gtest.h>

namespace word_walk_testing {
namespace {

class WordWalkBattle : public WordWalkFixture {
protected:
    // Counts the monsters now in the field, not the questions: once the first monster is gone, the
    // second question's monster is at index 0.
    static engine::GameObject* MonsterAt(int index) { return Track().MonsterField->GetChild(index)->gameObject(); }
    static bool Plays(engine::GameObject& object, const char* state) {
        // Reads the current state of layer 0, so the animator must sit on the object itself.
        return object.GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
};

TEST_F(WordWalkBattle, ARightAnswerLoadsABulletThatTheMascotShootsAtTheMonster) {
    RaceTo(TapQuestions(2));
    ASSERT_EQ(Track().MonsterField->childCount(), 1);
    // Held as a Ref because later checks ask whether the monster still exists.
    engine::Ref<engine::GameObject> monster = MonsterAt(0);
    // Half a field piece ahead of the start; the next one half a piece less a unit further.
    EXPECT_FLOAT_EQ(monster->transform()->localPosition().x, 5.0f);
    // 5 for the first monster, plus half a piece less a unit (5 - 1 = 4), gives 9.
    EXPECT_FLOAT_EQ(Track().monsterClonePosX, 9.0f);
    TapCard(0);
    ASSERT_TRUE(Track().currentBullet);
    // A plain reference, good only while the bullet lives; it is not used after the wait that ends
    // with currentBullet empty.
    engine::GameObject& bullet = *Track().currentBullet;
    // The bullet's children mark its stages: 0 when loaded, 1 in flight, 2 on reaching the
    // monster.
    EXPECT_TRUE(bullet.transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(bullet.transform()->GetChild(1)->gameObject()->activeSelf());
    EXPECT_NEAR(bullet.transform()->position().y, Track().BulletPosition.y + 0.2f, 1e-4f);
    // Two seconds on the mascot attacks and its shot flies for a second.
    ASSERT_TRUE(Await([&] { return bullet.transform()->GetChild(1)->gameObject()->activeSelf(); }, 150));
    EXPECT_TRUE(Plays(*Track().player->selectionCharacter, "Attack"));
    ASSERT_TRUE(Await([&] { return bullet.transform()->GetChild(2)->gameObject()->activeSelf(); }, 60));
    EXPECT_NEAR(bullet.transform()->position().x, monster->transform()->position().x, 1e-4f);
    EXPECT_NEAR(bullet.transform()->position().y, 0.3f, 1e-4f);
    ASSERT_TRUE(monster);
    // The hit shows on the bullet first; the monster's stun is looked for one step later.
    Step();
    EXPECT_TRUE(Plays(*monster, "Stun"));
    EXPECT_EQ(monster->GetComponent<engine::Renderer>()->sharedMaterial(), Track().TransparencyMaterial);
    Wait(1.05f);
    // The fade runs on the shared material, so its alpha is read there. At 0 the monster is
    // invisible but not yet destroyed, as the check on the Ref below shows.
    EXPECT_FLOAT_EQ(Track().TransparencyMaterial->color().a, 0.0f);
    EXPECT_FALSE(Track().currentBullet);
    EXPECT_TRUE(monster);
    // The next question's monster waits further on; the old one goes at trigger 3.
    AwaitBoard();
    ASSERT_EQ(Track().MonsterField->childCount(), 1);
    EXPECT_FLOAT_EQ(MonsterAt(0)->transform()->localPosition().x, 9.0f);
}

TEST_F(WordWalkBattle, AWrongAnswerMakesTheMonsterAttackAndTheMascotLose) {
    testing_support::LogCapture log;
    RaceTo(TapQuestions(1));
    // Card 2 is a wrong one. Both animations are checked without a further wait, and no bullet may
    // have been loaded.
    TapCard(2);
    EXPECT_TRUE(Plays(*MonsterAt(0), "Attack"));
    EXPECT_TRUE(Plays(*Track().player->selectionCharacter, "Lose"));
    EXPECT_TRUE(log.Contains("Monster " + std::to_string(Track().monsterIndex) + " : sound [Attack]"));
    EXPECT_FALSE(Track().currentBullet);
}

TEST_F(WordWalkBattle, AMonsterTemplatesFirstSoundPlaysOnceAScene) {
    testing_support::LogCapture log;
    games["colours"] = TapQuestions(2);
    OpenFreePlay();
    // One template: both questions meet the same monster.
    Track().Monster.resize(1);
    Tap(*Manager().setupRoom->quickPlayBtn->gameObject());
    AwaitRace();
    AwaitBoard();
    // Counts over the whole log at each call, so a second result of 1 means that nothing was added
    // since the first.
    auto firsts = [&] {
        std::size_t count = 0;
        for (const auto& entry : log.Entries()) count += entry.message == "Monster 0 : sound [First]";
        return count;
    };
    EXPECT_EQ(firsts(), 1u);
    TapCard(0);
    Wait(2.5f);
    AwaitBoard();
    // Makes sure that the second question is really up; otherwise the unchanged count would prove
    // nothing.
    EXPECT_EQ(Track().currectQuestions->_id, "q2");
    EXPECT_EQ(firsts(), 1u);
}

TEST(WordWalkSounds, MonsterClipsByEventAndEffectsByKind) {
    testing_support::LogCapture log;
    auto clip = engine::AudioClip::Create("roar", 10, 1, 8000, false);
    // The second slot is left empty and is the one "Attack" reads. A known event without a clip
    // gives null silently, while an unknown name such as "Run" also logs a warning, so the check
    // for no warning must come before "Run" is asked for.
    WordWalk::SoundMonster sounds{{clip}, {}, {clip}, {clip}};
    for (const char* name : {"Idle", "Hit", "First"}) EXPECT_EQ(sounds.GetClip(name), clip) << name;
    EXPECT_EQ(sounds.GetClip("Attack"), nullptr);
    EXPECT_FALSE(log.Contains("Missing sound"));
    EXPECT_EQ(sounds.GetClip("Run"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Missing sound Run"));
}

TEST_F(WordWalkBattle, AnEffectWithoutAClipIsReported) {
    testing_support::LogCapture log;
    games["colours"] = TapQuestions(1);
    OpenFreePlay();
    WordWalk::AudioPlayer& audio = *Track().audioPlayer;
    EXPECT_EQ(audio.SFXDict.size(), 8u);
    // Removing the entry after the size check leaves PlaySFX without a clip for this kind; it must
    // log an error naming the kind and return normally.
    audio.SFXDict.erase(WordWalk::WW_SFX::EndGame);
    audio.PlaySFX(WordWalk::WW_SFX::EndGame);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "KeyNotFoundException :EndGame"));
}

} // namespace
} // namespace word_walk_testing
