#pragma once
#include "engine/core/Scene.h"

namespace vorlex {

// What the app puts over the playroom's room (playroom/room) until the playroom's own
// interface is built: four buttons that walk the selected character, the hiding spots and
// panel of the word hunt, entries that start the repeat-after-me game and the whack-a-mole
// word cards as the playroom's quests would, the AI chat with the selected character, the back
// button and the room's music.
namespace PlayroomScene {

// Room units a walk button moves the character.
inline constexpr float kStep = 1.0f;

void Build(engine::Scene scene);

// Connects what the games over the room tell it: the quest tables and the coin rewards.
void Connect();

} // namespace PlayroomScene
} // namespace vorlex
