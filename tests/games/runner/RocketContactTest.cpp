#include "tests/games/runner/RocketDriveFixture.h"

#include "games/runner/rocket_drive/RDGameTag.h"
#include "games/runner/rocket_drive/RDObjectBehaviour.h"
#include "games/runner/rocket_drive/RDProgressBar.h"
#include "games/runner/rocket_drive/RDRocketController.h"
#include "games/runner/rocket_drive/RDRocketDetector.h"
#include "games/runner/rocket_drive/RDSpawnManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/media/components/Animator.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using runner_testing::RocketDriveFixture;

// The space world's game with the words spoken as themselves, ready and its dialog closed.
class RocketContactTest : public RocketDriveFixture {
protected:
    void Start(const std::string& extra = "") {
        DriveSet(Word("cat", "", "cat") + "," + Word("dog", "", "dog") + "," + Word("bird", "", "bird"),
                 R"(,"theme":2)" + extra);
        AwaitReady();
        if (HasFatalFailure()) return;
        Tap(*Manager().okButton->gameObject());
        detector = engine::Object::FindObjectOfType<RDRocketDetector>();
        ASSERT_NE(detector, nullptr);
    }
    engine::Vector3 VehicleAt() const { return Manager().playerGameObject->transform()->position(); }
    // The live word items.
    static std::vector<RDItem*> Items() {
        std::vector<RDItem*> items;
        for (const auto& object : RDSpawnManager::Instance()->activeObject)
            if (auto* item = dynamic_cast<RDItem*>(object.get())) items.push_back(item);
        return items;
    }
    // Puts the item on the vehicle; its word.
    std::string DriveInto(RDItem& item) {
        const std::string word = item.Info().word;
        item.transform()->position(VehicleAt());
        Step(2);
        return word;
    }
    // A trigger of that tag on the vehicle, under a parent of its own.
    engine::GameObject* Thing(const char* tag) {
        engine::GameObject* holder = engine::GameObject::Create(std::string(tag) + "Holder");
        engine::GameObject* thing = engine::GameObject::Create(tag);
        thing->tag(tag);
        thing->transform()->SetParent(holder->transform(), false);
        auto* circle = thing->AddComponent<engine::CircleCollider2D>();
        circle->radius(0.3f);
        circle->isTrigger(true);
        holder->transform()->position(VehicleAt());
        return thing;
    }
    static bool Crashing() {
        auto* animator = engine::Object::FindObjectOfType<RDRocketDetector>()->GetComponent<engine::Animator>();
        return animator->GetCurrentAnimatorStateInfo(0).IsName("OmblyCrash");
    }
    static bool Captioned(const std::string& word) {
        for (auto* text : engine::Object::FindObjectsOfType<engine::Text>())
            if (text->text() == word) return true;
        return false;
    }

    RDRocketDetector* detector = nullptr;
    testing_support::LogCapture logs;
};

// Two pickups within a second are both counted, and their captions and speeches follow the
// pickup order, the second once the first has been spoken.
TEST_F(RocketContactTest, TwoQuickPickupsAreCountedCaptionedAndSpokenInOrder) {
    Start();
    const auto items = Items();
    ASSERT_GE(items.size(), 2u);
    auto other = std::ranges::find_if(items, [&](RDItem* item) { return item->Info().word != items[0]->Info().word; });
    ASSERT_NE(other, items.end());
    // Each hint finger shows while its item is inside the view, until the first pickup.
    for (RDItem* item : items) {
        ASSERT_TRUE(item->fingerObjClone);
        const engine::Vector3 at = engine::Camera::main()->WorldToViewportPoint(item->transform()->position());
        EXPECT_EQ(item->fingerObjClone->activeSelf(), at.x > 0.0f && at.x < 1.0f && at.y > 0.0f && at.y < 1.0f);
    }
    const std::string first = DriveInto(*items[0]);
    for (RDItem* item : items) EXPECT_FALSE(item->fingerObjClone->activeSelf());
    const std::string second = DriveInto(**other);
    EXPECT_EQ(RDProgressBar::Instance()->currentProgress, 2);
    ASSERT_TRUE(Await([&] { return logs.Contains("[TTS] Speak '" + second + "'"); }));
    EXPECT_TRUE(Captioned(first));
    EXPECT_TRUE(Captioned(second));
    // Spoken in the pickup order, the second after the first speech's end.
    std::vector<std::string> speech;
    for (const auto& entry : logs.Entries())
        if (entry.message.starts_with("[TTS] Speak") || entry.message == "[TTS] OnSpeakComplete")
            speech.push_back(entry.message);
    EXPECT_EQ(speech, (std::vector<std::string>{"[TTS] Speak '" + first + "'", "[TTS] OnSpeakComplete",
                                                "[TTS] Speak '" + second + "'"}));
    // The items moved away at once with a new word.
    EXPECT_GT((items[0]->transform()->position() - VehicleAt()).magnitude(), 30.0f);
}

