#pragma once
#include "engine/text/EnumNames.h"

// The kinds of game the local player data keeps records for, by name.
enum class GameType {
    VorlexTour = 10, // the conversation tour
};
ENGINE_ENUM_NAMES(GameType, {GameType::VorlexTour, "VorlexTour"})
