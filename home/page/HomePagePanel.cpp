/*
 * Packs the current group's cells into pages and hands them to the list, with the next-group page
 * added at the end. Start and ReloadGroup ask HomeDataCenter for data, and ProcessData runs as the
 * callback. Packing goes in three steps: fill pages in order, shuffle the full ones, then wrap
 * small cells that share a page with a half-page cell. The packed result is kept in
 * currentGroupCellData until the group is changed or reloaded.
 */
#include "home/page/HomePagePanel.h"

#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorShuffleListExtensions.h"
#include "home/newhome/HandleHeader.h"
#include "home/page/LayoutController.h"
#include "learning/HomeDataCenter.h"

#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"

#include <algorithm>
#include <numeric>

namespace {

using F = HCellFormat;

// Whether a cell of format c may join a page holding `cells`.
bool Joins(const std::vector<HomeCellData>& cells, F c) {
    // Cells join in order, so the answer depends on the first and last formats. A wide and a tall
    // cell never sit next to each other, and two small cells accept a third small or a wide one
    // but not a tall one. A page of one small and one wide cell is closed, although one unit is
    // still free.
    if (cells.empty()) return true;
    const F first = cells.front().format;
    const F last = cells.back().format;
    switch (cells.size()) {
    case 1:
        switch (last) {
        case F::Cell1x1: return c != F::Cell2x2;
        case F::Cell2x1: return c == F::Cell1x1 || c == F::Cell2x1;
        case F::Cell1x2: return c == F::Cell1x1 || c == F::Cell1x2;
        case F::Cell2x2: return false;
        }
        return false;
    case 2: return last == F::Cell1x1 && (c == F::Cell1x1 || (first == F::Cell1x1 && c == F::Cell2x1));
    case 3: return first == F::Cell1x1 && last == F::Cell1x1 && c == F::Cell1x1;
    default: return false;
    }
}

std::int32_t PageArea(const GroupData& page) {
    return std::accumulate(page.cellsData.begin(), page.cellsData.end(), 0,
                           [](std::int32_t sum, const HomeCellData& cell) { return sum + CellArea(cell.format); });
}

// Only subCellData is filled; the wrapper has no id or format of its own taken from the cells, so
// code that looks at pages must search inside it.
HomeCellData Wrapper(std::vector<HomeCellData> cells) {
    HomeCellData wrapper;
    wrapper.subCellData = std::move(cells);
    return wrapper;
}

bool IsHalf(F format) { return format == F::Cell1x2 || format == F::Cell2x1; }

} // namespace

void HomePagePanel::Start() {
    HomeDataCenter* home = HomeDataCenter::Instance();
    home->IsActive(true);
    home->Init(engine::BindTo(this, [this] { ProcessData(); }), false);
}

void HomePagePanel::ProcessData() {
    if (handleHeader) handleHeader->Setup();
    HomeDataCenter* home = HomeDataCenter::Instance();
    // Packed once per group: packing again would shuffle the pages into a new order each time the
    // data arrives.
    if (!currentGroupCellData) currentGroupCellData = PackPages(home->Cells(), true);
    // A copy, so that the button page added below never gets into the kept pages.
    std::vector<GroupData> shown = *currentGroupCellData;
    // Read before the list is filled, because a tile showing its pass animation clears the last
    // played id.
    const std::int32_t index = GroupIndexWithCellId(shown, home->LastCellIdPlayed());
    shown.push_back(GroupData{GroupData::Type::NextBtn, {}});
    if (!layoutController) {
        engine::Debug::LogWarning("HomePagePanel: no layoutController");
        return;
    }
    layoutController->Initialize(std::move(shown));
    layoutController->Snap(index);
}

std::vector<GroupData> HomePagePanel::PackPages(const std::vector<HomeCellData>& cells, bool isShuffle) {
    // Shuffling comes before wrapping because PageArea adds up the formats of the plain cells.
    std::vector<GroupData> pages = UseShuffleGroup(isShuffle, CalculateGroupData(cells));
    for (GroupData& page : pages) page.cellsData = CalculateSubGroupData(page.cellsData);
    return pages;
}

std::vector<GroupData> HomePagePanel::CalculateGroupData(const std::vector<HomeCellData>& cells) {
    // Starts with one empty page so that back() is valid; without usable cells that empty page is
    // the result.
    std::vector<GroupData> pages(1);
    for (const HomeCellData& cell : cells) {
        if (const std::optional<std::string> fault = HomeCellFault(cell)) {
            engine::Debug::LogWarning("HomeCellData " + cell._id + " skipped: " + *fault);
            continue;
        }
        // Only the last page is tried. Formats 2x1, 1x1, 2x2, 1x1 give three pages: the first two
        // cells together, then one each.
        if (!Joins(pages.back().cellsData, cell.format)) pages.emplace_back();
        pages.back().AddCellData(cell);
    }
    return pages;
}

