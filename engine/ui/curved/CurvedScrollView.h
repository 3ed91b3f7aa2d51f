#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace engine::curved {

// The index of a pool slot for an item index: items wrap round the pool so
// that neighbouring items always sit in different cells.
inline int32_t CircularIndex(int32_t i, int32_t size) {
    if (size < 1) return 0;
    return i < 0 ? size - 1 + (i + 1) % size : i % size;
}

// One cell of a curved scroll view: shows the item of its index and takes its
// place on the curve from a position in 0 .. 1 across the view.
template <typename TItemData, typename TContext>
class CurvedCell : public MonoBehaviour {
public:
    int32_t Index() const { return index_; }
    void Index(int32_t value) { index_ = value; }
    TContext* Context() const { return context_; }
    void Context(TContext* value) { context_ = value; }

    virtual bool IsVisible() const { return gameObject()->activeSelf(); }
    virtual void SetVisible(bool visible) { gameObject()->SetActive(visible); }

    virtual void UpdateContent(const TItemData& itemData) = 0;
    virtual void UpdatePosition(float position) = 0;

private:
    int32_t index_ = -1;
    TContext* context_ = nullptr;
};

// The base of a curved scroll view. The cells are a pool of copies of
// CellPrefab under cellContainer (the view's own object when absent), grown
// as the visible span needs; item i is shown by the pool cell at
// CircularIndex(i, pool size). A scroll position p puts item i at
// scrollOffset + (i - p) × cellInterval across the view; items outside
// 0 .. 1 are hidden.
template <typename TItemData, typename TContext, typename TCell = CurvedCell<TItemData, TContext>>
class CurvedScrollView : public MonoBehaviour {
public:
    float cellInterval = 0.2f;
    float scrollOffset = 0.5f;
    Ref<Transform> cellContainer;

    virtual ObjectTemplate CellPrefab() const = 0;

    TContext& Context() { return context_; }
    const std::vector<TItemData>& ItemsSource() const { return itemsSource_; }
    const std::vector<Ref<TCell>>& Pool() const { return pool_; }
    float CurrentPosition() const { return currentPosition_; }

protected:
    // Runs once, before the first content or position update.
    virtual void Initialize() {}

    virtual void UpdateContents(std::vector<TItemData> itemsSource) {
        itemsSource_ = std::move(itemsSource);
        Refresh();
    }
    // Shows the current items again in every visible cell.
    void Refresh() { Place(currentPosition_, true); }
    // Puts the cells on the curve for a scroll position.
    void UpdatePosition(float position) { Place(position, false); }

private:
    void Place(float position, bool forceRefresh) {
        if (!initialized_) {
            initialized_ = true;
            Initialize();
        }
        currentPosition_ = position;
        const float p = position - scrollOffset / cellInterval;
        const float firstIndex = std::ceil(p);
        const float firstPosition = (firstIndex - p) * cellInterval;
        if (firstPosition + static_cast<float>(pool_.size()) * cellInterval < 1.0f) ResizePool(firstPosition);
        const auto size = static_cast<int32_t>(pool_.size());
        for (int32_t i = 0; i < size; ++i) {
            const int32_t index = static_cast<int32_t>(firstIndex) + i;
            const float cellPosition = firstPosition + static_cast<float>(i) * cellInterval;
            TCell* cell = pool_[static_cast<size_t>(CircularIndex(index, size))].get();
            if (cell == nullptr) continue;
            if (index < 0 || index >= static_cast<int32_t>(itemsSource_.size()) || cellPosition > 1.0f) {
                cell->SetVisible(false);
                continue;
            }
            if (forceRefresh || cell->Index() != index || !cell->IsVisible()) {
                cell->Index(index);
                cell->SetVisible(true);
                cell->UpdateContent(itemsSource_[static_cast<size_t>(index)]);
            }
            cell->UpdatePosition(cellPosition);
        }
    }

    void ResizePool(float firstPosition) {
        const auto needed = static_cast<size_t>(std::ceil((1.0f - firstPosition) / cellInterval));
        Transform* parent = cellContainer ? cellContainer.get() : transform();
        while (pool_.size() < needed) {
            GameObject* made = Object::Instantiate(CellPrefab(), parent);
            auto* cell = made->GetComponent<TCell>();
            if (cell == nullptr) break;
            cell->Context(&context_);
            cell->SetVisible(false);
            pool_.emplace_back(cell);
        }
    }

    TContext context_{};
    std::vector<TItemData> itemsSource_;
    std::vector<Ref<TCell>> pool_;
    float currentPosition_ = 0.0f;
    bool initialized_ = false;
};

} // namespace engine::curved
