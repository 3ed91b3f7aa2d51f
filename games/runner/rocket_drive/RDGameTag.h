#pragma once

// The tags of the rocket drive's objects; the components compare collider tags against them.
namespace RDGameTag {

inline constexpr const char* PLAYER_TAG = "SpaceShooter/Player";
inline constexpr const char* WORD_TAG = "SpaceShooter/CollecableItem/Word";
inline constexpr const char* OBSTACLE_TAG = "SpaceShooter/CollecableItem/Obstacle";
inline constexpr const char* OBSTACLEMOVE_TAG = "SpaceShooter/CollecableItem/ObstacleMove";
inline constexpr const char* BG_TAG = "Wall";
inline constexpr const char* PLAYER_ITEM_RESPAWN_EDGE = "Respawn";
// Traps carry it; no constant of the game names it.
inline constexpr const char* TRAP_TAG = "Trash";

} // namespace RDGameTag
