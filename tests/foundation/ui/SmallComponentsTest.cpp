/*
 * Covers a set of small interface helpers that do not depend on each other: drag directions,
 * picture and text sizing, a spinner, a frame that follows its content, a button that tints
 * several graphics, and sounds played by key. The tests share only the fixture's canvas and frame
 * stepping. Pure functions are checked from tables of cases, while components are set up first and
 * then given frames, because their results appear only after Step().
 */
#include "foundation/sound/Audio.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/ContentFitSize.h"
#include "foundation/ui/DragDirection.h"
#include "foundation/ui/MultiImageButton.h"
#include "foundation/ui/TriggerEventAudio.h"
#include "foundation/ui/UIExtension.h"
#include "foundation/ui/UIRotate.h"

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/AudioSource.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/EventSystemFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using Direction::DragDirection;
using engine::RectTransform;
using engine::Vector2;
using Dir = DragDirection::DirectionType;

class SmallComponentsTest : public testing_support::EventSystemFixture {};

TEST_F(SmallComponentsTest, DragDirectionPicksOneOfFourWithFixedDiagonals) {
    struct Case {
        Vector2 end;  // from (0, 0)
        Dir expected;
    };
    // The steeper axis decides, as with (3, 10), which is Up. On exact diagonals Right wins both
    // of its corners, the lower left one goes to Left and the upper left one to Up, so Down wins
    // none.
    const std::vector<Case> cases{
        {{0, 10}, Dir::Up},     {{10, 0}, Dir::Right},  {{0, -10}, Dir::Down}, {{-10, 0}, Dir::Left},
        {{10, 10}, Dir::Right}, {{10, -10}, Dir::Right}, {{-10, -10}, Dir::Left}, {{-10, 10}, Dir::Up},
        {{3, 10}, Dir::Up},     {{-10, -3}, Dir::Left},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DragDirection::Get4Direction({0, 0}, c.end), c.expected) << c.end.x << "," << c.end.y;
}

TEST_F(SmallComponentsTest, SizeToParentFitsInsideThePaddedParentKeepingTheAspect) {
    struct Case {
        Vector2 parent;
        float zRotation;
        Vector2 expected;
    };
    // The padding of 0.1 leaves 0.9 of each parent side, and the texture is twice as wide as high.
    // 300 × 300 leaves 270 × 270, so the width gives 270 × 135; 600 × 100 leaves 540 × 90, so the
    // height gives 180 × 90.
    const std::vector<Case> cases{
        {{300, 300}, 0, {270, 135}},   // limited by the width
        {{600, 100}, 0, {180, 90}},    // limited by the height
        {{100, 600}, 90, {180, 90}},   // a quarter turn swaps the parent's sides
        {{100, 600}, 270, {180, 90}},
        {{100, 600}, 180, {90, 45}},
    };
    for (const auto& c : cases) {
        RectTransform* parent = MakeRect("Parent", canvas->transform(), c.parent);
        RectTransform* rt = MakeRect("Picture", parent, {10, 10});
        rt->localEulerAngles({0, 0, c.zRotation});
        auto* image = Add<engine::RawImage>(rt);
        image->texture(std::make_shared<engine::Texture2D>(200, 100));
        // The size is both returned and applied to the rectangle, so the two are checked
        // separately.
        testing_support::ExpectNear(Quor::UIExtension::SizeToParent(image, 0.1f), c.expected);
        testing_support::ExpectNear(rt->rect().size(), c.expected);
    }

    RectTransform* bare = MakeRect("NoTexture", canvas->transform(), {50, 40});
    // Without a texture there is no aspect to keep, and the returned size is zero.
    testing_support::ExpectNear(Quor::UIExtension::SizeToParent(Add<engine::RawImage>(bare), 0.1f), {0, 0});
}

TEST_F(SmallComponentsTest, GetRatioIsWidthOverHeightAndRefusesNothing) {
    auto texture = std::make_shared<engine::Texture2D>(300, 150);
    EXPECT_FLOAT_EQ(Quor::UIExtension::GetRatio(texture.get()), 2.0f);
    // The sprite covers 50 × 100 of a 300 × 150 texture. Its ratio is that of its own rectangle,
    // 0.5, not the texture's 2.
    auto sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, 50, 100), {0.5f, 0.5f});
    EXPECT_FLOAT_EQ(Quor::UIExtension::GetRatio(sprite.get()), 0.5f);
    // The casts choose the overload, since a plain nullptr would fit both; each one refuses null
    // by throwing.
    EXPECT_THROW(Quor::UIExtension::GetRatio(static_cast<const engine::Sprite*>(nullptr)), std::invalid_argument);
    EXPECT_THROW(Quor::UIExtension::GetRatio(static_cast<const engine::Texture2D*>(nullptr)), std::invalid_argument);
}

