#pragma once
#include "learning/ActivityDataManager.h"

class ActivityManager;

// The result screens at the end of an activity or home-mode game: the coin
// screen, the jewels credited once the coins have flown, then the repeat popup
// placed inside the coin screen.
namespace ActivityReward {

// After a learning-path, playground or daily-quest activity: three jewels,
// then the learning-path layout of the repeat popup for the finished position.
void ShowActivityReward(bool firstEndLesson, ActivityDataManager::RootData position);
// The end of a game started from a home cell: the next game of an activity
// cell, or the cell's reward and the home layout of the repeat popup.
void NextHomeCell(ActivityManager& manager);
// The home-mode (and one-click) reward: the coin table's finishing amount for
// the scene, once per cell; none for a cell already played or a playroom game.
void Reward();

} // namespace ActivityReward
