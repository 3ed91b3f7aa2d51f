/*
 * Exercises small development components on objects built in the test: one that lives on across
 * scene loads, one that enables its neighbours, one that opens a link and one that swaps steering
 * controls. The tests fill a component's public fields first and then step a frame so that it can
 * start, before they act on it.
 */
#include "devtools/DevComponents.h"
#include "devtools/TestUIManager.h"
#include "tests/support/EngineFixture.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

namespace {

using DevComponentsTest = testing_support::EngineFixture;

TEST_F(DevComponentsTest, TheFirstTrackEndPlayIsKeptAcrossLoadsAndLaterOnesRemoveThemselves) {
    // Each load of A builds a new TrackEndPlay, so loading it twice produces the duplicate.
    engine::SceneManager::RegisterScene("A", [](engine::Scene) {
        engine::GameObject::Create("Track")->AddComponent<TrackEndPlay>();
    });
    engine::SceneManager::RegisterScene("B", [](engine::Scene) {});
    engine::SceneManager::LoadScene("A");
    Step();
    engine::Ref<TrackEndPlay> first = TrackEndPlay::Instance();
    ASSERT_TRUE(first);

    engine::SceneManager::LoadScene("A");  // brings a second one
    // By the end of these frames the newcomer must be gone, leaving one object, and it must be the
    // first.
    Step(2);
    EXPECT_EQ(TrackEndPlay::Instance(), first.get());
    EXPECT_EQ(engine::Object::FindObjectsOfType<TrackEndPlay>().size(), 1u);

    // B creates nothing, so an instance that is still there was carried over from A.
    engine::SceneManager::LoadScene("B");
    Step(2);
    EXPECT_TRUE(first);
}

TEST_F(DevComponentsTest, DevCheckSwitchesOnEveryBehaviourOfItsObject) {
    engine::GameObject* object = engine::GameObject::Create("Checked");
    auto* image = object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<engine::Button>();
    // Both are switched off before DevCheck is added, so finding them on afterwards is its doing.
    image->enabled(false);
    button->enabled(false);
    object->AddComponent<DevCheck>();
    Step();
    EXPECT_TRUE(image->enabled());
    EXPECT_TRUE(button->enabled());
}

TEST_F(DevComponentsTest, TheDeepLinkButtonOpensTheUrl) {
    auto* test = engine::GameObject::Create("DeepLink")->AddComponent<TestDeepLink>();
    test->url = "vorlex://open?page=home";
    test->button = engine::GameObject::Create("Open")->AddComponent<engine::Button>();
    Step();
    test->button->onClick().Invoke();
    // Comparing the whole list also shows that one click opens the link just once.
    EXPECT_EQ(engine::Application::openedURLs(), std::vector<std::string>{"vorlex://open?page=home"});
}

TEST_F(DevComponentsTest, TheSteeringToggleChoosesWheelOrButtons) {
    auto* manager = engine::GameObject::Create("Steering")->AddComponent<TestUIManager>();
    manager->steeringToggle = engine::GameObject::Create("Toggle")->AddComponent<engine::Toggle>();
    manager->steeringWheel = engine::GameObject::Create("Wheel");
    manager->steeringButtonL = engine::GameObject::Create("Left");
    manager->steeringButtonR = engine::GameObject::Create("Right");
    Step();
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        // Setting the opposite value first makes the next line a real change in both rounds,
        // whatever state the toggle began in. With on = false the toggle goes true, then false:
        // the wheel hides and both buttons show.
        manager->steeringToggle->isOn(!on);
        manager->steeringToggle->isOn(on);
        EXPECT_EQ(manager->steeringWheel->activeSelf(), on);
        EXPECT_EQ(manager->steeringButtonL->activeSelf(), !on);
        EXPECT_EQ(manager->steeringButtonR->activeSelf(), !on);
    }
}

} // namespace
