#pragma once
#include "engine/text/EnumNames.h"

#include <cstdint>
#include <optional>
#include <vector>

// What lies on a tile of the grid path game's board, and how the path pieces join.
namespace ArrowPath {

enum class Pathtype : std::int32_t {
    Ground = 0,
    Player = 1,
    Target = 2,
    Obstacle = 3,
    UpDown = 4,
    UpRight = 5,
    UpLeft = 6,
    LeftRight = 7,
    DownRight = 8,
    DownLeft = 9,
};
ENGINE_ENUM_NAMES(Pathtype, {Pathtype::Ground, "Ground"}, {Pathtype::Player, "Player"}, {Pathtype::Target, "Target"},
                  {Pathtype::Obstacle, "Obstacle"}, {Pathtype::UpDown, "UpDown"}, {Pathtype::UpRight, "UpRight"},
                  {Pathtype::UpLeft, "UpLeft"}, {Pathtype::LeftRight, "LeftRight"}, {Pathtype::DownRight, "DownRight"},
                  {Pathtype::DownLeft, "DownLeft"})

enum class DirectionType : std::int32_t { up = 0, down = 1, right = 2, left = 3, move_default = 4 };

// A board of `width` columns of `height` tiles, read as grid[x][y].
using PathGrid = std::vector<std::vector<Pathtype>>;

// Whether the type is a path piece (neither a free tile, the character, the goal nor an obstacle).
bool IsPiece(Pathtype type);
// Whether a step moving that way may enter the piece (through its side opposite the direction).
bool CanEnter(DirectionType moving, Pathtype piece);
// The direction the piece is left in when it was entered moving that way; none for a piece that
// cannot be entered so.
std::optional<DirectionType> ExitOf(Pathtype piece, DirectionType entered);
// The opposite direction (`move_default` stays).
DirectionType Opposite(DirectionType direction);

} // namespace ArrowPath
