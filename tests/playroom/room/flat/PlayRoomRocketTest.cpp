/*
 * Taps the playroom's rocket and follows its countdown to a launch or to a cancelled start. The
 * fixture gives the rocket pictures and a sound of its own, so Shown() can read the current count
 * from a texture's width, and Launched() takes a disabled collider as the sign of the launch.
 * Times are counted in frames of 0.02 s, starting with the press and not with the release.
 */
#include "tests/playroom/room/flat/FlatRoom.h"

#include "playroom/room/flat/PlayRoomRocket.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/AudioSource.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics2d/Collider2D.h"

#include <gtest/gtest.h>

#include <memory>

namespace flat_tests {
namespace {

using PlayRoom::PlayRoomRocket;

class RocketTest : public FlatRoom {
protected:
    RocketTest() {
        Settle();
        rocket = engine::GameObject::Find("Rocket")->GetComponent<PlayRoomRocket>();
        // Three pictures of their own, told apart by their texture's size.
        rocket->countdownImg.clear();
        // Picture n has a texture n pixels wide and stands at index n − 1, so the countdown goes
        // through the list from its end: 3, 2, 1.
        for (int side = 1; side <= 3; ++side)
            rocket->countdownImg.push_back(engine::Sprite::Create(std::make_shared<engine::Texture2D>(side, side),
                                                                  {0.0f, 0.0f, 1.0f * side, 1.0f * side}, {0.5f, 0.5f},
                                                                  100.0f));
        // A clip of 10 s outlasts the countdown of 3 s, so silence after a cancel means that the
        // sound was stopped and did not run out.
        rocket->GetComponent<engine::AudioSource>()->clip(engine::AudioClip::Create("count", 441000, 1, 44100, false));
    }

    // The picture the countdown shows: 1, 2 or 3 after the side of its texture; 0 for none shown.
    int Shown() const {
        const engine::SpriteRenderer* count = rocket->countdownRen.get();
        // A hidden object may still hold its last sprite, so both are checked before the texture
        // is read.
        if (!count->gameObject()->activeSelf() || !count->sprite()) return 0;
        return count->sprite()->texture()->width();
    }
    bool Launched() const { return !rocket->GetComponent<engine::Collider2D>()->enabled(); }

    // Set in the constructor once the room has settled; the component belongs to the scene, not to
    // the fixture.
    PlayRoomRocket* rocket = nullptr;
};

TEST_F(RocketTest, ATapDuringTheCountdownPutsTheRocketBackExactlyAndAThirdTapStartsAfresh) {
    const engine::Vector3 origin = rocket->transform()->position();
    const engine::Quaternion turn = rocket->transform()->rotation();
    Tap(*rocket);
    EXPECT_EQ(Shown(), 3);
    Step(55);                                           // past the first second
    EXPECT_NE(rocket->transform()->position(), origin); // shaking
    EXPECT_EQ(Shown(), 2);
    EXPECT_TRUE(rocket->GetComponent<engine::AudioSource>()->isPlaying());

    Tap(*rocket);
    EXPECT_FALSE(rocket->isStart);
    // Compared exactly: the shaking must leave no remainder, or each cancelled start would shift
    // the rocket a little.
    EXPECT_EQ(rocket->transform()->position(), origin);
    EXPECT_EQ(rocket->transform()->rotation(), turn);
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(rocket->GetComponent<engine::AudioSource>()->isPlaying());
    // 4 s are longer than a whole countdown, so nothing of the cancelled one can still be pending.
    Step(200);
    EXPECT_EQ(rocket->transform()->position(), origin);
    EXPECT_FALSE(Launched());

    Tap(*rocket);
    // The count starts at 3 again and not at the 2 where it was cancelled.
    EXPECT_EQ(Shown(), 3);
    EXPECT_TRUE(rocket->isStart);
}

TEST_F(RocketTest, ThreePicturesLaunchAfterThreeSecondsAndTheCharacterWavesGoodbye) {
    // The character's own greeting is over.
    ASSERT_TRUE(RunUntil([] { return !Character()->isPlayInitEvent && AnimatorIn(*Character(), "Idle"); }, 300));
    Press(rocket->transform()->position());
    // The countdown started with the press: 3 s are 150 frames.
    Step(148);
    // 148 frames are 2.96 s, still within the last second.
    EXPECT_EQ(Shown(), 1);
    EXPECT_FALSE(Launched());
    // Releasing after the long press does not cancel the countdown; the two frames that follow
    // complete the 150.
    Release();
    Step(2);
    EXPECT_TRUE(Launched());
    EXPECT_EQ(Shown(), 0);
    EXPECT_TRUE(rocket->particles[0]->isPlaying());
    EXPECT_TRUE(AnimatorIn(*Character(), "SayHi"));
    const float launchedAt = rocket->transform()->position().y;
    Step(10);
    // The climb is kRise for each frame at a constant rate, measured from a height read after the
    // launch.
    EXPECT_NEAR(rocket->transform()->position().y, launchedAt + 10 * PlayRoomRocket::kRise, 1e-3f);
}

} // namespace
} // namespace flat_tests
