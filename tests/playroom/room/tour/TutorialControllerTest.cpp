/*
 * Runs a tutorial controller over three hand-built steps and checks what moves each step on and
 * what the end leaves behind. The fixture wires steps, buttons and listeners while both objects
 * are inactive, then activates the controller and after it the tutorial, so a test begins with the
 * first step shown. Tests act through click events or the tutorial's own next call and let frames
 * pass before they look. The listeners collect the animation keys and count the closings, which
 * are compared with the saved playroom flag.
 */
#include "playroom/room/tour/TutorialController.h"

#include "backend/storage/DeviceConfig.h"
#include "foundation/ui/Tutorial.h"
#include "foundation/ui/UiBuild.h"
#include "tests/support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Zerezore3V::AnimationData;
using Zerezore3V::TutorialController;
using Zerezore3V::TutorialData;

// A three-step tutorial under its controller: the first step waits for its button, the second
// has neither line, button nor going on by itself, the third goes on by itself.
class TutorialControllerTest : public testing_support::EngineFixture {
protected:
    TutorialControllerTest() {
        engine::Transform* canvas = QuorUI::MakeScreenCanvas("TutorialCanvas", 0)->transform();
        engine::GameObject* holder = QuorUI::MakeRect("Tutorial", canvas, QuorUI::Fill())->gameObject();
        holder->SetActive(false);
        tutorial = holder->AddComponent<Tutorial>();
        for (int i = 0; i < 3; ++i)
            tutorial->steps.emplace_back(
                QuorUI::MakeRect("Step" + std::to_string(i), holder->transform(), QuorUI::Fill())
                    ->gameObject()
                    ->AddComponent<TutorialStep>());
        go = QuorUI::MakeButton("Go", canvas, QuorUI::At({}, {100.0f, 100.0f}));
        // Starts off, so that a test finding it interactable knows the first step switched it on.
        go->interactable(false);
        skip = QuorUI::MakeButton("Skip", canvas, QuorUI::At({200.0f, 0.0f}, {100.0f, 100.0f}));
        engine::GameObject* object = QuorUI::MakeRect("Controller", canvas, QuorUI::Fill())->gameObject();
        object->SetActive(false);
        controller = object->AddComponent<TutorialController>();
        controller->tutorial = tutorial;
        controller->skipButton = skip;
        controller->overlayImage = QuorUI::MakeImage("Overlay", canvas, QuorUI::Fill());
        TutorialData first, waiting, last;
        first.animation = {"wave", 0.5f};
        first.overlayColor = {0.0f, 0.0f, 0.0f, 0.5f};
        first.button = go;
        // This step names no animation, yet it still raises the action event: its key arrives as
        // the empty entry between "wave" and "happy".
        waiting.overlayColor = {0.0f, 0.0f, 0.0f, 0.2f};
        last.animation = {"happy", 1.0f};
        last.autoNext = true;
        controller->steps = {first, waiting, last};
        // Both listeners are added before activation, because "wave" must already be recorded when
        // the constructor has finished.
        controller->OnTutorialAction.Add([this](const AnimationData& animation) { actions.push_back(animation.key); });
        controller->OnTutorialClosed.Add([this] { ++closed; });
        object->SetActive(true);
        holder->SetActive(true);
        Step(2);
    }

    Tutorial* tutorial = nullptr;
    TutorialController* controller = nullptr;
    engine::Button* go = nullptr;
    engine::Button* skip = nullptr;
    std::vector<std::string> actions;
    int closed = 0;
};

// The button goes on once; a step without line, button or going on by itself waits for the
// tutorial's own next control; the last step goes on by itself, which closes the tutorial and
// records that the playroom tutorial was seen.
TEST_F(TutorialControllerTest, StepsGoOnByTheirButtonOrByThemselvesAndTheEndIsRecorded) {
    EXPECT_EQ(actions, (std::vector<std::string>{"wave"}));
    EXPECT_EQ(controller->overlayImage->color().a, 0.5f);
    EXPECT_TRUE(go->interactable());
    go->onClick().Invoke();
    Step(2);
    EXPECT_EQ(tutorial->count, 1);
    EXPECT_EQ(controller->overlayImage->color().a, 0.2f);
    go->onClick().Invoke();
    Step(120);
    EXPECT_EQ(tutorial->count, 1) << "a second press and time do not move the waiting step";
    // Checked while the second step waits, so the flag found set below can only come from the
    // steps that follow.
    EXPECT_FALSE(DeviceConfig::Instance()->TutorialPlayroom());
    // One call is enough for the rest: it leaves the waiting step, and the last one closes the
    // tutorial within the two frames.
    tutorial->OnNextStep();
    Step(2);
    EXPECT_EQ(actions, (std::vector<std::string>{"wave", "", "happy"}));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(controller->gameObject()->activeSelf());
    EXPECT_TRUE(DeviceConfig::Instance()->TutorialPlayroom());
}

TEST_F(TutorialControllerTest, SkippingClosesAndRecordsTheTutorial) {
    // Pressed while the first step is still shown, so closing does not depend on reaching the last
    // step.
    skip->onClick().Invoke();
    Step();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(controller->gameObject()->activeSelf());
    EXPECT_TRUE(DeviceConfig::Instance()->TutorialPlayroom());
}

} // namespace
