/*
 * Drives the 2D effect manager through stepped frames and simulated pointer input, then inspects
 * the objects and sounds that result. The fixture loads a game scene, fills the manager's effect
 * list while its object is still inactive, and adds an event system, so test bodies start from a
 * running scene. Taps move through the input state into the manager's update, and spawned stars
 * are found again by name among the scene roots. A parameterised suite varies selection, time
 * scale and the spawn switch, and the last test follows the hint finger's schedule over game time.
 */
#include "learning/Effect2DManager.h"
#include "learning/EffectFinger.h"

#include "engine/app/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/learning/GameSceneFixture.h"
#include "tests/support/SceneBuilders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::MakeObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The factory lambda captures the name by value, because the template calls it long after this
// function has returned. The template name also decides what copies are called: a copy of "Star"
// is found as "Star(Clone)".
engine::ObjectTemplate Named(const std::string& name) {
    return engine::ObjectTemplate(name, [name] {
        return engine::GameObject::CreateWith<engine::RectTransform>(name);
    });
}

class Effect2DManagerTest : public learning_test::GameSceneFixture {
protected:
    void SetUp() override {
        LoadGameScene({"SFX_ClickEmpty"});
        engine::GameObject* obj = MakeObject("Effects", nullptr, false);
        manager = obj->AddComponent<Effect2DManager>();
        // The list has to be filled before SetActive(true) below, since the lookup map that the
        // tests read is built from it.
        manager->Effect2DList = {{EffectKey::StarPopOut, Named("Star")}, {EffectKey::FingerPoint, Named("Finger")}};
        obj->SetActive(true);
        events = MakeObject("EventSystem")->AddComponent<engine::EventSystem>();
        Step();
    }

    // One tap spans two frames: the press is seen in the first and the release in the second. The
    // position is set before the press, so the press frame already reads the new point.
    void Tap(engine::Vector3 at) {
        engine::Input::SetMousePosition(at);
        engine::Input::PressMouseButton(0);
        Step();
        engine::Input::ReleaseMouseButton(0);
        Step();
    }
    // Looks at root objects alone, so a star parented under something else would not be counted.
    static std::vector<engine::GameObject*> Stars() {
        std::vector<engine::GameObject*> stars;
        for (engine::GameObject* obj : engine::SceneManager::GetActiveScene().GetRootObjects())
            if (obj->name() == "Star(Clone)") stars.push_back(obj);
        return stars;
    }

    Effect2DManager* manager = nullptr;
    engine::EventSystem* events = nullptr;
};

TEST_F(Effect2DManagerTest, BuildsItsMapAndFallsBackToTheMainCamera) {
    EXPECT_EQ(manager->Effect2D.size(), 2u);
    EXPECT_EQ(manager->GetEffect2D(EffectKey::FingerPoint).name(), "Finger");
    // SetUp gives the manager no camera of its own, so the one returned here has to be the scene's
    // main camera.
    EXPECT_EQ(manager->getCamera(), camera);
}

TEST_F(Effect2DManagerTest, ATapSpawnsTheStarAtTheWorldPointUnderThePointerOnThePlaneZeroOnce) {
    // The camera stands off the origin so that ignoring its position would give a wrong x and y.
    // Its z of -10 also differs from the plane z = 0 on which the star must lie.
    camera->transform()->position({3.0f, 1.0f, -10.0f});
    Tap({100.0f, 200.0f, 0.0f});
    std::vector<engine::GameObject*> stars = Stars();
    // Exactly one star after both frames of the tap: the release must not spawn a second.
    ASSERT_EQ(stars.size(), 1u);
    engine::Vector3 expected = camera->ScreenToWorldPoint({100.0f, 200.0f, 0.0f});
    engine::Vector3 at = stars[0]->transform()->position();
    EXPECT_FLOAT_EQ(at.x, expected.x);
    EXPECT_FLOAT_EQ(at.y, expected.y);
    EXPECT_EQ(at.z, 0.0f);
    EXPECT_EQ(stars[0]->transform()->parent(), nullptr);
}

TEST_F(Effect2DManagerTest, ATapInASceneWithoutACameraSpawnsNothingAndTheNextCameraIsUsed) {
    // The fixture's camera pointer dangles from here on, so the rest of the test uses its own
    // camera.
    engine::Object::DestroyImmediate(camera->gameObject());
    Tap({100.0f, 200.0f, 0.0f});
    EXPECT_TRUE(Stars().empty());
    engine::GameObject* eye = MakeObject("NextCamera");
    eye->tag("MainCamera");
    auto* next = eye->AddComponent<engine::Camera>();
    Tap({100.0f, 200.0f, 0.0f});
    // One star in total, so the tap made without a camera was dropped and not kept for later.
    EXPECT_EQ(Stars().size(), 1u);
    EXPECT_EQ(manager->getCamera(), next);
}

