#pragma once
#include "foundation/ui/PooledElement.h"
#include "home/page/FlexibleGridLayout.h"
#include "home/page/GroupData.h"

#include "engine/core/Coroutine.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <functional>

class CellItem;

// One page of the home page's list: lays its cells out on the page's grid,
// nesting wrapper cells in a grid of their own, or shows the next-group button.
class GroupItemElement : public Assets::Scripts::PooledScrollList::PooledElement<GroupData> {
public:
    using FlexibleGridLayout = Quor::Core::Component::FlexibleGridLayout;

    engine::Vector2 cellSize{600.0f, 450.0f};
    // Set on the page's template.
    engine::ObjectTemplate cellPrefab;
    // The tile of a director cell; when unset, director cells take cellPrefab.
    engine::ObjectTemplate directorCellPrefab;
    engine::ObjectTemplate pageButtonPrefab;

    GroupData Data() const override { return _data; }
    void Data(const GroupData& value) override {
        _data = value;
        Setup(_data);
    }

    // The page's grid, added to the element when missing.
    FlexibleGridLayout* Layout();

    void Setup(const GroupData& page);
    // A new tile under the parent, showing the cell (a director cell on its own tile).
    CellItem* CreateCell(engine::Transform* parent, const HomeCellData& cell);
    // A "Sub" object under the parent with a grid of its own, for a wrapper cell.
    FlexibleGridLayout* CreateSubLayout(engine::Transform* parent);
    // Runs the action at the end of this frame.
    void WaitFrame(std::function<void()> action);

private:
    void SetupButton();
    void SetupCells(const GroupData& page);
    engine::IEnumerator AtEndOfFrame(std::function<void()> action);

    GroupData _data;
    engine::Ref<FlexibleGridLayout> _layout;
};
