/*
 * Tests a selectable control: its visual states under pointer input, the shared registry of
 * enabled controls, directional search between them and the small setters that report changes.
 * Controls join the registry when enabled and leave it when disabled or destroyed, and the search
 * picks its candidates from there. State is read both from the control and from the sprite its
 * image shows, so that logic and display are checked together.
 */
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/ui/QuorSelectable.h"
#include "foundation/ui/SetPropertyUtility.h"
#include "tests/engine/ui/EventSystemFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace Quor::UI {
namespace {

using State = Selectable::SelectionState;
using engine::Vector2;

class QuorSelectableTest : public testing_support::EventSystemFixture {
protected:
    // Places a 100 × 50 control by its centre in screen units. The Image goes on before the
    // Selectable, and no test assigns a target graphic, so the control has to find that Image
    // itself.
    Selectable* MakeSelectable(const std::string& name, Vector2 center, engine::Transform* parent = nullptr) {
        engine::RectTransform* rt = MakeRect(name, parent ? parent : canvas->transform(), {100, 50});
        rt->position({center.x, center.y, 0});
        Add<engine::Image>(rt);
        return Add<Selectable>(rt);
    }
    static std::shared_ptr<engine::Sprite> MakeSprite() {
        return engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), engine::Rect(0, 0, 4, 4),
                                      {0.5f, 0.5f});
    }
    // Counts entries for one control, so a double registration shows as 2 and a missing one as 0.
    static int Entries(Selectable* s) {
        auto all = Selectable::allSelectables();
        return static_cast<int>(std::count(all.begin(), all.end(), s));
    }
};

TEST_F(QuorSelectableTest, PointerInputWalksTheStatesAndSpriteSwapShowsThem) {
    engine::RectTransform* panel = MakeRect("Panel", canvas->transform(), {1000, 600});
    auto* group = Add<engine::CanvasGroup>(panel);
    Selectable* s = MakeSelectable("S", {500, 300}, panel);
    auto* image = s->GetComponent<engine::Image>();
    auto own = MakeSprite();
    // The image's own sprite is what shows again once no state sprite overrides it, as the last
    // step expects.
    image->sprite(own);
    engine::SpriteState sprites;
    sprites.highlightedSprite = MakeSprite();
    sprites.pressedSprite = MakeSprite();
    sprites.selectedSprite = MakeSprite();
    sprites.disabledSprite = MakeSprite();
    s->spriteState(sprites);
    s->transition(Selectable::Transition::SpriteSwap);

    struct Stepwise {
        const char* what;
        std::function<void()> act;
        State state;
        std::shared_ptr<engine::Sprite> shown;
    };
    // The steps form one sequence, each starting from the state the one before it left. A right
    // press changes nothing, and after a left release the control is Selected rather than
    // Highlighted although the pointer is still over it. Switching the group off and on returns to
    // Selected, so the selection survives being disabled.
    const std::vector<Stepwise> steps = {
        {"enter", [&] { MoveTo({500, 300}); }, State::Highlighted, sprites.highlightedSprite},
        {"right press", [&] { engine::Input::PressMouseButton(1); Step(); }, State::Highlighted, sprites.highlightedSprite},
        {"right release", [&] { engine::Input::ReleaseMouseButton(1); Step(); }, State::Highlighted,
         sprites.highlightedSprite},
        {"press", [&] { engine::Input::PressMouseButton(0); Step(); }, State::Pressed, sprites.pressedSprite},
        {"release", [&] { Release(); }, State::Selected, sprites.selectedSprite},
        {"exit", [&] { MoveTo({50, 50}); }, State::Selected, sprites.selectedSprite},
        {"group off", [&] { group->interactable(false); Step(); }, State::Disabled, sprites.disabledSprite},
        {"group on", [&] { group->interactable(true); Step(); }, State::Selected, sprites.selectedSprite},
        {"deselect", [&] { eventSystem->SetSelectedGameObject(nullptr); Step(); }, State::Normal, own},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(s->currentSelectionState(), step.state) << step.what;
        EXPECT_EQ(image->overrideSprite(), step.shown) << step.what;
    }
    EXPECT_TRUE(s->interactable());  // the group, not the own flag, disabled it
}

