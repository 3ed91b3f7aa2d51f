#pragma once
#include "engine/core/Scene.h"

namespace Assets::ClosetRoom::DressingRoomScene {

// The cell the catalogue is made of: "CostumeItem" with its icon, name, price group ("Price")
// and label group ("Wear"), and its "New" badge.
inline constexpr const char* kCellTemplate = "ClosetRoom/CostumeItem";

// The scene "DressingRoom3D": the playroom's four characters on a stage, each with its closet,
// one shown at a time; the canvas "ClosetCanvas" with the character spinner ("Spinner"), the
// category tabs "Tab0".."Tab5", the catalogue "Costumes", the jewel count "Gems", the reset and
// save buttons and the panel "RotatePanel" that turns the character by dragging.
void Build(engine::Scene scene);

} // namespace Assets::ClosetRoom::DressingRoomScene
