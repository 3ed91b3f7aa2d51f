#pragma once
#include "engine/math/Color.h"

#include <array>
#include <cstdint>
#include <string>

// The run-time records of the tour's script language.

// A word as a line says it: [0] its article and one blank (or empty), [1]
// the word or its plural, [2] its pronoun as a decimal number ("3" plural).
using WordFinal = std::array<std::string, 3>;

// A remembered word of the current step.
struct MemoryData {
    WordFinal wordFinal;
    std::string category;    // the _id of its pool
    std::int32_t index = 0;  // its position in the pool
    std::int32_t number = 0; // the number of the word its picture shows
};

// One picture card of three layers.
struct ScriptImage {
    static constexpr int kLayers = 3;
    std::array<std::string, kLayers> imgLayers;
    std::array<engine::Color, kLayers> colorLayers = {engine::Color::white(), engine::Color::white(),
                                                      engine::Color::white()};
    std::array<bool, kLayers> flipLayers{};
    std::array<std::int32_t, kLayers> tilings = {1, 1, 1};
};
