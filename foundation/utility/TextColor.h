#pragma once
#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <string_view>

// Rich-text colour markup for log lines. Colours are written as six
// upper-case hex digits (alpha left out); an empty text becomes "null".
struct TextColor {
    enum class TypeColor { Shop = 0, Reward = 1, Debug = 2 };

    static const engine::Color loadingSuccess;  // (0, 0.5, 0, 1)

    static std::string Coloring(std::string_view str, engine::Color clr);
    static std::string ChangeColor(std::string_view str, engine::Color clr);
    static std::string AlertColorLog(std::string_view str);
    static std::string LoadingColorLog(std::string_view str);
    static std::string LoadedColorLog(std::string_view str);
    // Bold and coloured by type; no text for a value outside TypeColor.
    static std::optional<std::string> ColoringPlus(std::string_view str, TypeColor typeColor);
};
