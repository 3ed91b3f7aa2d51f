/*
 * Drives one button through presses, moves, key input and group changes, and checks the state it
 * reports and how that state is shown: by tint, sprite or animator trigger. The fixture's
 * constructor puts an image and a button on the same rectangle, so a state change on the button
 * can be read back from the image. Input helpers inherited from the fixture act at screen points,
 * and Step runs the frames in which fades, clicks by key and deferred destruction take effect. The
 * later tests cover the click event itself: adding, removing, replacing and owning listeners.
 */
#include "engine/graphics/Sprite.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/EventSystemFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class SelectableTest : public testing_support::EventSystemFixture {
protected:
    SelectableTest() {
        rect = MakeRect("Button", canvas->transform(), {100, 100});
        // The tests press at this same point, so moving the button means changing their
        // coordinates too. The point {800, 500}, used to leave the button, must stay clear of it.
        rect->position({200, 200, 0});
        image = Add<Image>(rect);
        button = Add<Button>(rect);
        Step();
    }
    // Each call makes a new sprite, so comparing pointers tells which of several identical-looking
    // sprites is shown.
    static std::shared_ptr<Sprite> MakeSprite() {
        return Sprite::Create(std::make_shared<Texture2D>(4, 4), Rect(0, 0, 4, 4), {0.5f, 0.5f});
    }
    // Reads the colour on the canvas renderer, where the tint ends up, so a fade is seen here only
    // once enough frames have run.
    Color Shown() const { return image->canvasRenderer()->GetColor(); }

    RectTransform* rect = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
};

TEST_F(SelectableTest, ColourTintFollowsTheStateAndACanvasGroupDisablesIt) {
    ColorBlock colors;
    colors.pressedColor = Color(0.5f, 0.0f, 0.0f);
    colors.colorMultiplier = 2.0f;
    button->colors(colors);
    Press({200, 200});
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    Step(10);  // the fade lasts 0.1 s of unscaled time
    // The multiplier scales alpha as well as the colour channels: (0.5, 0, 0, 1) times 2 gives (1,
    // 0, 0, 2), with nothing clamped to 1.
    EXPECT_EQ(Shown(), Color(1.0f, 0.0f, 0.0f, 2.0f));
    Release();

    auto* group = Add<CanvasGroup>(MakeRect("Panel", canvas->transform()));
    rect->SetParent(group->transform(), true);
    group->interactable(false);
    // IsInteractable combines the button's own switch with the groups above it, while
    // interactable() returns just the own switch, which the group leaves untouched.
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_TRUE(button->interactable());
    Step(10);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
    EXPECT_EQ(Shown(), colors.disabledColor * 2.0f);

    group->interactable(true);
    Step(10);
    // The earlier press may leave the button selected or hovered, so the test asks only that it is
    // no longer disabled.
    EXPECT_NE(button->currentSelectionState(), Selectable::SelectionState::Disabled);
}

// The groups' answer is kept between checks, and every change that can alter it is seen at
// the next check: a switch, a group disabled, a new group, a move out from under a group.
TEST_F(SelectableTest, EveryGroupChangeIsSeenAtTheNextCheck) {
    auto* outer = Add<CanvasGroup>(MakeRect("Outer", canvas->transform()));
    auto* inner = Add<CanvasGroup>(MakeRect("Inner", outer->transform()));
    rect->SetParent(inner->transform(), true);
    EXPECT_TRUE(button->IsInteractable());
    // No Step runs between the changes in this test, so each check has to notice the change by
    // itself rather than wait for a frame.
    outer->interactable(false);
    EXPECT_FALSE(button->IsInteractable()) << "a switch";
    inner->ignoreParentGroups(true);
    EXPECT_TRUE(button->IsInteractable()) << "the inner group ignores the outer one";
    inner->ignoreParentGroups(false);
    EXPECT_FALSE(button->IsInteractable());
    outer->enabled(false);
    EXPECT_TRUE(button->IsInteractable()) << "a disabled group";
    outer->enabled(true);
    EXPECT_FALSE(button->IsInteractable());
    rect->SetParent(canvas->transform(), true);
    EXPECT_TRUE(button->IsInteractable()) << "moved out from under the groups";
    // A group on the button's own object counts as well as one on a parent.
    Add<CanvasGroup>(rect)->interactable(false);
    EXPECT_FALSE(button->IsInteractable()) << "a group added on the button";
}

TEST_F(SelectableTest, OnlyTheLeftButtonPresses) {
    MoveTo({200, 200});
    Input::PressMouseButton(1);
    Step();
    EXPECT_FALSE(button->isPointerDown());
    // The pointer still rests on the button, so the ignored press leaves it highlighted.
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Highlighted);
    Input::ReleaseMouseButton(1);
    Press({200, 200});
    EXPECT_TRUE(button->isPointerDown());
}

