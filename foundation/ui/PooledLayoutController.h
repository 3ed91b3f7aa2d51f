/*
 * Turns the scroll position into a count of culled items, that count into a spacer length, and
 * leaves the live elements to ApplyLayout. Awake first makes ElementSize the distance from one
 * item's start to the next, spacing included, and UpdateContent relies on that for its lengths and
 * counts. Scrolling and data changes both end up in UpdateContent.
 */
#pragma once
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "foundation/ui/PooledScrollRectController.h"

#include <algorithm>

namespace Assets::Scripts::PooledScrollList {

// A recycled list on a content laid out by a horizontal or vertical layout
// group. One spacer in front of the live elements is as long as the culled
// items.
template <typename TData, typename TElement>
class PooledLayoutController : public PooledScrollRectController<TData, TElement> {
    using Base = PooledScrollRectController<TData, TElement>;

protected:
    void Awake() override {
        Base::Awake();
        auto* content = this->ScrollRect->content();
        if (auto* group = content->gameObject()->template GetComponent<engine::HorizontalOrVerticalLayoutGroup>()) {
            this->LayoutSpacing = group->spacing();
            this->ElementSize += group->spacing();
            this->Padding = group->padding();
        } else {
            engine::Debug::LogWarning(
                "PooledLayoutController: the content has no HorizontalOrVerticalLayoutGroup, the list won't work as "
                "expected");
            this->LayoutSpacing = 0.0f;
            this->Padding.reset();
        }
        _spaceElement = Base::CreateSpaceElement(this->ScrollRect.get(), 0.0f);
        _spaceElement->transform()->SetParent(content, false);
    }

    void UpdateContent() override {
        if (this->ElementSize <= 0.0f) return;
        const int total = this->TotalElementsCount();
        this->AdjustContentSize(this->ElementSize * static_cast<float>(total));
        int required = this->ElementsInView();
        int culled = static_cast<int>(engine::Mathf::Floor(this->GetScrollRectNormalizedPosition() *
                                                           static_cast<float>(total - required)));
        required += 1;  // the spare element
        // The spare is counted only after culled is computed, and the clamp keeps it inside the
        // data. With 100 items and 5 in view, the end gives culled 95, cut to 94, so 6 elements
        // show items 94 to 99. A list shorter than the view gives 0.
        culled = std::clamp(culled, 0, std::max(0, total - required));
        AdjustSpaceElement(this->ElementSize * static_cast<float>(culled));
        this->ApplyLayout(std::min(required, total), culled);
    }

    // `size` is a length; the layout group adds one spacing after the spacer.
    void AdjustSpaceElement(float size) override {
        if (!_spaceElement) return;
        if (size <= 0.0f) {
            // An ignored spacer also adds no spacing, so item 0 starts right after the padding.
            _spaceElement->ignoreLayout(true);
        } else {
            _spaceElement->ignoreLayout(false);
            // With 100 long items, spacing 10 and 3 culled, 330 becomes 320; the group's own 10
            // brings item 3 back to 330.
            size -= this->LayoutSpacing;
        }
        if (this->IsVertical())
            _spaceElement->minHeight(size);
        else
            _spaceElement->minWidth(size);
        _spaceElement->transform()->SetAsFirstSibling();
    }

    void OnDestroy() override {
        Base::OnDestroy();
        if (_spaceElement) engine::Object::Destroy(_spaceElement->gameObject());
    }

    engine::Ref<engine::LayoutElement> _spaceElement;
};

} // namespace Assets::Scripts::PooledScrollList
