/*
 * Rebuilds a page's child tiles whenever its data is set, and picks the grid settings that match
 * the formats of its cells. Setup retires the old children first, then builds either the
 * next-group button or the cells. Wrapper cells, recognised by their non-empty subCellData, get a
 * nested grid that is laid out only at the end of the frame, once the page's own grid has given it
 * a size.
 */
#include "home/page/GroupItemElement.h"

#include "foundation/utility/QuorSafetyAction.h"
#include "home/page/CellItem.h"
#include "home/newhome/CellGroupAnimateController.h"
#include "home/newhome/PageButtonItem.h"
#include "home/page/HomePagePanel.h"
#include "learning/HomeDataCenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace {

using FitType = Quor::Core::Component::FlexibleGridLayout::FitType;

// Fixes one count at 2 and leaves the other to the grid. It also turns both fits on, so a caller
// that wants its own cell size must turn a fit off afterwards.
void Fixed(Quor::Core::Component::FlexibleGridLayout* grid, FitType type) {
    grid->fitType = type;
    (type == FitType::FixedRows ? grid->rows : grid->columns) = 2;
    grid->fitX = true;
    grid->fitY = true;
}

} // namespace

GroupItemElement::FlexibleGridLayout* GroupItemElement::Layout() {
    if (!_layout) {
        _layout = GetComponent<FlexibleGridLayout>();
        if (!_layout) _layout = gameObject()->AddComponent<FlexibleGridLayout>();
    }
    return _layout.get();
}

void GroupItemElement::Setup(const GroupData& page) {
    // Inactive at once, so the grid no longer counts them; gone at the end of the frame.
    std::vector<engine::GameObject*> old;
    for (int i = 0; i < transform()->childCount(); ++i) old.push_back(transform()->GetChild(i)->gameObject());
    for (engine::GameObject* child : old) {
        child->SetActive(false);
        engine::Object::Destroy(child);
    }
    if (page.type == GroupData::Type::NextBtn)
        SetupButton();
    else
        SetupCells(page);
}

void GroupItemElement::SetupButton() {
    // The button is not a grid cell; SetupCells turns the grid on again if this element later
    // shows cells.
    Layout()->enabled(false);
    RectTransform()->sizeDelta({334.0f, 450.0f});
    if (!pageButtonPrefab) return;
    engine::GameObject* button = engine::Object::Instantiate(pageButtonPrefab, transform(), false);
    button->SetActive(true);
    // The group animation is handed this button's animator because the button is created here at
    // run time.
    if (auto* animator = button->GetComponent<engine::Animator>())
        if (auto* group = engine::Object::FindObjectOfType<CellGroupAnimateController>(true))
            group->nextButtonAnimator = animator;
    if (auto* click = button->GetComponent<engine::Button>())
        click->onClick().AddListener([] {
            // The panel is looked up at the time of the tap, so the listener holds no pointer that
            // could outlive it.
            if (HomePagePanel* panel = HomePagePanel::Instance()) panel->OnClickNext();
        });
    if (auto* item = button->GetComponent<PageButtonItem>()) item->Init(HomeDataCenter::Instance()->topicPassStandard());
}