TEST_F(SelectableTest, SpriteSwapShowsTheStateSpriteAndTheOwnSpriteWhenNormal) {
    auto own = MakeSprite();
    image->sprite(own);
    SpriteState sprites;
    sprites.pressedSprite = MakeSprite();
    sprites.disabledSprite = MakeSprite();
    button->spriteState(sprites);
    button->transition(Selectable::Transition::SpriteSwap);
    Press({200, 200});
    EXPECT_EQ(image->overrideSprite(), sprites.pressedSprite);
    Release();
    // After the release the button is still under the pointer and selected. Both must end before
    // it returns to normal, hence the move away and the cleared selection.
    MoveTo({800, 500});
    EventSystem::current()->SetSelectedGameObject(nullptr);
    // With no state sprite in force, overrideSprite() falls back to the image's own sprite rather
    // than null.
    EXPECT_EQ(image->overrideSprite(), own);
    button->interactable(false);
    // The swap needs no Step, unlike the tint, which fades over several frames.
    EXPECT_EQ(image->overrideSprite(), sprites.disabledSprite);
}

TEST_F(SelectableTest, AnimationTransitionSetsTheStateTriggerOnTheAnimatorAndResetsTheOthers) {
    auto controller = std::make_shared<AnimatorController>();
    const std::vector<std::string> names{"Normal", "Highlighted", "Pressed", "Selected", "Disabled"};
    for (const auto& name : names) controller->parameters.push_back({name, AnimatorControllerParameterType::Trigger});
    controller->layers.push_back({"Base", "", {{"Idle", "", 1.0f, {}}}, {}});
    auto* animator = Add<Animator>(rect);
    animator->runtimeAnimatorController(controller);
    button->transition(Selectable::Transition::Animation);
    // Lists the triggers now set, in the order of names. Comparing the whole list proves both that
    // the expected trigger is set and that the other four are not.
    auto set = [&] {
        std::vector<std::string> on;
        for (const auto& name : names)
            if (animator->GetBool(name)) on.push_back(name);
        return on;
    };
    Press({200, 200});
    EXPECT_EQ(set(), (std::vector<std::string>{"Pressed"}));
    Release();
    // The pointer is still over the button, yet Selected is the trigger set: the selection made by
    // the press takes precedence over hovering.
    EXPECT_EQ(set(), (std::vector<std::string>{"Selected"}));
}

TEST_F(SelectableTest, ButtonClicksBySubmitAndReplacingTheEventDropsItsListeners) {
    int clicks = 0;
    ListenerId id = button->onClick().AddListener([&] { ++clicks; });
    // The Return key goes to the selected object, so the button must be selected before the key is
    // pressed.
    button->Select();
    Input::PressKey(KeyCode::Return);
    Step();
    EXPECT_EQ(clicks, 1);
    Input::ReleaseKey(KeyCode::Return);

    button->onClick().RemoveListener(id);
    button->onClick().AddListener([&] { clicks += 10; });
    Press({200, 200});
    Release();
    // One from the submit plus ten from the new listener. A total of 12 would mean the removed
    // listener still ran.
    EXPECT_EQ(clicks, 11);

    button->onClick(Button::ButtonClickedEvent());
    button->interactable(false);
    Press({200, 200});
    Release();
    EXPECT_EQ(clicks, 11);
    // A button that is not interactable neither keeps the selection nor takes it from a press.
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), nullptr);
}

// A listener added with its owner (a panel that closes while its button stays) leaves with it: the
// click after the owner is gone runs only the button's other listeners, and the owner's captures are
// freed once it is.
TEST_F(SelectableTest, AButtonListenerLeavesWithItsOwner) {
    auto* panel = Add<Image>(MakeRect("Panel", canvas->transform()));
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> watched = held;
    std::string clicks;
    // The move makes the listener the sole owner of the integer, so the weak pointer expires
    // exactly when the listener's captures are destroyed. A copy left in the test would keep it
    // alive.
    button->onClick().AddListener(panel, [&clicks, held = std::move(held)] { clicks += "panel "; });
    button->onClick().AddListener([&clicks] { clicks += "free "; });
    Press({200, 200});
    Release();
    EXPECT_EQ(button->onClick().GetListenerCount(), 2);

    Object::Destroy(panel->gameObject());
    // The count drops as soon as Destroy is called, while the captures are only required to be
    // gone after the next Step.
    EXPECT_EQ(button->onClick().GetListenerCount(), 1);
    Step();
    EXPECT_TRUE(watched.expired());
    Press({200, 200});
    Release();
    // The first click runs both listeners in the order they were added, and the second runs only
    // the one without an owner.
    EXPECT_EQ(clicks, "panel free free ");
}

} // namespace
} // namespace engine
