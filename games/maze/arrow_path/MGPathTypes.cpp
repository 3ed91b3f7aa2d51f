/*
 * Rules for joining path pieces: ExitOf holds the table of turns, and CanEnter asks that same
 * table, so the two cannot disagree on which sides of a piece are open.
 */
#include "games/maze/arrow_path/MGPathTypes.h"

namespace ArrowPath {

// Relies on the enum's order: the pieces are numbered from UpDown (4) upward, so a new value that
// is not a piece must stay below it.
bool IsPiece(Pathtype type) { return static_cast<std::int32_t>(type) >= static_cast<std::int32_t>(Pathtype::UpDown); }

bool CanEnter(DirectionType moving, Pathtype piece) { return ExitOf(piece, moving).has_value(); }

// `entered` is the direction of travel, not the side touched. Moving left into UpRight comes in
// through its right side and leaves up; moving down comes in through its top and leaves right.
// Moving up into it gives none.
std::optional<DirectionType> ExitOf(Pathtype piece, DirectionType entered) {
    using D = DirectionType;
    switch (piece) {
    case Pathtype::UpDown:
        if (entered == D::up || entered == D::down) return entered;
        break;
    case Pathtype::LeftRight:
        if (entered == D::left || entered == D::right) return entered;
        break;
    case Pathtype::UpRight:
        if (entered == D::left) return D::up;
        if (entered == D::down) return D::right;
        break;
    case Pathtype::UpLeft:
        if (entered == D::right) return D::up;
        if (entered == D::down) return D::left;
        break;
    case Pathtype::DownRight:
        if (entered == D::left) return D::down;
        if (entered == D::up) return D::right;
        break;
    case Pathtype::DownLeft:
        if (entered == D::right) return D::down;
        if (entered == D::up) return D::left;
        break;
    default: break;
    }
    return std::nullopt;
}

DirectionType Opposite(DirectionType direction) {
    switch (direction) {
    case DirectionType::up: return DirectionType::down;
    case DirectionType::down: return DirectionType::up;
    case DirectionType::right: return DirectionType::left;
    case DirectionType::left: return DirectionType::right;
    case DirectionType::move_default: break;
    }
    return direction;
}

} // namespace ArrowPath
