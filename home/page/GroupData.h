#pragma once
#include "learning/HomeCellData.h"

#include <cstdint>
#include <vector>

// One page of the home page: a block of at most four cells that fit into two
// by two cell units, or the page of the next-group button.
struct GroupData {
    enum class Type : std::int32_t { None = 0, NextBtn = 1 };

    Type type = Type::None;
    std::vector<HomeCellData> cellsData;

    void AddCellData(HomeCellData cell) { cellsData.push_back(std::move(cell)); }

    // Pages are the same when their type and the ids and played flags of
    // their cells (and of the cells nested in them) are.
    friend bool operator==(const GroupData& a, const GroupData& b);
};

// The units of the two-by-two block a cell of this format covers; a format
// the block does not know raises std::out_of_range.
std::int32_t CellArea(HCellFormat format);