TEST_F(Effect2DManagerTest, ATapInASceneThatCarriesNoStarSpawnsNothing) {
    // The entry is removed from the built map, not from the list, because the map already exists
    // by now.
    manager->Effect2D.erase(EffectKey::StarPopOut);
    Tap({100.0f, 200.0f, 0.0f});
    EXPECT_TRUE(Stars().empty());
}

// Says where a Button sits relative to the selected object: nowhere, on it, on its parent or on
// its child.
enum class Selected { None, Plain, Button, ChildOfButton, ParentOfButton };

// The first fields set up a tap, and the last two hold the expected number of stars and whether
// the empty-tap sound plays. A selected button silences the sound but not the star; a time scale
// of 0 or the spawn switch turned off suppresses both.
struct TapCase {
    std::string name;
    Selected selected;
    float timeScale;
    bool spawnOnTap;
    std::size_t stars;
    bool emptySound;
};

class TapTest : public Effect2DManagerTest, public ::testing::WithParamInterface<TapCase> {
protected:
    // Both objects are made for all kinds, so the cases differ just in where the Button is and
    // which object is returned.
    engine::GameObject* Select(Selected kind) {
        engine::GameObject* parent = MakeObject("Parent");
        engine::GameObject* child = MakeObject("Child", parent->transform());
        switch (kind) {
        case Selected::None: return nullptr;
        case Selected::Plain: return child;
        case Selected::Button: child->AddComponent<engine::Button>(); return child;
        case Selected::ChildOfButton: parent->AddComponent<engine::Button>(); return child;
        case Selected::ParentOfButton: child->AddComponent<engine::Button>(); return parent;
        }
        return nullptr;
    }
};

TEST_P(TapTest, StarAndEmptyTapSound) {
    const TapCase& c = GetParam();
    events->SetSelectedGameObject(Select(c.selected));
    manager->isSpawnMousePaticle = c.spawnOnTap;
    engine::Time::timeScale(c.timeScale);
    Tap({10.0f, 10.0f, 0.0f});
    EXPECT_EQ(Stars().size(), c.stars);
    if (c.emptySound) EXPECT_THAT(PlayingSounds(), ElementsAre("SFX_ClickEmpty"));
    else EXPECT_THAT(PlayingSounds(), IsEmpty());
}

// The last argument turns the case name into the test name, as in
// Taps/TapTest.StarAndEmptyTapSound/GamePaused, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Taps, TapTest,
    ::testing::Values(TapCase{"NothingSelected", Selected::None, 1.0f, true, 1, true},
                      TapCase{"PlainObjectSelected", Selected::Plain, 1.0f, true, 1, true},
                      TapCase{"ButtonSelected", Selected::Button, 1.0f, true, 1, false},
                      TapCase{"ButtonAboveTheSelected", Selected::ChildOfButton, 1.0f, true, 1, false},
                      TapCase{"ButtonBelowTheSelected", Selected::ParentOfButton, 1.0f, true, 1, false},
                      TapCase{"GamePaused", Selected::None, 0.0f, true, 0, false},
                      TapCase{"SpawningSwitchedOff", Selected::None, 1.0f, false, 0, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(Effect2DManagerTest, TheHintFingerBlinksOverTheNearestCanvasOnGameTime) {
    engine::GameObject* root = MakeObject("Screen");
    root->AddComponent<engine::Canvas>()->sortingOrder(5);
    engine::GameObject* holder = MakeObject("Holder", root->transform());
    auto* finger = holder->AddComponent<EffectFinger>();
    Step(1, 0.1f);  // starts here: the schedule counts from this frame
    ASSERT_TRUE(finger->effect);
    EXPECT_EQ(finger->effect->transform()->parent(), holder->transform());
    auto* canvas = finger->effect->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting());
    // One above the parent canvas's order of 5, which draws the finger over it.
    EXPECT_EQ(canvas->sortingOrder(), 6);

    // Seconds after the start and whether the finger shows then.
    const std::vector<std::pair<float, bool>> timeline = {
        {14.9f, false}, {15.1f, true}, {19.9f, true}, {20.1f, false}, {29.9f, false}, {30.1f, true}, {35.1f, false}};
    // Tracks the time already stepped, so each row advances by the difference to the one before.
    float now = 0.0f;
    for (auto [at, shown] : timeline) {
        // Adding 0.5 rounds to the nearest frame count: from 14.9 to 15.1 is about 2 frames, and
        // plain truncation could turn a float result just below 2 into 1.
        Step(static_cast<int>((at - now) / 0.1f + 0.5f), 0.1f);
        now = at;
        EXPECT_EQ(finger->effect->activeSelf(), shown) << "at " << at << " s";
    }
    engine::Time::timeScale(0.0f);
    Step(200, 0.1f);  // 20 s of real time, none of game time
    EXPECT_FALSE(finger->effect->activeSelf());
}

} // namespace
