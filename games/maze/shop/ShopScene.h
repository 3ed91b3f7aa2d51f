#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The shop role-play's scene "DDv2": in the world, the shop seen from behind its counter (the
// awning, the window with the customer Pira, the basket with its two holders, the cash register,
// the hint fingers and the pieces being dragged); on the screen's canvas, the shelf boxes that a
// press turns into pieces, the order paper with the order's picture and count, the progress bar,
// the repeat button, the decorations, the money hint and the two touch blockers; the manager and
// the activity object "ActivityPanel". A piece, the money note, a bar icon and a decoration are
// object templates.
namespace ShopScene {

inline constexpr const char* kPiece = "Shop/Piece";
inline constexpr const char* kMoney = "Shop/Money";
inline constexpr const char* kBarIcon = "Shop/BarIcon";
inline constexpr const char* kDecoration = "Shop/Decoration";
// The shelf places, in the order of the set's goods.
inline constexpr int kShelves = 4;

void Build(engine::Scene scene);
void RegisterTemplates();

// The game as the app offers it: its scene and its game type.
GameModule Module();

} // namespace ShopScene
