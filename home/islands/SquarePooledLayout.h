#pragma once
#include "foundation/ui/PooledLayoutController.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

// A pooled horizontal or vertical list whose elements can fill the view: with
// isFullscreen each element is a square as large as the longer side of the
// view (the external viewport when set, else the scroll view's). The leading
// spacer's rectangle follows its layout length along the scroll axis.
template <typename TData, typename TElement>
class SquarePooledLayout : public Assets::Scripts::PooledScrollList::PooledLayoutController<TData, TElement> {
    using Base = Assets::Scripts::PooledScrollList::PooledLayoutController<TData, TElement>;

public:
    bool isFullscreen = false;  // set in the scene

    // The side of a fullscreen element; 0 otherwise.
    float SquareSide() const { return side_; }

protected:
    void Awake() override {
        Base::Awake();
        if (!isFullscreen) return;
        const engine::Rect view = this->ViewPort()->rect();
        side_ = std::max(view.width, view.height);
        this->ElementSize = side_ + this->LayoutSpacing;
    }

    TElement* CreateElement(int index) override {
        TElement* element = Base::CreateElement(index);
        if (isFullscreen) element->RectTransform()->sizeDelta({side_, side_});
        return element;
    }

    void AdjustSpaceElement(float size) override {
        Base::AdjustSpaceElement(size);
        if (!this->_spaceElement) return;
        auto* rect = this->_spaceElement->template GetComponent<engine::RectTransform>();
        engine::Vector2 delta = rect->sizeDelta();
        if (this->IsVertical())
            delta.y = this->_spaceElement->minHeight();
        else
            delta.x = this->_spaceElement->minWidth();
        rect->sizeDelta(delta);
    }

private:
    float side_ = 0.0f;
};
