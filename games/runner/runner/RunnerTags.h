#pragma once
#include <string_view>

// The tags and names by which the runner's course and body tell things apart.
namespace RunnerTags {

inline constexpr const char* kParade = "Parade";
inline constexpr const char* kWord = "Word";
inline constexpr const char* kObstacle = "Obstacle";
inline constexpr const char* kItem = "Item";
inline constexpr const char* kWeapon = "Weapon";
inline constexpr const char* kMonster = "Monster";
inline constexpr const char* kFinish = "Finish";
inline constexpr const char* kGround = "Ground";
inline constexpr const char* kOneWayPlatform = "OneWayPlatform";
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kUntagged = "Untagged";
inline constexpr const char* kJetPackObject = "JetPack";

// The names of the collectibles (tag "Item"): a coin and the four boosts.
inline constexpr const char* kCoin = "Item";
inline constexpr const char* kBooster = "Booster";
inline constexpr const char* kScaleUp = "ScaleUp";
inline constexpr const char* kMagnet = "Magnet";
inline constexpr const char* kJetPack = "JetPack";

// What hurts the runner.
inline bool Hurts(std::string_view tag) { return tag == kObstacle || tag == kWeapon || tag == kMonster; }
// What waits hidden at its start once it has scrolled off.
inline bool HidesAtEnd(std::string_view tag) { return Hurts(tag) || tag == kItem; }

} // namespace RunnerTags
