/*
 * Drives animated buttons, toggles, tap areas, a switch and a slider, then checks where highlights
 * went, which colours and alphas resulted and which triggers were set. Make builds a control on an
 * inactive object, the test fills in its fields and children, and Wake turns it on, so startup
 * code meets a finished setup. From there Tap sends a press and release through the event system,
 * or a test calls the control directly, and Step advances the clock for fades.
 */
#include "foundation/ui/ButtonAnimation.h"
#include "foundation/ui/EffectToggleSwitchButton.h"
#include "foundation/ui/PlayAnimPigReward.h"
#include "foundation/ui/SliderAnimation.h"
#include "foundation/ui/ToggleAnimation.h"
#include "foundation/utility/ColorExtensions.h"

#include "engine/media/AnimatorController.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/EventSystemFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Animator;
using engine::AnimatorController;
using engine::AnimatorControllerParameterType;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// Controls on the 1000 × 600 test canvas, tapped through injected pointer
// input; time is the stepped clock.
class AnimatedControlsTest : public testing_support::EventSystemFixture {
protected:
    // A control of type T on a hit target, with a highlight child when asked;
    // the object wakes once its fields are set, as a template's would.
    template <typename T>
    T* Make(const std::string& name, engine::Transform* parent, Vector2 center, Vector2 size, bool withHighlight) {
        RectTransform* rt = MakeTarget(name, parent, center, size);
        rt->gameObject()->SetActive(false);
        auto* control = Add<T>(rt);
        // The check depends on T, so the assignment is compiled out for types without a highlight
        // field, such as the composite ones. For those types withHighlight has no effect.
        if constexpr (requires { control->highlight; })
            if (withHighlight) control->highlight = MakeRect(name + "Highlight", rt, {10, 10});
        return control;
    }
    static void Wake(engine::Component* c) { c->gameObject()->SetActive(true); }
    // An animator that records the selectable's state triggers.
    static Animator* Animate(engine::Component* c) {
        auto controller = std::make_shared<AnimatorController>();
        // Five names are the selectable's state triggers; isPlay is there for the pig reward test,
        // so that one helper serves both.
        for (const char* name : {"Normal", "Highlighted", "Pressed", "Selected", "Disabled", "isPlay"})
            controller->parameters.push_back({name, AnimatorControllerParameterType::Trigger});
        // The lone Idle state gives the controller nowhere else to go, so tests look at the
        // trigger itself through GetBool and not at the current state.
        controller->layers.push_back({"Base", "", {{"Idle", "", 1.0f, {}}}, {}});
        auto* animator = c->gameObject()->AddComponent<Animator>();
        animator->runtimeAnimatorController(controller);
        return animator;
    }
    void Tap(Vector2 at) {
        Press(at);
        Release();
    }
};

TEST_F(AnimatedControlsTest, ButtonGetsASquareHighlightThatJumpsToTheTap) {
    auto* button = Make<ButtonAnimation>("Button", nullptr, {300, 300}, {200, 80}, true);
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    Wake(button);
    // The side is the longer edge of the button: 200 × 80 gives 200 × 200.
    EXPECT_EQ(button->highlight->sizeDelta(), Vector2(200, 200));
    EXPECT_EQ(button->transition(), engine::Selectable::Transition::Animation);

    // The point is 50 right of and 10 above the button's centre, so a highlight that merely stayed
    // centred would fail.
    Tap({350, 310});
    EXPECT_EQ(clicks, 1);
    testing_support::ExpectNear(button->highlight->position(), Vector3{350, 310, 0});
}

