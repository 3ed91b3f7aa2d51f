#pragma once
#include "engine/core/Event.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/PooledLayoutController.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <numeric>
#include <vector>

namespace Assets::Scripts::PooledScrollList {

// A pooled layout list whose items each have their own length along the
// scroll axis (spacing included), kept in ElementSizeList. The first item in
// view is found by walking those lengths from the content's position; the
// spacer in front is as long as the culled items together. Subclasses measure
// their items, say where the content stands and, when it differs, how the
// content is sized.
template <typename TData, typename TElement>
class PooledVariableLayoutController : public PooledLayoutController<TData, TElement> {
    using Base = PooledLayoutController<TData, TElement>;

public:
    using IndexVisible = engine::Event<int>;

    std::vector<float> ElementSizeList;  // one per item, spacing included
    float minElement = std::numeric_limits<float>::max();
    float maxElement = -std::numeric_limits<float>::max();
    float sumElement = 0.0f;
    float spaceElementSize = 0.0f;
    // The first item in view, after each re-layout.
    IndexVisible OnIndexVisible;

    // Keeps as many live elements as the shortest item would need to fill the
    // view, plus one; the items before the first in view are culled, as long
    // as enough remain after them to fill it.
    void UpdateContent() override {
        if (!this->ScrollRect) return;
        SizeContent();
        const float area = this->GetScrollAreaSize(this->ViewPort());
        const int total = this->TotalElementsCount();
        const int first = GetIndexVisibleInScrollArea();
        const int required = static_cast<int>(engine::Mathf::Ceil(area / minElement)) + 1;
        const int culled = first < 0 ? 0 : std::min(first, std::max(0, total - required));
        AdjustSpaceElement(GetCountSizeElement(culled));
        this->ApplyLayout(std::min(required, total), culled);
        OnIndexVisible.Invoke(first);
    }

    // The item at the start of the view; 0 past the end.
    int GetIndexVisibleInScrollArea() const {
        float position = ContentPosition();
        if (this->Padding)
            position -= static_cast<float>(this->IsVertical() ? this->Padding->top() : this->Padding->left());
        for (std::size_t i = 0; i < ElementSizeList.size(); ++i) {
            position -= ElementSizeList[i];
            if (position < 0.0f) return static_cast<int>(i);
        }
        return 0;
    }

    // The summed lengths of the first `count` items.
    float GetCountSizeElement(int count) const {
        const auto end = ElementSizeList.begin() + std::clamp(count, 0, static_cast<int>(ElementSizeList.size()));
        return std::accumulate(ElementSizeList.begin(), end, 0.0f);
    }

    // The spacer's rectangle takes its minimum length too, recorded in spaceElementSize.
    void AdjustSpaceElement(float size) override {
        Base::AdjustSpaceElement(size);
        if (!this->_spaceElement) return;
        engine::RectTransform* rect = this->_spaceElement->rectTransform();
        engine::Vector2 extent = rect->sizeDelta();
        if (this->IsVertical())
            extent.y = spaceElementSize = this->_spaceElement->minHeight();
        else
            extent.x = spaceElementSize = this->_spaceElement->minWidth();
        rect->sizeDelta(extent);
    }

protected:
    // Fills the size table with one length per item and their least, greatest and sum.
    template <typename SizeOf>
    void MeasureElements(const std::vector<TData>& items, SizeOf sizeOf) {
        ElementSizeList.clear();
        minElement = std::numeric_limits<float>::max();
        maxElement = -std::numeric_limits<float>::max();
        sumElement = 0.0f;
        for (const TData& item : items) {
            const float size = sizeOf(item);
            ElementSizeList.push_back(size);
            minElement = std::min(minElement, size);
            maxElement = std::max(maxElement, size);
            sumElement += size;
        }
    }

    // How far the content has scrolled from the list's start along the scroll axis.
    virtual float ContentPosition() const = 0;
    // Sizes the content for the whole list: the summed lengths less the last
    // spacing, plus the padding.
    virtual void SizeContent() { this->AdjustContentSize(sumElement); }
};

} // namespace Assets::Scripts::PooledScrollList
