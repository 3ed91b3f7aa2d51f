#include "home/page/GroupData.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// The cells and the cells inside them match by id and played flag. The pairs of lists still to
// compare wait in a work list: the nesting that the content gives takes no stack depth.
bool SameCells(const std::vector<HomeCellData>& a, const std::vector<HomeCellData>& b) {
    using Cells = std::vector<HomeCellData>;
    std::vector<std::pair<const Cells*, const Cells*>> lists{{&a, &b}};
    while (!lists.empty()) {
        const auto [x, y] = lists.back();
        lists.pop_back();
        if (x->size() != y->size()) return false;
        for (std::size_t i = 0; i < x->size(); ++i) {
            const HomeCellData &one = (*x)[i], &other = (*y)[i];
            if (one._id != other._id || one.played != other.played) return false;
            lists.emplace_back(&one.subCellData, &other.subCellData);
        }
    }
    return true;
}

} // namespace

bool operator==(const GroupData& a, const GroupData& b) { return a.type == b.type && SameCells(a.cellsData, b.cellsData); }

std::int32_t CellArea(HCellFormat format) {
    switch (format) {
    case HCellFormat::Cell1x1: return 1;
    case HCellFormat::Cell2x1:
    case HCellFormat::Cell1x2: return 2;
    case HCellFormat::Cell2x2: return 4;
    }
    throw std::out_of_range("HCellFormat " + std::to_string(static_cast<std::int32_t>(format)));
}