TEST_F(AnimatedControlsTest, CompositeButtonTapsAndAnimatesEveryPartWhileItsChildrenGetNoTouch) {
    auto* composite = Make<ButtonMultiAnimation>("Composite", nullptr, {500, 300}, {400, 200}, false);
    // The parts sit below Left and Right and not directly under the composite, so the count of
    // three also proves that the search goes deeper than direct children.
    RectTransform* left = MakeTarget("Left", composite->transform(), {400, 300}, {150, 150});
    RectTransform* right = MakeTarget("Right", composite->transform(), {600, 300}, {150, 150});
    Record(left);
    std::vector<ButtonAnimation*> parts{
        Make<ButtonAnimation>("PartA", left, {400, 300}, {100, 100}, true),
        Make<ButtonAnimation>("PartB", left, {420, 300}, {50, 50}, true),
        Make<ButtonAnimation>("PartC", right, {600, 300}, {100, 100}, true),
    };
    std::vector<Animator*> animators;
    for (ButtonAnimation* part : parts) {
        animators.push_back(Animate(part));
        Wake(part);
    }
    // The composite wakes after its parts are in place. The test never fills subButtons itself, so
    // the three entries come from the composite's own search.
    Wake(composite);
    Step();
    EXPECT_EQ(composite->transition(), engine::Selectable::Transition::None);
    ASSERT_EQ(composite->subButtons.size(), 3u);

    // At x = 410 the tap is inside PartA (350 to 450) and PartB (395 to 445) but outside PartC
    // (550 to 650). PartC must still react, which shows that the composite hands the tap to its
    // parts regardless of where they lie.
    Tap({410, 300});
    EXPECT_TRUE(Events("Left").empty()) << "the parts' children let the touch through";
    for (size_t i = 0; i < parts.size(); ++i) {
        testing_support::ExpectNear(parts[i]->highlight->position(), Vector3{410, 300, 0});
        EXPECT_TRUE(animators[i]->GetBool("Pressed")) << parts[i]->name();
    }
}

TEST_F(AnimatedControlsTest, MultiAnimationPassesTapsOnOnlyWhileActive) {
    auto* area = Make<MultiAnimation>("Area", nullptr, {500, 300}, {300, 300}, false);
    auto* part = Make<ButtonAnimation>("Part", area->transform(), {500, 300}, {100, 100}, true);
    Wake(part);
    Wake(area);
    Step();
    ASSERT_EQ(area->subButtons.size(), 1u);

    // The event is built by hand and passed straight to OnPointerClick, so the disabled case tests
    // the area's own check and not the event system's choice of receivers.
    engine::PointerEventData tap(eventSystem);
    engine::RaycastResult hit;
    hit.worldPosition = {450, 320, 0};
    tap.pointerPressRaycast(hit);
    // The disabled call comes first, while the highlight is still at the part's centre (500, 300).
    // The same event is then sent again with the area enabled, so the enabled flag is the one
    // difference between the two results.
    area->enabled(false);
    area->OnPointerClick(tap);
    EXPECT_EQ(part->highlight->position(), Vector3(500, 300, 0)) << "an inactive area ignores the tap";
    area->enabled(true);
    area->OnPointerClick(tap);
    EXPECT_EQ(part->highlight->position(), Vector3(450, 320, 0));
}

