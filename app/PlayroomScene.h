#pragma once
#include "playroom/characters/CharacterDailyLife.h"
#include "seams/playroom/CharacterType.h"

#include "engine/core/Scene.h"

namespace vorlex {

// The least playroom of ours, "ZereZore3V", until the playroom itself is
// built: a furnished room with the selected character's figure, four buttons that walk it, the
// hiding spots and panel of the word hunt, the room's 3D camera, and entries
// that start the repeat-after-me game and the whack-a-mole word cards as the
// playroom's quests would.
namespace PlayroomScene {

// Room units a walk button moves the character.
inline constexpr float kStep = 1.0f;

void Build(engine::Scene scene);

// Connects what the games over the room tell it: the quest tables, the
// characters' needs and the coin rewards.
void Connect();

// A need of a character in percent of its limit, as the games have raised it this run.
float NeedPercent(CharacterType character, Zerezore3V::CharacterDailyLife::NeedType need);

} // namespace PlayroomScene
} // namespace vorlex
