/*
 * Checks when a greeting figure and a butterfly start their animations, by counting frames of 0.02
 * s. The figure must enter its "sayHi" state after its wait and have the clip of the current
 * edition's language on its audio source. The butterfly's waits are random, so its flights are
 * only held to a range of frames.
 */
#include "playroom/room/CharacterSayHiControl.h"

#include "backend/storage/LocalDataPlayer.h"
#include "tests/support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class CharacterSayHiControlTest : public testing_support::EngineFixture {
protected:
    // 4800 samples at 48000 a second make 0.1 s of sound; the tests compare only the clip's name.
    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
        return engine::AudioClip::Create(name, 4800, 1, 48000, false);
    }
    // A figure greeting 2 s after its start (from 2 up to 3 − 1 seconds).
    engine::AudioSource* Figure() {
        engine::GameObject* object = engine::GameObject::Create("Figure");
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->layers.push_back({"Base", "Idle", {{"Idle", "", 1.0f, {}}, {"sayHi", "", 1.0f, {}}}, {}});
        // Kept in the fixture so that Greeting() looks at the figure made last.
        animator = object->AddComponent<engine::Animator>();
        animator->runtimeAnimatorController(controller);
        auto* source = object->AddComponent<engine::AudioSource>();
        auto* figure = object->AddComponent<Zerezore3V::CharacterSayHiControl>();
        figure->sayHiMin = 2;
        figure->sayHiMax = 3;
        figure->audioClips = {Clip("hello")};
        figure->audioClipsChi = {Clip("nihao")};
        return source;
    }
    bool Greeting() const { return animator->GetCurrentAnimatorStateInfo(0).IsName("sayHi"); }
    engine::Animator* animator = nullptr;
};

TEST_F(CharacterSayHiControlTest, AFigureGreetsAfterItsWaitInTheEditionsLanguage) {
    struct Case {
        const char* name;
        bool school, playMode;
        const char* clip;
    };
    for (const Case& c : {Case{"main edition", false, false, "hello"}, Case{"school edition", true, false, "nihao"},
                          Case{"school play mode", false, true, "nihao"}}) {
        SCOPED_TRACE(c.name);
        // Both settings are written in every round, so none carries over from the case before.
        LocalDataPlayer::ActiveWexa(c.school);
        LocalDataPlayer::ChangeMode(c.playMode);
        engine::AudioSource* source = Figure();
        // 99 frames are 1.98 s, just short of the 2 s wait; two more bring 2.02 s.
        Step(99);
        EXPECT_FALSE(Greeting()) << "1.98 s";
        Step(2);
        EXPECT_TRUE(Greeting()) << "2 s";
        ASSERT_TRUE(source->clip());
        EXPECT_EQ(source->clip()->name(), c.clip);
        engine::Object::DestroyImmediate(source->gameObject());
    }
}

// The first flight comes 1 to 9 s after the start, the next 5 to 14 s after it.
TEST_F(CharacterSayHiControlTest, AButterflyFliesAtRandomIntervals) {
    engine::GameObject* object = engine::GameObject::Create("Butterfly");
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {{"play", engine::AnimatorControllerParameterType::Trigger}};
    // No transition uses up the "play" trigger, so it stays set and can be read with GetBool until
    // the test resets it.
    controller->layers.push_back({"Base", "Idle", {{"Idle", "", 1.0f, {}}}, {}});
    auto* wings = object->AddComponent<engine::Animator>();
    wings->runtimeAnimatorController(controller);
    object->AddComponent<Zerezore3V::ButterflyMove>();
    Step(49);
    EXPECT_FALSE(wings->GetBool("play")) << "0.98 s";
    int frame = 49;
    // The cap of 1000 frames, 20 s, ends the loop if no flight comes; the upper bound below then
    // fails.
    while (!wings->GetBool("play") && frame < 1000) {
        Step();
        ++frame;
    }
    // 1 s is 50 frames and 9 s is 450, with one frame of allowance. The second wait is measured
    // the same way: 250 to 700 frames, plus one.
    EXPECT_GE(frame, 50);
    EXPECT_LE(frame, 451) << "by 9 s";
    wings->ResetTrigger("play");
    const int flew = frame;
    while (!wings->GetBool("play") && frame < 2000) {
        Step();
        ++frame;
    }
    EXPECT_GE(frame - flew, 250) << "5 s at least";
    EXPECT_LE(frame - flew, 701) << "14 s at most";
}

} // namespace
