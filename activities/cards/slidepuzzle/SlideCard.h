#pragma once
#include <cstdint>
#include <memory>
#include <utility>

namespace engine {
class Sprite;
}

namespace SlidePuzzle {

// A place on the board: (row, column) from the top left.
using CellIndex = std::pair<std::int32_t, std::int32_t>;

// One tile of the puzzle: its home number in row-major order, its piece of the
// picture and its current place.
struct SlideCard {
    SlideCard(std::int32_t no, std::shared_ptr<engine::Sprite> icon, CellIndex index, bool blank)
        : no(no), icon(std::move(icon)), index(index), blank(blank) {}

    void SetIndex(CellIndex value) { index = value; }

    std::int32_t no = 0;
    std::shared_ptr<engine::Sprite> icon;
    CellIndex index;
    bool blank = false; // the last tile, whose piece stays hidden until the end
};

} // namespace SlidePuzzle
