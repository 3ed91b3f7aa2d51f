/*
 * Runs the flat playroom's car, fireworks and radio frame by frame and checks how they move, play
 * and affect the room around them. A test switches a toy through the isAnimation flag of its
 * animator, steps frames of 0.02 s and then reads the toy's state, position or effects. The toys
 * react during those frames, so the checks come after a Step or RunUntil and not straight after
 * the switch. The radio tests also look past the toy itself, at a flower, the character and the
 * volume of the room's music.
 */
#include "tests/playroom/room/flat/FlatRoom.h"

#include "playroom/room/PlayRoomSoundManager.h"
#include "playroom/room/flat/FlatPlayroom.h"
#include "playroom/room/flat/PlayRoomItemCarToys.h"
#include "playroom/room/flat/PlayRoomItemFireWorks.h"
#include "playroom/room/flat/PlayRoomItemRadio.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/AudioSource.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics2d/BoxCollider2D.h"

#include <gtest/gtest.h>

namespace flat_tests {
namespace {

using PlayRoom::PlayRoomItemAnimation;

class ToysTest : public FlatRoom {
protected:
    // gtest builds a new fixture for each test, so every test body begins in a room that has just
    // settled.
    ToysTest() { Settle(); }

    // Sets the animator flag directly instead of tapping, so a test can choose on or off without
    // depending on the toy's present state.
    static void Play(PlayRoom::ItemController& toy, bool on) {
        toy.GetComponent<engine::Animator>()->SetBool(engine::EnumName(PlayRoomItemAnimation::isAnimation), on);
    }
    static bool Dancing(const PlayRoom::ItemController& item) { return item.isDance; }
    static bool CharacterDancing() { return Character()->GetComponent<engine::Animator>()->GetBool("isDance"); }
    // The room's music volume, once a tune plays.
    static float Music() { return PlayRoom::PlayRoomSoundManager::Instance()->bgm_audioSource->volume(); }
    // 441000 samples at 44100 Hz make a tune of 10 s, longer than the frames any test here steps
    // with it, so the volume is never read after the clip's end.
    static void PlayTune() {
        PlayRoom::PlayRoomSoundManager::Instance()->PlayMusic(
            engine::AudioClip::Create("tune", 441000, 1, 44100, false), 1.0f, true);
    }
};

TEST_F(ToysTest, ACarDrivesOnlyUprightAndTurnedRoundDrivesTheOtherWay) {
    auto* car = ItemOf<PlayRoom::PlayRoomItemCarToys>("CAR");
    ASSERT_NE(car, nullptr);
    car->transform()->rotation(engine::Quaternion::Euler(0.0f, 0.0f, 10.0f));
    Step();
    // Read after a frame with the tilt in place, so that only movement made while switched on
    // counts against it.
    const float tiltedX = car->transform()->position().x;
    Play(*car, true);
    Step(20);
    EXPECT_NEAR(car->transform()->position().x, tiltedX, 1e-3f);
    // Ten degrees of tilt are enough to hold the car, and the speed stays at exactly zero, so none
    // is saved up for the moment it stands upright.
    EXPECT_EQ(car->m_current_speed, 0.0f);

    car->transform()->rotation(engine::Quaternion::identity());
    Step(10);
    const float uprightX = car->transform()->position().x;
    EXPECT_LT(uprightX, tiltedX);
    // The speed grows by 0.05 a frame from zero: 10 frames give 0.5.
    EXPECT_NEAR(car->m_current_speed, 0.05f * 10, 1e-4f);

    // Half a turn about y mirrors the car, so the same drive now takes it towards larger x.
    car->transform()->rotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    Step(10);
    EXPECT_GT(car->transform()->position().x, uprightX);

    Play(*car, false);
    Step(2);
    // Switched off, the car has no speed left within two frames; it does not coast.
    EXPECT_EQ(car->m_current_speed, 0.0f);
}

// The car drives left from x −6 towards the rocket standing at x −7.6 and the wall beyond it,
// over the floor all the way; over furniture only the wall turns it.
TEST_F(ToysTest, ACarTurnsAtAnythingButTheFloorAndOverFurnitureOnlyAtAWall) {
    auto* car = ItemOf<PlayRoom::PlayRoomItemCarToys>("CAR");
    engine::GameObject* rocket = engine::GameObject::Find("Rocket");
    Play(*car, true);
    ASSERT_TRUE(RunUntil([&] { return car->currentAngle == 180.0f; }, 300));
    // Still to the right of the rocket, so it was the rocket that turned the car and not the wall
    // behind it.
    EXPECT_GT(car->transform()->position().x, rocket->transform()->position().x);
    const float turnedAt = car->transform()->position().x;
    // One more second over the floor: contact with the floor must neither turn the car again nor
    // stop it.
    Step(50);
    EXPECT_GT(car->transform()->position().x, turnedAt);
    EXPECT_EQ(car->currentAngle, 180.0f);
}

TEST_F(ToysTest, OverFurnitureACarPushesOnPastObstaclesUntilAWallTurnsIt) {
    auto* car = ItemOf<PlayRoom::PlayRoomItemCarToys>("CAR");
    engine::GameObject* furniture = engine::GameObject::Create("FURNITURE");
    furniture->transform()->position({-5.0f, -3.0f, 0.0f});
    // A trigger 10 wide and 3 high around (−5, −3) covers x −10 to 0 and y −4.5 to −1.5, so the
    // car is over it from its start at x −6, and nothing solid is added to its path.
    auto* area = furniture->AddComponent<engine::BoxCollider2D>();
    area->size({10.0f, 3.0f});
    area->isTrigger(true);
    Play(*car, true);
    Step(100);
    EXPECT_TRUE(car->isUnRotate);
    EXPECT_EQ(car->currentAngle, 0.0f); // held up by the rocket
    engine::Object::Destroy(engine::GameObject::Find("Rocket"));
    // With the rocket gone the car can go on to the wall, within at most 300 frames or 6 s.
    ASSERT_TRUE(RunUntil([&] { return car->currentAngle == 180.0f; }, 300));
    EXPECT_LT(car->transform()->position().x, -7.0f);
}

TEST_F(ToysTest, FireworksBlowConfettiAQuarterSecondAfterStartingAndAgainAfterAStop) {
    auto* fireworks = ItemOf<PlayRoom::PlayRoomItemFireWorks>("FIREWORKS");
    ASSERT_NE(fireworks, nullptr);
    const engine::ParticleSystem* confetti = fireworks->m_ConfettiBlastRainbow.get();
    // The second round shows that a stop clears isEffectPlayed, without which the confetti would
    // blow only once.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Play(*fireworks, true);
        Step(2); // in "animation" from the next animator update
        // The frames straddle the quarter second: ten after the state is entered are 0.2 s, still
        // without confetti, and four more make 0.28 s.
        Step(10);
        EXPECT_FALSE(confetti->isPlaying());
        Step(4);
        EXPECT_TRUE(confetti->isPlaying());
        Play(*fireworks, false);
        Step(3);
        EXPECT_FALSE(confetti->isPlaying());
        EXPECT_FALSE(fireworks->isEffectPlayed);
    }
}

TEST_F(ToysTest, TwoRadiosKeepTheDanceAndTheLowMusicUntilTheLastStops) {
    auto* radio = ItemOf<PlayRoom::PlayRoomItemRadio>("RADIO");
    ASSERT_NE(radio, nullptr);
    // A second radio from the same template, under the first one's parent, so that two sources of
    // dance and quiet overlap.
    auto* second = engine::Object::Instantiate(
                       engine::ObjectTemplate::Find(std::string(PlayRoom::FlatPlayroom::kItemsPath) + "RADIO"),
                       {1.0f, -3.5f, 0.0f}, engine::Quaternion::identity(), radio->transform()->parent())
                       ->GetComponent<PlayRoom::PlayRoomItemRadio>();
    auto* flower = Item("FLOWER");
    PlayTune();
    Step();
    const float normal = Music();
    ASSERT_GT(normal, 0.0f);

    Play(*radio, true);
    // 20 frames are 0.4 s, short of the half second the radio must play before the others dance.
    Step(20);
    EXPECT_FALSE(Dancing(*flower));
    Step(10); // past 0.5 s
    EXPECT_TRUE(Dancing(*flower));
    EXPECT_TRUE(CharacterDancing());
    EXPECT_TRUE(radio->m_MusicalNotesLeft->isPlaying());
    EXPECT_EQ(Music(), 0.0f);

    Play(*second, true);
    // The radios overlap for 0.1 s; the first then stops, and 40 frames (0.8 s) leave ample time
    // for a wrongly ended dance to show.
    Step(5);
    Play(*radio, false);
    Step(40);
    EXPECT_TRUE(Dancing(*flower));
    EXPECT_TRUE(CharacterDancing());
    // The notes belong to the single radio and stop with it, while dance and volume depend on
    // whether any radio still plays.
    EXPECT_FALSE(radio->m_MusicalNotesLeft->isPlaying());
    EXPECT_EQ(Music(), 0.0f);

    Play(*second, false);
    Step(40);
    EXPECT_FALSE(Dancing(*flower));
    EXPECT_FALSE(CharacterDancing());
    // Compared exactly: the earlier volume itself has to come back, not one close to it.
    EXPECT_EQ(Music(), normal);
}

TEST_F(ToysTest, AFlowerPutBesideAPlayingRadioDancesAtOnce) {
    auto* radio = ItemOf<PlayRoom::PlayRoomItemRadio>("RADIO");
    Play(*radio, true);
    // After 0.1 s the radio has not yet played for the half second that starts the others dancing,
    // so a flower dancing one frame after it appears did not wait for that moment.
    Step(5);
    auto* flower = engine::Object::Instantiate(
                       engine::ObjectTemplate::Find(std::string(PlayRoom::FlatPlayroom::kItemsPath) + "FLOWER"),
                       {5.5f, -3.4f, 0.0f}, engine::Quaternion::identity(), radio->transform()->parent())
                       ->GetComponent<PlayRoom::ItemController>();
    Step();
    EXPECT_TRUE(Dancing(*flower));
}

} // namespace
} // namespace flat_tests