TEST_F(QuorSelectableTest, RegistryKeepsOneEntryPerEnabledSelectable) {
    Selectable* a = MakeSelectable("A", {100, 100});
    Selectable* b = MakeSelectable("B", {300, 100});
    Selectable* c = MakeSelectable("C", {500, 100});
    EXPECT_EQ(Selectable::allSelectableCount(), 3);

    // Disabling just marks the entry, so the raw count stays at 3 until allSelectables() is read
    // and drops the marked entry. That is why the same count is asked before and after that call.
    b->enabled(false);
    EXPECT_EQ(Selectable::allSelectableCount(), 3);  // marked, not yet removed
    EXPECT_EQ(Selectable::allSelectables().size(), 2u);
    EXPECT_EQ(Selectable::allSelectableCount(), 2);
    b->enabled(true);
    // Off and on again with no read in between: the old entry may still be waiting for removal,
    // and enabling must not add a second one.
    b->gameObject()->SetActive(false);
    b->gameObject()->SetActive(true);
    EXPECT_EQ(Entries(b), 1);
    EXPECT_EQ(Entries(a), 1);
    EXPECT_EQ(Entries(c), 1);

    // More than the first capacity of ten.
    for (int i = 0; i < 12; ++i) MakeSelectable("More", {700, 100});
    // Three from before plus twelve new ones; the storage has to grow without losing entries.
    EXPECT_EQ(Selectable::allSelectablesArray().size(), 15u);
    std::vector<Selectable*> few(4);
    // The caller's buffer sets the limit: four slots take four of the fifteen and the result is
    // the number written.
    EXPECT_EQ(Selectable::AllSelectablesNoAlloc(few), 4);

    engine::Object::Destroy(a->gameObject());
    Step();
    EXPECT_EQ(Entries(a), 0);
    EXPECT_EQ(Selectable::allSelectables().size(), 14u);
}

// The search starts at the edge of the control's rectangle in the given direction and ignores what
// lies behind that point. From (500, 300) going right it starts at x = 550, with Right 150 units
// away and FarRight about 350, so the nearer one wins.
TEST_F(QuorSelectableTest, FindSelectableTakesTheBestScoredInteractableOneInTheDirection) {
    Selectable* from = MakeSelectable("From", {500, 300});
    Selectable* right = MakeSelectable("Right", {700, 300});
    Selectable* farRight = MakeSelectable("FarRight", {900, 320});
    Selectable* up = MakeSelectable("Up", {520, 450});
    struct Case {
        engine::Vector3 direction;
        Selectable* expected;
    };
    // Going up, the start is y = 325, so Right at 300 and FarRight at 320 are behind it and Up
    // remains. The length of the direction has no effect, as (0, 3, 0) shows. Nothing lies to the
    // left or below, and a zero direction finds nothing.
    for (Case c : {Case{{1, 0, 0}, right}, Case{{0, 1, 0}, up}, Case{{0, 3, 0}, up}, Case{{-1, 0, 0}, nullptr},
                   Case{{0, 0, 0}, nullptr}, Case{{0, -1, 0}, nullptr}}) {
        EXPECT_EQ(from->FindSelectable(c.direction), c.expected)
            << c.direction.x << "," << c.direction.y << "," << c.direction.z;
    }
    // A control that is not interactable stays registered but is passed over, so the search falls
    // back to the next one.
    right->interactable(false);
    EXPECT_EQ(from->FindSelectable({1, 0, 0}), farRight);
    farRight->enabled(false);  // leaves the registry; Up lies behind the right edge
    EXPECT_EQ(from->FindSelectable({1, 0, 0}), nullptr);
}

TEST_F(QuorSelectableTest, PointOnRectEdgeScalesTheDirectionByItsLargerComponent) {
    engine::RectTransform* rt = MakeRect("R", nullptr, {100, 50});
    testing_support::ExpectNear(Selectable::GetPointOnRectEdge(rt, {1, 1}), {50, 25, 0});
    // Divided by the larger size, 2, the direction becomes (-1, 0.5); times the half extents 50
    // and 25 that gives (-50, 12.5).
    testing_support::ExpectNear(Selectable::GetPointOnRectEdge(rt, {-2, 1}), {-50, 12.5f, 0});
    // A zero direction has no component to divide by and yields the centre; a null rectangle
    // yields zero as well.
    testing_support::ExpectNear(Selectable::GetPointOnRectEdge(rt, {0, 0}), {0, 0, 0});
    testing_support::ExpectNear(Selectable::GetPointOnRectEdge(nullptr, {1, 0}), {0, 0, 0});
}

TEST(SetPropertyUtilityTest, ReportsOnlyRealChanges) {
    int value = 3;
    EXPECT_FALSE(SetPropertyUtility::SetStruct(value, 3));
    EXPECT_TRUE(SetPropertyUtility::SetStruct(value, 4));
    EXPECT_EQ(value, 4);

    std::shared_ptr<int> ref, other = std::make_shared<int>(1);
    // Two null pointers count as equal, so assigning null to null reports no change.
    EXPECT_FALSE(SetPropertyUtility::SetClass(ref, std::shared_ptr<int>()));
    EXPECT_TRUE(SetPropertyUtility::SetClass(ref, other));
    EXPECT_FALSE(SetPropertyUtility::SetClass(ref, other));

    engine::Color color{0.5f, 0.5f, 0.5f, 1.0f};
    EXPECT_FALSE(SetPropertyUtility::SetColor(color, {0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_TRUE(SetPropertyUtility::SetColor(color, {0.5f, 0.5f, 0.5f, 0.999999f}));  // exact, no tolerance
    // The gap to 1.0 is about 17 float steps, more than the four this macro tolerates, so the
    // check would fail if the colour had not been written.
    EXPECT_FLOAT_EQ(color.a, 0.999999f);
}

} // namespace
} // namespace Quor::UI