TEST_F(AnimatedControlsTest, SwitchCrossFadesItsButtonsWhenTheToggleChanges) {
    RectTransform* rt = MakeTarget("Switch", nullptr, {500, 300}, {200, 100});
    rt->gameObject()->SetActive(false);
    auto* toggle = Add<engine::Toggle>(rt);
    // The toggle is off before anything wakes, so the switch starts in its off state, where the
    // active button's group must not block raycasts.
    toggle->isOn(false);
    auto* effect = Add<EffectToggleSwitchButton>(rt);
    effect->activeButton = Make<ButtonAnimation>("On", rt, {450, 300}, {80, 80}, false);
    effect->disableButton = Make<ButtonAnimation>("Off", rt, {550, 300}, {80, 80}, false);
    // Both buttons are still below the inactive switch object here; waking the effect last brings
    // up the whole tree together, with both button fields already set.
    Wake(effect->activeButton.get());
    Wake(effect->disableButton.get());
    Wake(effect);
    ASSERT_TRUE(effect->actCanvasGroup && effect->disCanvasGroup);
    EXPECT_FALSE(effect->actCanvasGroup->blocksRaycasts());
    // Pins the start of the fade at 0, so that the half-way value is 0.5 whatever alpha waking
    // left behind.
    effect->actCanvasGroup->alpha(0.0f);

    toggle->isOn(true);
    // Five steps of 0.02 s make 0.1 s, half the fade. One step is worth 0.02 / 0.2 = 0.1 of alpha,
    // so the tolerance below allows for being one step early or late.
    Step(5, 0.02f);
    EXPECT_NEAR(effect->actCanvasGroup->alpha(), 0.5f, 0.1f) << "half way through 0.2 s";
    // Brings the total to 0.3 s, past the end of the fade, where the alphas must rest exactly on 1
    // and 0.
    Step(10, 0.02f);
    EXPECT_FLOAT_EQ(effect->actCanvasGroup->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(effect->disCanvasGroup->alpha(), 0.0f);

    // Called directly while the toggle stays on, so the effect follows its argument and not the
    // toggle. With true as the second argument the end values are expected after a single step.
    effect->PlayEffect(false, true);
    Step();
    EXPECT_FLOAT_EQ(effect->actCanvasGroup->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(effect->disCanvasGroup->alpha(), 1.0f);
}

TEST_F(AnimatedControlsTest, SliderMixesHandleAndIconColoursByTheRawValue) {
    RectTransform* rt = MakeTarget("Slider", nullptr, {500, 300}, {300, 40});
    rt->gameObject()->SetActive(false);
    auto* slider = Add<SliderAnimation>(rt);
    // A maximum of 2 separates the raw value from the normalised one: at 0.5 the raw mix is 0.5,
    // while a normalised mix would be 0.25.
    slider->maxValue(2.0f);
    slider->handle = Add<engine::Graphic>(MakeRect("Handle", rt));
    slider->icon = Add<engine::Graphic>(MakeRect("Icon", rt));
    Wake(slider);

    // Computes the expected colour channel by channel, independently of the slider: 0 gives the
    // first colour and 1 the second.
    const auto mix = [](const char* a, const char* b, float v) {
        const engine::Color x = ColorExtensions::HexToColor(a), y = ColorExtensions::HexToColor(b);
        return engine::Color{x.r + (y.r - x.r) * v, x.g + (y.g - x.g) * v, x.b + (y.b - x.b) * v, 1.0f};
    };
    struct Case {
        float value;
        float mixed;
    };
    // The last case lies within the slider's range but above 1, and the mix must stop at the
    // second colour instead of running past it.
    for (const Case c : {Case{0.0f, 0.0f}, Case{0.5f, 0.5f}, Case{1.0f, 1.0f}, Case{1.5f, 1.0f}}) {
        slider->value(c.value);
        const engine::Color handle = slider->handle->color(), icon = slider->icon->color();
        // For example, the handle's red runs from EB (235) to 00, so at 0.5 it should be 117.5 /
        // 255, about 0.461.
        const engine::Color wantHandle = mix("EBB62F", "00BAB3", c.mixed), wantIcon = mix("966823", "007571", c.mixed);
        EXPECT_NEAR(handle.r, wantHandle.r, 1e-4f) << c.value;
        EXPECT_NEAR(handle.b, wantHandle.b, 1e-4f) << c.value;
        EXPECT_NEAR(icon.g, wantIcon.g, 1e-4f) << c.value;
    }
}

TEST_F(AnimatedControlsTest, ToggleFlipsAndMovesItsSquareHighlightToTheTapsScreenPoint) {
    // This control is taller than wide, the opposite of the button above, so the highlight's side
    // of 120 must come from the height.
    auto* toggle = Make<ToggleAnimation>("Toggle", nullptr, {300, 300}, {60, 120}, true);
    toggle->isOn(false);
    Wake(toggle);
    EXPECT_EQ(toggle->highlight->sizeDelta(), Vector2(120, 120));
    EXPECT_EQ(toggle->transition(), engine::Selectable::Transition::Animation);

    Tap({310, 280});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(toggle->highlight->position(), Vector3(310, 280, 0));
}

TEST_F(AnimatedControlsTest, PigRewardFiresItsTrigger) {
    RectTransform* rt = MakeRect("Pig", canvas->transform());
    Animator* animator = Animate(Add<engine::Graphic>(rt));
    auto* pig = Add<PlayAnimPigReward>(rt);
    // Gives the component a frame to start up before it is asked to play. The test hands it no
    // animator; the one to be triggered sits on the same object.
    Step();
    pig->PlayAnim();
    EXPECT_TRUE(animator->GetBool("isPlay"));
}

} // namespace