// The first page keeps its place, full pages follow in random order, and partly filled ones come
// last in their old order. Pages A to E with areas 4, 3, 4, 4, 2 become A, then C and D in either
// order, then B, E.
std::vector<GroupData> HomePagePanel::UseShuffleGroup(bool isShuffle, std::vector<GroupData> pages) {
    if (!isShuffle || pages.empty()) return pages;
    std::vector<GroupData> full;
    std::vector<GroupData> rest;
    for (std::size_t i = 1; i < pages.size(); ++i)
        (PageArea(pages[i]) == 4 ? full : rest).push_back(std::move(pages[i]));
    QuorShuffleListExtensions::Shuffle(full);
    std::vector<GroupData> result;
    result.push_back(std::move(pages.front()));
    for (auto* part : {&full, &rest}) std::move(part->begin(), part->end(), std::back_inserter(result));
    return result;
}

// Puts the small cells beside a half-page cell into one wrapper, so the page has two equal halves:
// 1x2, 1x1, 1x1 becomes the tall cell and a wrapper of two. Pages of one or four cells need no
// nesting, and three small cells stay as they are.
std::vector<HomeCellData> HomePagePanel::CalculateSubGroupData(const std::vector<HomeCellData>& cells) {
    if (cells.size() < 2 || cells.size() > 3) return cells;
    const F first = cells.front().format;
    const F last = cells.back().format;
    if (cells.size() == 3) {
        if (IsHalf(first) && last == F::Cell1x1) return {cells[0], Wrapper({cells[1], cells[2]})};
        if (first == F::Cell1x1 && last == F::Cell2x1) return {Wrapper({cells[0], cells[1]}), cells[2]};
        return cells;
    }
    // Even a single small cell is wrapped, since the nested grid of two keeps it at a quarter of
    // the page instead of a half.
    if (IsHalf(first) && last == F::Cell1x1) return {cells[0], Wrapper({cells[1]})};
    if (first == F::Cell1x1 && IsHalf(last)) return {Wrapper({cells[0]}), cells[1]};
    return cells;
}

// Falls back to page 0 when there is no id or no page holds it, so the result can be used for
// snapping as it is.
std::int32_t HomePagePanel::GroupIndexWithCellId(const std::vector<GroupData>& pages,
                                                 const std::optional<std::string>& findId) {
    if (!findId || findId->empty()) return 0;
    auto holds = [&findId](const HomeCellData& cell) {
        if (cell.subCellData.empty()) return cell._id == *findId;
        return std::any_of(cell.subCellData.begin(), cell.subCellData.end(),
                           [&findId](const HomeCellData& sub) { return sub._id == *findId; });
    };
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (std::any_of(pages[i].cellsData.begin(), pages[i].cellsData.end(), holds)) return static_cast<std::int32_t>(i);
    return 0;
}

void HomePagePanel::OnClickNext() {
    // Without the reset, ProcessData would show the old group's pages again.
    currentGroupCellData.reset();
    HomeDataCenter::Instance()->NextGroup();
    ReloadGroup(false);
}

void HomePagePanel::SetProcess() {
    currentGroupCellData.reset();
    ReloadGroup(true);
}

void HomePagePanel::ReloadGroup(bool fromLeft) {
    // Both the reload step and the data callback inside it are bound to the panel, because each
    // may run after a wait.
    auto reload = engine::BindTo(
        this, [this] { HomeDataCenter::Instance()->Init(engine::BindTo(this, [this] { ProcessData(); }), true); });
    LayoutController::ChangeGroupAnimation(false, fromLeft, reload, true);
}

void HomePagePanel::SnapLastIndex() {
    if (layoutController) layoutController->AnimateSnapLastIndex();
}

// The first equal page wins. A missing page also gives 0, the index of the first page, so only the
// warning tells the two apart.
std::int32_t HomePagePanel::GetGroupIndexOf(const GroupData& page) const {
    if (layoutController) {
        const auto& shown = *layoutController->Data;
        const auto found = std::find(shown.begin(), shown.end(), page);
        if (found != shown.end()) return static_cast<std::int32_t>(found - shown.begin());
    }
    engine::Debug::LogWarning("[GetGroupIndexOf] Data not contains");
    return 0;
}
