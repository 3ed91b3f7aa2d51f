#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The snap game's scene "SnapGame": the background, the three reels in their
// frame, the place tagged "Popup" where the mascot cheers, the example with
// its Play button, the hint, the blockers, the between-rounds popup with its
// next-round and replay buttons, the introduction's and the end's covers, the
// manager and the activity object "ActivityPanel". A reel's piece and the
// three mascots' popups are object templates.
namespace SnapGameScene {

inline constexpr const char* kPiece = "SnapGame/Piece";
inline constexpr const char* kDovoPopup = "SnapGame/DovoPopup";
inline constexpr const char* kPiraPopup = "SnapGame/PiraPopup";
inline constexpr const char* kFrilloPopup = "SnapGame/FrilloPopup";

void Build(engine::Scene scene);

// Registers the piece's and the popups' templates under their names.
void RegisterTemplates();

// The game as the app offers it: its scene and its game type.
GameModule Module();

} // namespace SnapGameScene
