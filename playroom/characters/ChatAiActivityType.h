/*
 * Pairs a fixed set of numbered activities with their text names.
 */
#pragma once
#include "engine/text/EnumNames.h"

#include <cstdint>

// What the AI conversation has the selected playroom character do.
enum class ChatAiActivityType : std::int32_t {
    None = 0,
    Talk = 1,
    Listen = 2,
    Think = 3,
    Funny = 4,
    Correct = 5,
    Incorrect = 6,
    Trigger = 7,
    Play = 8
};
// This list is separate from the enum, so a new activity must be added in both places to have a
// name. The spellings here match the enumerators exactly.
ENGINE_ENUM_NAMES(ChatAiActivityType, {ChatAiActivityType::None, "None"}, {ChatAiActivityType::Talk, "Talk"},
                  {ChatAiActivityType::Listen, "Listen"}, {ChatAiActivityType::Think, "Think"},
                  {ChatAiActivityType::Funny, "Funny"}, {ChatAiActivityType::Correct, "Correct"},
                  {ChatAiActivityType::Incorrect, "Incorrect"}, {ChatAiActivityType::Trigger, "Trigger"},
                  {ChatAiActivityType::Play, "Play"})
