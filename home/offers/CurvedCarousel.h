#pragma once
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/curved/CurvedScrollView.h"
#include "engine/ui/curved/Scroller.h"

#include <cstdint>
#include <functional>
#include <vector>

// The shared state of a carousel's cards: the selected card and the tap on a card.
struct CarouselContext {
    int32_t SelectedIndex = -1;
    std::function<void(int32_t)> OnCellClicked;
};

// A carousel card whose look follows its place on the curve: its animator's
// "scroll" state is held at the card's position as normalised time.
template <typename TItemData>
class AnimatedCurvedCell : public engine::curved::CurvedCell<TItemData, CarouselContext> {
public:
    engine::Ref<engine::Animator> animator;
    float currentPosition = 0.0f;

    void UpdatePosition(float position) override {
        currentPosition = position;
        if (!animator || !animator->isActiveAndEnabled()) return;
        animator->Play(ScrollHash(), -1, position);
        animator->speed(0.0f);
    }

protected:
    // A card shown again takes back the pose of its place.
    void OnEnable() override { UpdatePosition(currentPosition); }

private:
    static int32_t ScrollHash() {
        static const int32_t hash = engine::Animator::StringToHash("scroll");
        return hash;
    }
};

// A carousel of cards on a curve with the selected one in the middle: its
// scroller, its card template and the steps both carousels take alike.
template <typename TItemData, typename TCell>
class CurvedCarousel : public engine::curved::CurvedScrollView<TItemData, CarouselContext, TCell> {
public:
    // How long a selection scrolls the carousel, in seconds.
    static constexpr float kScrollDuration = 0.35f;

    // Set in the scene.
    engine::Ref<engine::curved::Scroller> scroller;
    engine::ObjectTemplate cellPrefab;

    engine::ObjectTemplate CellPrefab() const override { return cellPrefab; }

    // Shows the items and lets the scroller span them.
    void UpdateData(std::vector<TItemData> items) {
        const auto count = static_cast<int32_t>(items.size());
        this->UpdateContents(std::move(items));
        scroller->SetTotalCount(count);
    }

protected:
    // True for a card of the carousel other than the selected one.
    bool CanSelect(int32_t index) {
        return index >= 0 && index < static_cast<int32_t>(this->ItemsSource().size()) &&
               index != this->Context().SelectedIndex;
    }
    void ScrollToCell(int32_t index) {
        scroller->ScrollTo(static_cast<float>(index), kScrollDuration, engine::curved::Ease::OutCubic);
    }
};
