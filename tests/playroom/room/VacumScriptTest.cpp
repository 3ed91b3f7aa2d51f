/*
 * Runs the vacuum along its route and checks when it hums, when it moves and how it looks. The
 * fixture prepares the sound player and the selected character before the template builds the
 * vacuum. The tests then judge it from outside, by its distance to the route's points and by what
 * the sound player's source is playing, while time advances in coarse fixed frames.
 */
#include "playroom/room/PlayRoomSoundManager.h"
#include "playroom/room/VacumScript.h"
#include "playroom/room/VacumTemplate.h"

#include "tests/playroom/room/RoomScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/math/Random.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/AudioSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace room_tests {
namespace {

// The room's vacuum as its template makes it, with a hum of its own and the room's sound player
// ready, Dovo selected.
class VacumTest : public RoomScene {
protected:
    VacumTest() {
        // A fixed seed makes the random draws the same in every run.
        engine::Random::InitState(5);
        sounds = engine::GameObject::Create("PlayRoomSoundManager")->AddComponent<PlayRoom::PlayRoomSoundManager>();
        sounds->Init();
        controller->SelectedCharacter(dovo);
        VacumTemplate::Build();
        vacuum = engine::GameObject::Find("Vacum")->GetComponent<VacumScript>();
        // 441000 samples at 44100 a second make a hum of 10 s, well over the second it sounds
        // before a move.
        vacuum->vacumSfx = engine::AudioClip::Create("hum", 441000, 1, 44100, false);
    }

    // The point of the route the vacuum stands on, or -1 between points.
    int PointAt() const {
        for (std::size_t i = 0; i < vacuum->positionList.size(); ++i)
            if (engine::Vector3::Distance(vacuum->transform()->position(),
                                          vacuum->positionList[i]->transform()->position()) < 1e-3f)
                return static_cast<int>(i);
        return -1;
    }
    bool Humming() const {
        // The clip is compared too, so another effect on the same source does not pass for the
        // hum.
        return sounds->sfx_audioSource && sounds->sfx_audioSource->isPlaying() &&
               sounds->sfx_audioSource->clip() == vacuum->vacumSfx;
    }

    PlayRoom::PlayRoomSoundManager* sounds = nullptr;
    VacumScript* vacuum = nullptr;
};

// Seconds a frame: coarse, as the legs take up to 20 s each.
constexpr float kDt = 0.05f;

TEST_F(VacumTest, TheRouteGoesThereAndBackThroughTheMiddleHummingASecondBeforeEachMove) {
    std::vector<int> stops;
    int last = PointAt();
    ASSERT_EQ(last, 0);
    float elapsed = 0.0f, legStart = -1.0f;
    bool humming = false, moving = false;
    int moves = 0;
    // 4000 frames of 0.05 s allow 200 s; the loop ends sooner once six stops are in.
    for (int frame = 0; frame < 4000 && stops.size() < 6; ++frame) {
        const engine::Vector3 before = vacuum->transform()->position();
        Step(1, kDt);
        elapsed += kDt;
        // Only the change from silence to humming starts the clock, so the 1 s wait is measured
        // from the hum's first frame, give or take two frames (0.1 s).
        if (Humming() && !humming) legStart = elapsed;
        humming = Humming();
        const bool movingNow = before != vacuum->transform()->position();
        if (movingNow && !moving) {
            ++moves;
            EXPECT_NEAR(elapsed - legStart, 1.0f, 2 * kDt) << moves;
        }
        moving = movingNow;
        const int now = PointAt();
        // Between points now is −1 and last is kept, so a long stay at one point counts as one
        // stop.
        if (now >= 0 && now != last) stops.push_back(now);
        if (now >= 0) last = now;
    }
    EXPECT_EQ(stops, (std::vector<int>{1, 2, 1, 0, 1, 2}));
    EXPECT_EQ(moves, 6);
}

TEST_F(VacumTest, DuringAConversationTheVacuumIsSilentButStillChangesItsLook) {
    dovo->activityMode = Zerezore3V::CharacterBehaviour::ActivityMode::Communicate;
    const auto* animator = vacuum->animator.get();
    ASSERT_TRUE(RunUntil([&] { return PointAt() == 1; }, 1000, kDt));
    // On to point 2: the look of the way to the end, without the animation.
    ASSERT_TRUE(RunUntil([&] { return !animator->enabled(); }, 1000, kDt));
    EXPECT_EQ(vacuum->vacumRen->sprite(), vacuum->moveBackSpr);
    EXPECT_FALSE(Humming());

    dovo->activityMode = Zerezore3V::CharacterBehaviour::ActivityMode::Normal;
    // The change need not come at once: the wait allows up to 1000 frames, or 50 s, for the
    // animation to come back on.
    ASSERT_TRUE(RunUntil([&] { return animator->enabled(); }, 1000, kDt));
    EXPECT_TRUE(vacuum->vacumRen->flipX());
    EXPECT_TRUE(Humming());
}

} // namespace
} // namespace room_tests