void GroupItemElement::SetupCells(const GroupData& page) {
    FlexibleGridLayout* grid = Layout();
    grid->enabled(true);
    RectTransform()->sizeDelta(cellSize);

    engine::Ref<FlexibleGridLayout> sub;
    // Points into page.cellsData, so it is used only during this call; the delayed step below
    // captures the flag derived from it instead.
    const HomeCellData* other = nullptr;  // the cell beside a wrapper
    for (const HomeCellData& cell : page.cellsData) {
        if (cell.subCellData.empty()) {
            CreateCell(transform(), cell);
            other = &cell;
            continue;
        }
        sub = CreateSubLayout(transform());
        for (const HomeCellData& inner : cell.subCellData) CreateCell(sub->transform(), inner);
    }

    const auto& cells = page.cellsData;
    // The default suits a full-size cell (1 by 1) and three or four small ones (2 by 2).
    grid->fitType = FitType::Uniform;
    if (cells.size() == 1) {
        switch (cells.front().format) {
        case HCellFormat::Cell1x1: {
            // The single small cell takes the top-left quarter.
            Fixed(grid, FitType::FixedRows);
            // One cell in two rows makes one column, so a fitted width would stretch the cell
            // across the whole page.
            grid->fitX = false;
            const engine::Vector2 size = cellSize;
            // Half the page less half a gap: a 600 by 450 page with spacing 10 gives 295 by 220.
            grid->cellSize = {size.x / 2.0f - grid->spacing.x / 2.0f, size.y / 2.0f - grid->spacing.y / 2.0f};
            break;
        }
        // Two columns and one cell make one row, so the cell takes the left half at full height;
        // the next case gives the top half at full width.
        case HCellFormat::Cell1x2: Fixed(grid, FitType::FixedColumns); break;
        case HCellFormat::Cell2x1: Fixed(grid, FitType::FixedRows); break;
        default: break;
        }
    } else if (cells.size() == 2 && sub && other) {
        // The wrapper's grid runs across the page's: side by side under a wide
        // cell, one above the other beside a tall one.
        const bool wide = other->format == HCellFormat::Cell2x1;
        Fixed(grid, wide ? FitType::FixedRows : FitType::FixedColumns);
        const engine::Vector2 spacing = grid->spacing;
        // The wrapper's rectangle gets its size from the page grid's layout call at the end of
        // this method, so its own cells can be fitted only after that. The reference is tested
        // because the page may have been rebuilt in between.
        WaitFrame([sub, wide, spacing] {
            if (!sub) return;
            Fixed(sub.get(), wide ? FitType::FixedColumns : FitType::FixedRows);
            sub->spacing = spacing;
            sub->CalculateLayoutInputHorizontal();
        });
    } else if (cells.size() == 2 && cells[0].format == cells[1].format) {
        // Two small cells match neither test and stay Uniform, which places them in the two top
        // quarters.
        if (cells[0].format == HCellFormat::Cell1x2) Fixed(grid, FitType::FixedColumns);
        if (cells[0].format == HCellFormat::Cell2x1) Fixed(grid, FitType::FixedRows);
    }
    // Must come after the page size, the tiles and the fit type are set, since it reads all three.
    grid->CalculateLayoutInputHorizontal();
}

// Returns null when the template carries no CellItem; the tile is still created.
CellItem* GroupItemElement::CreateCell(engine::Transform* parent, const HomeCellData& cell) {
    const bool director = cell.type == HCellType::Director && directorCellPrefab;
    engine::GameObject* tile =
        engine::Object::Instantiate(director ? directorCellPrefab : cellPrefab, transform(), false);
    tile->SetActive(true);
    tile->transform()->SetParent(parent, false);
    auto* item = tile->GetComponent<CellItem>();
    if (item) item->Setup(cell);
    return item;
}

GroupItemElement::FlexibleGridLayout* GroupItemElement::CreateSubLayout(engine::Transform* parent) {
    // The holder needs a RectTransform because the grid reads its rectangle to size the cells.
    engine::GameObject* holder = engine::GameObject::CreateWith<engine::RectTransform>("Sub");
    holder->transform()->SetParent(parent, false);
    return holder->AddComponent<FlexibleGridLayout>();
}

void GroupItemElement::WaitFrame(std::function<void()> action) { StartCoroutine(AtEndOfFrame(std::move(action))); }

// The action is taken by value so that it lives in the coroutine's own frame until the wait is
// over; a reference would dangle.
engine::IEnumerator GroupItemElement::AtEndOfFrame(std::function<void()> action) {
    co_await engine::WaitForEndOfFrame{};
    action();
}
