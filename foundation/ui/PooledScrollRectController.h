#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIBehaviour.h"
#include "foundation/ui/Pool.h"
#include "foundation/ui/PooledElement.h"

#include <algorithm>
#include <concepts>
#include <cstdlib>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace Assets::Scripts::PooledScrollList {

// The base of the recycled scroll lists: a component on a scroll view that
// keeps only the items in view (plus a spare) as live elements taken from a
// pool. Items scrolled off the start are stood in for by spacers (made by the
// subclasses), so the content's layout group still places the live elements
// where the whole list would put them. Element i of ActiveElements shows item
// LastElementsCulledAbove + i.
//
// Template, ElementsPoolCapacity and ExternalViewPort are set before the
// object first becomes active.
template <typename TData, typename TElement>
    requires std::derived_from<TElement, PooledElement<TData>> && std::equality_comparable<TData>
class PooledScrollRectController : public engine::UIBehaviour {
public:
    // TopToBottom: the list moved towards its end (elements leave the start
    // and join the end); BottomToTop the reverse.
    enum class ReorientMethod { TopToBottom = 0, BottomToTop = 1 };

    std::vector<engine::Ref<TElement>> ActiveElements;
    engine::Ref<engine::ScrollRect> ScrollRect;
    float LayoutSpacing = 0.0f;
    std::optional<engine::RectOffset> Padding;
    float ElementSize = 0.0f;
    int LastElementsCulledAbove = -1;
    engine::ObjectTemplate Template;                // set in the scene
    int ElementsPoolCapacity = 0;                   // set in the scene
    engine::Ref<engine::RectTransform> ExternalViewPort;
    std::shared_ptr<std::vector<TData>> Data = std::make_shared<std::vector<TData>>();

    // Shows the given list (shared, not copied) from its start.
    void Initialize(std::shared_ptr<std::vector<TData>> data) {
        Data = data ? std::move(data) : std::make_shared<std::vector<TData>>();
        Initialize();
    }
    virtual void Initialize() {
        LastElementsCulledAbove = -1;
        ResetPosition();
        UpdateContent();
        UpdateActiveElements();
    }

    // Data changes keep the scroll position and re-bind only what changed.
    void Add(const TData& item) {
        Data->push_back(item);
        Refresh();
    }
    void Insert(int index, const TData& item) {
        Data->insert(Data->begin() + index, item);
        Refresh();
    }
    void Remove(const TData& item) {
        auto it = std::find(Data->begin(), Data->end(), item);
        if (it != Data->end()) Data->erase(it);
        Refresh();
    }
    void RemoveAt(int index) {
        Data->erase(Data->begin() + index);
        Refresh();
    }
    void Clear() {
        Data->clear();
        Refresh();
    }

    int TotalElementsCount() const { return static_cast<int>(Data->size()); }

    // Returns every live element and makes up to requiredElementsInList new
    // ones for the items from numElementsCulledAbove on.
    void InitializeElements(int requiredElementsInList, int numElementsCulledAbove) {
        ReturnActiveElements();
        for (int made = 0; made < requiredElementsInList && numElementsCulledAbove < TotalElementsCount(); ++made)
            ActiveElements.emplace_back(CreateElement(numElementsCulledAbove++));
    }

    // An element from the pool under the content at child position `index`
    // (beyond the end means last), showing item `index`.
    virtual TElement* CreateElement(int index) {
        TElement* element = _elementsPool->GetNext();
        element->transform()->localPosition(engine::Vector3::zero());
        element->transform()->SetParent(ScrollRect->content(), false);
        element->transform()->SetSiblingIndex(index);
        element->Data((*Data)[index]);
        return element;
    }

    // Sizes the content along the scroll axis for `size` (elements with their
    // spacing), less the trailing spacing, plus the padding at both ends.
    void AdjustContentSize(float size) {
        float length = size - LayoutSpacing;
        if (Padding) length += IsVertical() ? Padding->top() + Padding->bottom() : Padding->left() + Padding->right();
        ScrollRect->content()->SetSizeWithCurrentAnchors(ScrollAxis(), length);
    }

    float GetScrollAreaSize(engine::RectTransform* viewPort) const {
        if (!viewPort) return 0.0f;
        return IsVertical() ? viewPort->rect().height : viewPort->rect().width;
    }

    // 0 at the start of the list, 1 at its end, whatever the axis.
    float GetScrollRectNormalizedPosition() const {
        float position = IsVertical() ? 1.0f - ScrollRect->verticalNormalizedPosition()
                                      : ScrollRect->horizontalNormalizedPosition();
        return engine::Mathf::Clamp01(position);
    }

    // A "SpaceElement" object whose minimum length along the scroll axis is elementSize.
    static engine::LayoutElement* CreateSpaceElement(engine::ScrollRect* scrollRect, float elementSize) {
        auto* space = engine::GameObject::CreateWith<engine::RectTransform>("SpaceElement")
                          ->AddComponent<engine::LayoutElement>();
        if (scrollRect->vertical())
            space->minHeight(elementSize);
        else
            space->minWidth(elementSize);
        return space;
    }

