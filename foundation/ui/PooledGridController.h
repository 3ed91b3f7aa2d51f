#pragma once
#include "engine/core/Debug.h"
#include "engine/ui/GridLayoutGroup.h"
#include "foundation/ui/PooledScrollRectController.h"

#include <algorithm>
#include <memory>

namespace Assets::Scripts::PooledScrollList {

// A recycled list on a content laid out by a grid layout group. Each culled
// item keeps its cell through one spacer cell of its own; the list moves by
// whole rows except at its very end, where the last items stay reachable.
template <typename TData, typename TElement>
class PooledGridController : public PooledScrollRectController<TData, TElement> {
    using Base = PooledScrollRectController<TData, TElement>;

public:
    int SpaceElementsPoolCapacity = 0;  // set in the scene

protected:
    void Awake() override {
        Base::Awake();
        // Spacer cells are copies of a "SpaceElement" the size of an element without spacing.
        engine::Ref<engine::ScrollRect> scroll = this->ScrollRect;
        const float cell = this->ElementSize;
        engine::ObjectTemplate spacer("SpaceElement", [scroll, cell] {
            return Base::CreateSpaceElement(scroll.get(), cell)->gameObject();
        });
        _spaceElenemtsPool =
            std::make_unique<Pool<engine::LayoutElement>>(spacer, this->transform(), SpaceElementsPoolCapacity);
        auto* grid = scroll->content()->gameObject()->template GetComponent<engine::GridLayoutGroup>();
        if (!grid) {
            engine::Debug::LogWarning(
                "PooledGridController: the content has no GridLayoutGroup, the grid controller won't work as "
                "expected");
            return;
        }
        _constraintCount = grid->constraintCount();
        this->LayoutSpacing = this->IsVertical() ? grid->spacing().y : grid->spacing().x;
        this->ElementSize += this->LayoutSpacing;
        this->Padding = grid->padding();
    }

    void UpdateContent() override {
        const int cc = _constraintCount;
        if (cc <= 0 || this->ElementSize <= 0.0f) return;  // no grid: no elements
        const int n = this->TotalElementsCount();
        const int rows = (n + cc - 1) / cc;
        this->AdjustContentSize(this->ElementSize * static_cast<float>(rows));
        const int required = cc * this->ElementsInView();
        const int end = n - required - cc;
        int culled = static_cast<int>(
            engine::Mathf::Floor(this->GetScrollRectNormalizedPosition() * static_cast<float>(n - required)));
        culled = std::clamp(culled, 0, std::max(0, end));
        if (culled != end) culled -= culled % cc;
        AdjustSpaceElement(static_cast<float>(culled));
        this->ApplyLayout(std::min(required + cc, n), culled);
    }

    // `size` is a number of cells: one spacer per culled item, first in the content.
    void AdjustSpaceElement(float size) override {
        if (!_spaceElenemtsPool) return;
        const auto wanted = static_cast<std::size_t>(std::max(0, static_cast<int>(size)));
        while (_activeSpaceElements.size() < wanted) {
            engine::LayoutElement* space = _spaceElenemtsPool->GetNext();
            space->transform()->SetParent(this->ScrollRect->content(), false);
            space->transform()->SetAsFirstSibling();
            _activeSpaceElements.emplace_back(space);
        }
        while (_activeSpaceElements.size() > wanted) {
            _spaceElenemtsPool->Return(_activeSpaceElements.back().get());
            _activeSpaceElements.pop_back();
        }
    }

    void OnDestroy() override {
        Base::OnDestroy();
        if (!_spaceElenemtsPool) return;
        for (auto& space : _activeSpaceElements) _spaceElenemtsPool->Return(space.get());
        _spaceElenemtsPool->Dispose();
        _activeSpaceElements.clear();
    }

    std::vector<engine::Ref<engine::LayoutElement>> _activeSpaceElements;
    std::unique_ptr<Pool<engine::LayoutElement>> _spaceElenemtsPool;
    int _constraintCount = 0;
};

} // namespace Assets::Scripts::PooledScrollList
