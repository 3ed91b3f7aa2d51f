#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The scenes of the conversation tour: the town where the quests are played
// and the office with the mission list.
namespace TourScenes {

inline constexpr const char* kMissionItem = "Tour/MissionItem";
inline constexpr const char* kQuestItem = "Tour/QuestItem";
inline constexpr const char* kCard = "Tour/Card";

void BuildTown(engine::Scene scene);
void BuildOffice(engine::Scene scene);
void RegisterTemplates();
// The tour as the app offers it: "CHR" in the town, with the tour's templates; and the office with
// the mission list, which no game type opens.
GameModule TownModule();
GameModule OfficeModule();

} // namespace TourScenes
