#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The lucky wheel's scene, LuckyWheel: the background, the wheel of eight segments with its
// pointer and spin button, the round count, the mascots, the reward panel with the Yes and No
// buttons, the speak button and the coin canvas.
namespace LuckyWheelScene {

void Build(engine::Scene scene);

// The lucky wheel as the app offers it: its scene, which a home cell's "LUCKY_WHEEL" game and
// the playroom's quest open.
GameModule Module();

} // namespace LuckyWheelScene