// The target of 2 reached by two pickups ends the round once, when the bar has filled (one
// unit a second): the celebration and the next activity; later contacts are ignored.
TEST_F(RocketContactTest, TheTargetEndsTheRoundOnceWhenTheBarHasFilled) {
    Start(R"(,"correct_count":2)");
    const auto items = Items();
    DriveInto(*items[0]);
    DriveInto(*items[1]);
    RDProgressBar& bar = *RDProgressBar::Instance();
    Wait(1.5f);
    EXPECT_FALSE(bar.checkMax);
    EXPECT_LE(bar.progressBar->value(), 2.0f);
    Wait(0.6f);
    EXPECT_TRUE(bar.checkMax);
    EXPECT_EQ(bar.progressBar->value(), 2.0f);
    DriveInto(*items[2]);
    EXPECT_EQ(bar.currentProgress, 2);
    ASSERT_TRUE(Await([this] { return ended > 0; }, 2000));
    EXPECT_EQ(ended, 1);
}

// The same kind of obstacle twice within 3 s crashes once, but flashes the vehicle, pushes it
// back and takes the joystick both times.
TEST_F(RocketContactTest, AnObstacleCrashesOnceInThreeSecondsButFlashesEveryTime) {
    Start();
    engine::GameObject* obstacle = Thing(RDGameTag::OBSTACLE_TAG);
    Step(2);
    EXPECT_TRUE(Crashing());
    EXPECT_TRUE(Manager().touching);
    EXPECT_TRUE(Manager().onHit);
    Wait(1.5f);
    EXPECT_FALSE(Manager().onHit) << "1 s of hit";
    EXPECT_FALSE(Crashing());
    obstacle->transform()->parent()->position(VehicleAt() + engine::Vector3{50.0f, 0.0f, 0.0f});
    Step(2);
    Wait(0.8f); // 2.3 s after the first: its flashing is over
    EXPECT_FALSE(Manager().touching);
    obstacle->transform()->parent()->position(VehicleAt());
    Step(2);
    EXPECT_FALSE(Crashing()) << "cooling down";
    EXPECT_TRUE(Manager().touching);
    EXPECT_TRUE(Manager().onHit);
    Wait(1.0f);
    obstacle->transform()->parent()->position(VehicleAt() + engine::Vector3{50.0f, 0.0f, 0.0f});
    Step(2);
    obstacle->transform()->parent()->position(VehicleAt());
    Step(2);
    EXPECT_TRUE(Crashing()) << "over 3 s after the first crash";
}

// A trap swallows the vehicle; a second one meanwhile changes nothing; 6.7 s after the shrink
// (which lasts 1 s) the trap goes, the vehicle is back under its parent at scale 0.5.
TEST_F(RocketContactTest, ATrapHoldsTheVehicleAndGoesAfterItsSequence) {
    Start();
    engine::GameObject* vehicle = Manager().playerGameObject.get();
    engine::Transform* home = vehicle->transform()->parent();
    engine::GameObject* trap = Thing(RDGameTag::TRAP_TAG);
    Step(2);
    EXPECT_TRUE(detector->isSuck);
    EXPECT_EQ(vehicle->transform()->parent(), trap->transform()->parent());
    engine::GameObject* second = Thing(RDGameTag::TRAP_TAG);
    Step(2);
    EXPECT_EQ(detector->whirlpool.get(), trap);
    EXPECT_EQ(vehicle->transform()->parent(), trap->transform()->parent());
    Wait(1.0f + 6.5f);
    EXPECT_TRUE(trap->activeSelf());
    EXPECT_EQ(vehicle->transform()->parent(), home);
    EXPECT_FLOAT_EQ(vehicle->transform()->localScale().x, 0.5f);
    Wait(0.3f);
    EXPECT_FALSE(trap->activeSelf());
    EXPECT_FALSE(detector->isSuck);
    EXPECT_TRUE(second->activeSelf());
}

} // namespace
