/*
 * Runs the offer carousel with real touches and simulated time, and checks which card is selected
 * and where the curve stands. The handle feeds its items to the scroll view, keeps one indicator
 * for each item and advances the selection on a timer. Selection lives in the view's context,
 * which the timer, the indicators, the cards' own buttons and dragging all change. The selected
 * index moves first and the scroller follows, so tests wait half a second before comparing
 * positions.
 */
#include "home/offers/AdvertisementScrollHandle.h"
#include "home/offers/AdvertisementScrollView.h"

#include "tests/engine/ui/EventSystemFixture.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Welcome::UI::AdvertisementItem;
using Welcome::UI::AdvertisementScrollHandle;
using Welcome::UI::AdvertisementScrollView;
using Welcome::UI::ItemData;

// Without a parent the rectangle stays at the top level, as the template builders need. With one
// it keeps its local values instead of its world position.
engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
    auto* rt = static_cast<engine::RectTransform*>(engine::GameObject::CreateWith<engine::RectTransform>(name)->transform());
    if (parent) rt->SetParent(parent, false);
    rt->sizeDelta(size);
    return rt;
}

// The button sits on the card's root, so the card as a whole is its target. The item's fields are
// wired here because a template built in code has no scene to do it.
engine::GameObject* BuildCard() {
    engine::RectTransform* root = Rect("Card", nullptr, {300, 200});
    root->gameObject()->AddComponent<engine::Image>();
    auto* card = root->gameObject()->AddComponent<AdvertisementItem>();
    card->button = root->gameObject()->AddComponent<engine::Button>();
    card->titleText = Rect("Title", root, {300, 50})->gameObject()->AddComponent<engine::Text>();
    card->descriptionText = Rect("Description", root, {300, 100})->gameObject()->AddComponent<engine::Text>();
    return root->gameObject();
}

engine::GameObject* BuildIndicator() {
    engine::RectTransform* root = Rect("Indicator", nullptr, {40, 40});
    root->gameObject()->AddComponent<engine::Image>();
    root->gameObject()->AddComponent<engine::Toggle>();
    return root->gameObject();
}

// A carousel of four cards over the whole 1000 x 600 canvas, with its row of
// indicators along the bottom (the template first, as the scene has it).
class AdvertisementCarouselTest : public testing_support::EventSystemFixture {
protected:
    AdvertisementCarouselTest() {
        engine::RectTransform* area = MakeTarget("Carousel", nullptr, {500, 300}, {1000, 600});
        auto* scroller = Add<engine::curved::Scroller>(area);
        view = Add<AdvertisementScrollView>(area);
        view->scroller = scroller;
        view->cellPrefab = engine::ObjectTemplate("Card", &BuildCard);
        indicators = MakeRect("Indicators", canvas->transform(), {400, 40});
        // One indicator is already in the row when the handle starts. It ends up inactive behind
        // the four copies, which is why GetChild(4) is checked later.
        engine::Object::Instantiate(engine::ObjectTemplate("Indicator", &BuildIndicator), indicators);
        handle = engine::GameObject::Create("Handle")->AddComponent<AdvertisementScrollHandle>();
        // The view, row, template and items are all set before the Step below, the first frame in
        // which the handle runs. The tests rely on its indicators and first selection being there
        // afterwards.
        handle->_advertisementScrollView = view;
        handle->parentIndicators = indicators->gameObject();
        handle->indicatorPrefab = engine::ObjectTemplate("Indicator", &BuildIndicator);
        handle->items = {{"t1", "d1"}, {"t2", "d2"}, {"t3", "d3"}, {"t4", "d4"}};
        Step();
    }

    int32_t Selected() const { return view->Context().SelectedIndex; }
    // The title of the card in the middle of the curve.
    std::string MiddleTitle() const {
        // Cards are pooled, so a hidden one may still carry an old index; only visible cards
        // count. If none matches, the title is empty and the comparison fails cleanly.
        for (const auto& card : view->Pool())
            if (card->IsVisible() && card->Index() == Selected()) return card->titleText->text();
        return {};
    }
    // Frames last 0.02 s. Adding 0.5 rounds to the nearest frame, so a quotient slightly under 10
    // still gives 10 steps, and 4.9 s gives 245.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / 0.02f + 0.5f)); }

    AdvertisementScrollView* view = nullptr;
    AdvertisementScrollHandle* handle = nullptr;
    engine::RectTransform* indicators = nullptr;
};