TEST_F(SmallComponentsTest, LimitWidthTextCapsTheLayoutWidthOfWideTexts) {
    auto* label = Add<engine::Text>(MakeRect("Label", canvas->transform(), {100, 40}));
    label->fontSize(20);
    label->text("A rather long line of text");
    // Measured before any limit is set, so it can serve later as a limit that the text does not
    // reach.
    const float wide = label->preferredWidth();
    ASSERT_GT(wide, 100.0f);

    // True means that the text was wider than the limit. The label has no layout element of its
    // own in this test, so the one found next comes from this call.
    EXPECT_TRUE(Quor::UIExtension::LimitWidthText(label, 100.0f));
    auto* element = label->GetComponent<engine::LayoutElement>();
    ASSERT_NE(element, nullptr);
    EXPECT_FLOAT_EQ(element->preferredWidth(), 100.0f);

    EXPECT_FALSE(Quor::UIExtension::LimitWidthText(label, wide + 10.0f));
    EXPECT_FLOAT_EQ(element->preferredWidth(), 100.0f) << "the first form leaves a narrower text's setting";

    // This form measures the string it is given and leaves the label's own text alone. A string
    // that fits sets the preferred width back to -1, which a layout element treats as unset, so an
    // earlier cap does not linger.
    EXPECT_FALSE(Quor::UIExtension::LimitWidthText(label, "Hi", 100.0f));
    EXPECT_FLOAT_EQ(element->preferredWidth(), -1.0f);
    EXPECT_EQ(label->text(), "A rather long line of text");
    EXPECT_TRUE(Quor::UIExtension::LimitWidthText(label, "Another rather long line", 100.0f));
    EXPECT_FLOAT_EQ(element->preferredWidth(), 100.0f);
}

TEST_F(SmallComponentsTest, SpinnerTurnsBy180TimesSpeedPerSecondOfPhysicsTime) {
    struct Case {
        bool clockwise;
        float speed;
        float expectedZ;  // after half a second
    };
    // 25 steps of 0.02 s make half a second, so speed 1 turns by 180 × 0.5 = 90 degrees. Clockwise
    // counts z upwards here; the other way gives -90, which reads back as 270.
    for (const Case& c : {Case{true, 1.0f, 90.0f}, Case{false, 1.0f, 270.0f}, Case{true, 0.5f, 45.0f},
                          Case{true, 0.0f, 0.0f}}) {
        RectTransform* rt = MakeRect("Spinner", canvas->transform());
        auto* spinner = Add<Quor::UIRotate>(rt);
        spinner->clockwise = c.clockwise;
        spinner->speed = c.speed;
        Step(25, 0.02f);
        EXPECT_NEAR(rt->eulerAngles().z, c.expectedZ, 0.05f) << c.clockwise << " " << c.speed;
    }
    // It stands still while time does.
    RectTransform* rt = MakeRect("Paused", canvas->transform());
    Add<Quor::UIRotate>(rt)->clockwise = true;
    // The time scale is global, so it is put back to 1 before the check; otherwise later tests
    // would run with time stopped.
    engine::Time::timeScale(0.0f);
    Step(25, 0.02f);
    engine::Time::timeScale(1.0f);
    EXPECT_NEAR(rt->eulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(SmallComponentsTest, ContentFitSizeFollowsTheContentPlusPaddingOnFittedAxes) {
    RectTransform* content = MakeRect("Content", canvas->transform(), {120, 60});
    RectTransform* frame = MakeRect("Frame", canvas->transform(), {10, 10});
    auto* fit = Add<Quor::ContentFitSize>(frame);
    // The sides add 5 + 7 = 12 to the width and 2 + 4 = 6 to the height. Only the horizontal axis
    // is fitted at first, so 120 becomes 132 while the height keeps its 10.
    fit->padding = engine::RectOffset(5, 7, 2, 4);
    fit->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    fit->SetContent(content);
    Step();
    testing_support::ExpectNear(frame->sizeDelta(), {132, 10});

    fit->verticalFit = engine::ContentSizeFitter::FitMode::MinSize;
    // With both axes fitted, 80 × 50 becomes 92 × 56. MinSize and PreferredSize follow the
    // content's size alike here.
    content->sizeDelta({80, 50});
    Step();
    testing_support::ExpectNear(frame->sizeDelta(), {92, 56});

    // A padded fit is applied even when both rectangles start out the same size.
    frame->sizeDelta({80, 50});
    Step();
    testing_support::ExpectNear(frame->sizeDelta(), {92, 56});

    // Inactive content is not followed: the frame keeps its last size, where 10 × 10 content would
    // have given 22 × 16.
    content->gameObject()->SetActive(false);
    content->sizeDelta({10, 10});
    Step();
    testing_support::ExpectNear(frame->sizeDelta(), {92, 56});
}

TEST_F(SmallComponentsTest, ContentFitSizeCanTakeThePaddingOfItsLayoutGroup) {
    RectTransform* content = MakeRect("Content", canvas->transform(), {100, 100});
    RectTransform* frame = MakeRect("Frame", canvas->transform(), {10, 10});
    // The frame is inactive during the set-up, so the fitter first becomes active with its padding
    // source, fit mode and content in place.
    frame->gameObject()->SetActive(false);
    Add<engine::VerticalLayoutGroup>(frame)->padding(engine::RectOffset(10, 20, 0, 0));
    auto* fit = Add<Quor::ContentFitSize>(frame);
    fit->getPadding = Quor::ContentFitSize::GetPadding::LayoutGroup;
    fit->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    fit->content = content;
    frame->gameObject()->SetActive(true);
    Step();
    // The group's left and right padding are added to the content's width: 100 + 10 + 20 = 130.
    EXPECT_NEAR(frame->sizeDelta().x, 130.0f, 1e-3f);
}

TEST_F(SmallComponentsTest, FitSizeTextKeepsTheLabelWithinItsLayoutElement) {
    RectTransform* rt = MakeRect("Label", canvas->transform(), {300, 10});
    auto* label = Add<engine::Text>(rt);
    label->fontSize(20);
    label->text("Hello there");
    auto* element = Add<engine::LayoutElement>(rt);
    auto* fit = Add<Quor::UIFitSizeText>(rt);

    // The minimum sizes act as a floor on each axis separately: the width is raised to 300, while
    // the text needs more than 10 in height and keeps its own.
    element->minWidth(300.0f);
    element->minHeight(10.0f);
    fit->CalculateSize();
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, 300.0f);
    EXPECT_GT(rt->sizeDelta().y, 10.0f);
    EXPECT_FLOAT_EQ(rt->sizeDelta().y, label->preferredHeight());

    // The floor of 300 is taken away first, because it would contradict a preferred width of 30.
    // That width then acts as a cap, and `x` holds the computed result.
    element->minWidth(0.0f);
    element->preferredWidth(30.0f);
    fit->CalculateSize();
    EXPECT_FLOAT_EQ(fit->x, 30.0f);
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, 30.0f);
}