    // Every change of the scroll position re-lays the list out.
    void ScrollMoved(engine::Vector2) { UpdateContent(); }

protected:
    void Awake() override {
        _elementsPool = std::make_unique<Pool<TElement>>(Template, transform(), ElementsPoolCapacity);
        ScrollRect = GetComponent<engine::ScrollRect>();
        ScrollRect->onValueChanged().AddListener(this, [this](engine::Vector2 delta) { ScrollMoved(delta); });
        // The template's extent is read from one of its copies.
        TElement* probe = _elementsPool->GetNext();
        engine::Rect rect = probe->RectTransform()->rect();
        ElementSize = IsVertical() ? rect.height : rect.width;
        _elementsPool->Return(probe);
    }
    void Start() override { Initialize(); }
    void OnDestroy() override {
        ReturnActiveElements();
        if (_elementsPool) _elementsPool->Dispose();
    }

    virtual void UpdateContent() = 0;
    virtual void AdjustSpaceElement(float size) = 0;

    // Moves the elements that crossed the viewport's edges to the other end
    // and re-binds them: one per step of the culled count, at most every live
    // element, so after any jump element i shows item elementsCulledAbove + i.
    virtual void ReorientElement(ReorientMethod reorientMethod, int elementsCulledAbove) {
        const int count = static_cast<int>(ActiveElements.size());
        if (count == 0 || elementsCulledAbove == LastElementsCulledAbove) return;
        const int moves = std::min(std::abs(elementsCulledAbove - LastElementsCulledAbove), count);
        if (reorientMethod == ReorientMethod::BottomToTop) {
            for (int item = elementsCulledAbove + moves - 1; item >= elementsCulledAbove; --item) {
                engine::Ref<TElement> element = ActiveElements.back();
                ActiveElements.pop_back();
                ActiveElements.insert(ActiveElements.begin(), element);
                if (count > 1) element->transform()->SetSiblingIndex(ActiveElements[1]->transform()->GetSiblingIndex());
                element->Data((*Data)[item]);
            }
        } else {
            for (int item = elementsCulledAbove + count - moves; item < elementsCulledAbove + count; ++item) {
                engine::Ref<TElement> element = ActiveElements.front();
                ActiveElements.erase(ActiveElements.begin());
                ActiveElements.push_back(element);
                if (count > 1)
                    element->transform()->SetSiblingIndex(ActiveElements[count - 2]->transform()->GetSiblingIndex());
                else
                    element->transform()->SetAsLastSibling();
                element->Data((*Data)[item]);
            }
        }
    }

    // Re-binds the live elements whose item changed.
    virtual void UpdateActiveElements() {
        for (int i = 0; i < static_cast<int>(ActiveElements.size()); ++i) {
            const int index = i + LastElementsCulledAbove;
            if (index < 0 || index >= TotalElementsCount()) continue;
            TElement* element = ActiveElements[i].get();
            if (!(element->Data() == (*Data)[index])) element->Data((*Data)[index]);
        }
    }

    // Vertical lists start at the top, horizontal ones at the left.
    virtual void ResetPosition() {
        if (IsVertical())
            ScrollRect->verticalNormalizedPosition(1.0f);
        else
            ScrollRect->horizontalNormalizedPosition(0.0f);
    }

    bool IsVertical() const { return ScrollRect && ScrollRect->vertical(); }
    engine::RectTransform::Axis ScrollAxis() const {
        return IsVertical() ? engine::RectTransform::Axis::Vertical : engine::RectTransform::Axis::Horizontal;
    }
    engine::RectTransform* ViewPort() const {
        if (ExternalViewPort) return ExternalViewPort.get();
        if (ScrollRect->viewport()) return ScrollRect->viewport();
        return ScrollRect->rectTransform();
    }
    // How many elements the viewport shows at once, rounded up.
    int ElementsInView() const {
        return static_cast<int>(engine::Mathf::Ceil(GetScrollAreaSize(ViewPort()) / ElementSize));
    }
    // The re-layout both lists end with: the same number of live elements
    // re-orients them, another number rebuilds them.
    void ApplyLayout(int required, int culled) {
        if (required == static_cast<int>(ActiveElements.size())) {
            if (culled != LastElementsCulledAbove)
                ReorientElement(culled < LastElementsCulledAbove ? ReorientMethod::BottomToTop
                                                                 : ReorientMethod::TopToBottom,
                                culled);
        } else {
            InitializeElements(required, culled);
        }
        LastElementsCulledAbove = culled;
    }

private:
    void Refresh() {
        UpdateContent();
        UpdateActiveElements();
    }
    void ReturnActiveElements() {
        for (auto& element : ActiveElements)
            if (element && _elementsPool) _elementsPool->Return(element.get());
        ActiveElements.clear();
    }

    std::unique_ptr<Pool<TElement>> _elementsPool;
};

} // namespace Assets::Scripts::PooledScrollList