TEST_F(AdvertisementCarouselTest, StartsOnTheSecondCardAndAdvancesEveryTenSecondsRoundTheEnd) {
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(MiddleTitle(), "t2");
    ASSERT_EQ(handle->carouselIndicators.size(), 4u);
    EXPECT_TRUE(handle->carouselIndicators[1]->isOn());
    // The template went last and inactive; copy k sits at position k.
    EXPECT_FALSE(indicators->GetChild(4)->gameObject()->activeSelf());
    EXPECT_EQ(handle->carouselIndicators[2]->transform()->GetSiblingIndex(), 2);

    // Untouched for 41 s: a change every 500 frames of 0.02 s.
    std::vector<int32_t> seen;
    std::vector<int> frames;
    // 2050 frames are 41 s, which has room for changes near frames 500, 1000, 1500 and 2000; the
    // next would come near 2500. Starting from card 1 this gives 2, 3, 0, 1, with the wrap after
    // the last card.
    for (int frame = 1; frame <= 2050; ++frame) {
        const int32_t before = Selected();
        Step();
        if (Selected() == before) continue;
        seen.push_back(Selected());
        frames.push_back(frame);
        EXPECT_TRUE(handle->carouselIndicators[static_cast<size_t>(Selected())]->isOn());
    }
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_NEAR(frames[0], 500, 1);
    for (size_t i = 1; i < frames.size(); ++i) EXPECT_NEAR(frames[i] - frames[i - 1], 500, 1);
    EXPECT_EQ(seen, (std::vector<int32_t>{2, 3, 0, 1}));
    StepSeconds(0.5f);
    // After a full round the position is back at 1, not counted on to 5.
    EXPECT_FLOAT_EQ(view->scroller->Position(), 1.0f);
    EXPECT_EQ(MiddleTitle(), "t2");
}

TEST_F(AdvertisementCarouselTest, AManualChoiceRestartsTheWaitButTheSelectedCardChangesNothing) {
    StepSeconds(5.0f);
    view->SelectCell(1);  // already selected: the pending advance stays
    // Indices outside 0 to 3 are ignored and do not restart the wait either. The advance therefore
    // still comes 10 s after the start: 5.0 + 4.9 = 9.9 s shows card 1, and 0.2 s more shows card
    // 2.
    view->SelectCell(-1);
    view->SelectCell(4);
    StepSeconds(4.9f);
    EXPECT_EQ(Selected(), 1);
    StepSeconds(0.2f);
    EXPECT_EQ(Selected(), 2);

    StepSeconds(4.0f);
    // Going back by hand starts a new wait of 10 s. With the old one the next advance would come
    // about 6 s later, so still seeing card 1 after 9.8 s proves the restart; at 10.2 s card 2 is
    // selected.
    view->SelectPrevCell();
    EXPECT_EQ(Selected(), 1);
    StepSeconds(9.8f);
    EXPECT_EQ(Selected(), 1);
    StepSeconds(0.4f);
    EXPECT_EQ(Selected(), 2);
    view->SelectCell(3);
    view->SelectNextCell();  // no wrap by hand
    EXPECT_EQ(Selected(), 3);
}

TEST_F(AdvertisementCarouselTest, TappingAnIndicatorOrASideCardSelectsIt) {
    // Indicator 3 at the left of the row, the row at the bottom of the canvas.
    indicators->anchoredPosition({0, -250});
    auto* third = static_cast<engine::RectTransform*>(handle->carouselIndicators[3]->transform());
    third->anchoredPosition({-150, 0});
    std::vector<engine::Vector3> corners;
    third->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the indicator.
    Press({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    Release();
    EXPECT_EQ(Selected(), 3);

    // A card's own tap selects it through the shared context.
    for (const auto& card : view->Pool())
        if (card->IsVisible() && card->Index() == 2) card->button->onClick().Invoke();
    EXPECT_EQ(Selected(), 2);
}

TEST_F(AdvertisementCarouselTest, DraggingSettlesOnTheNearestCard) {
    StepSeconds(0.5f);
    // The finger moves 700 of the canvas's 1000 units to the left, which takes the carousel from
    // card 1 to card 2. Selection and indicator are already right when the drag ends; the scroller
    // needs the half second below to come to rest.
    Drag({900, 500}, {200, 500}, 7);
    EXPECT_EQ(Selected(), 2);
    EXPECT_TRUE(handle->carouselIndicators[2]->isOn());
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(view->scroller->Position(), 2.0f);
}

} // namespace