TEST_F(SmallComponentsTest, MultiImageButtonTintsEveryGraphicUnderItsTarget) {
    RectTransform* rt = MakeTarget("Button", nullptr, {500, 300}, {200, 100});
    auto* icon = Add<engine::Image>(MakeRect("Icon", rt, {50, 50}));
    auto* caption = Add<engine::Text>(MakeRect("Caption", rt, {100, 30}));
    RectTransform* hiddenRect = MakeRect("Hidden", rt, {10, 10});
    auto* hidden = Add<engine::Image>(hiddenRect);
    // Hidden before the button is added, so that the button's list of graphics can be seen to
    // leave it out.
    hiddenRect->gameObject()->SetActive(false);
    auto* button = Add<Quor::MultiImageButton>(rt);
    button->targetGraphic(rt->GetComponent<engine::Graphic>());
    engine::ColorBlock colors;
    colors.highlightedColor = engine::Color(1, 0, 0, 1);
    colors.pressedColor = engine::Color(0, 0, 1, 0.5f);
    // Without a fade the tint is complete as soon as it is applied, and the colours can be
    // compared exactly.
    colors.fadeDuration = 0.0f;
    button->colors(colors);
    Step();
    // The three are the button's own graphic, the icon and the caption.
    EXPECT_EQ(button->Graphics().size(), 3u);

    MoveTo({500, 300});
    Step();
    for (engine::Graphic* g : {button->targetGraphic(), static_cast<engine::Graphic*>(icon),
                               static_cast<engine::Graphic*>(caption)})
        EXPECT_EQ(g->canvasRenderer()->GetColor(), engine::Color(1, 0, 0, 1)) << g->name();
    // A graphic outside the list keeps its white tint while the others change.
    EXPECT_EQ(hidden->canvasRenderer()->GetColor(), engine::Color::white());

    engine::Input::PressMouseButton(0);
    Step(2);
    EXPECT_EQ(icon->canvasRenderer()->GetColor(), engine::Color(0, 0, 1, 0.5f));
}

TEST_F(SmallComponentsTest, TriggerEventAudioPlaysTheFirstClipOfAKey) {
    auto* manager = engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
    auto first = engine::AudioClip::Create("first", 1000, 1, 1000, false);
    auto second = engine::AudioClip::Create("second", 1000, 1, 1000, false);
    auto* trigger = engine::GameObject::Create("Trigger")->AddComponent<Quor::TriggerEventAudio>();
    // Two entries share the key "pop"; the first one is kept and the later one does not replace
    // it.
    trigger->collection = {{"", second}, {"pop", first}, {"pop", second}};
    trigger->Trigger("pop");  // nothing is built before the first frame
    Step();
    ASSERT_TRUE(trigger->soundClips.has_value());
    EXPECT_EQ(trigger->soundClips->size(), 1u);

    // Taken before "pop" is played, so the comparison below covers both calls: playing a known key
    // reuses an entry of the sound list, and an unknown key changes neither the list's size nor
    // the clip at its back.
    const size_t before = manager->soundList.size();
    trigger->Trigger("pop");
    ASSERT_FALSE(manager->soundList.empty());
    EXPECT_EQ(manager->soundList.back()->GetAudioSource()->clip(), first);
    trigger->Trigger("missing");
    EXPECT_EQ(manager->soundList.size(), before);
    EXPECT_EQ(manager->soundList.back()->GetAudioSource()->clip(), first);
}

} // namespace
