#include "home/page/GroupData.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

bool SameCells(const std::vector<HomeCellData>& a, const std::vector<HomeCellData>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const HomeCellData& x, const HomeCellData& y) {
        return x._id == y._id && x.played == y.played && SameCells(x.subCellData, y.subCellData);
    });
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
