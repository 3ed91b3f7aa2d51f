#include "foundation/utility/TextColor.h"

#include "engine/math/ColorUtility.h"

const engine::Color TextColor::loadingSuccess{0.0f, 0.5f, 0.0f, 1.0f};

namespace {

std::string Markup(std::string_view str, engine::Color clr) {
    if (str.empty()) return "null";
    return "<color=#" + engine::ColorUtility::ToHtmlStringRGB(clr) + ">" + std::string(str) + "</color>";
}

} // namespace

std::string TextColor::Coloring(std::string_view str, engine::Color clr) { return Markup(str, clr); }

std::string TextColor::ChangeColor(std::string_view str, engine::Color clr) { return Markup(str, clr); }

std::string TextColor::AlertColorLog(std::string_view str) {
    return ChangeColor(str, {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f});
}

std::string TextColor::LoadingColorLog(std::string_view str) {
    if (str.empty()) return "null";
    return Markup("Loading : " + std::string(str), {0.0f, 0.0f, 1.0f, 1.0f});
}

std::string TextColor::LoadedColorLog(std::string_view str) {
    if (str.empty()) return "null";
    return Markup("Loaded : " + std::string(str), loadingSuccess);
}

std::optional<std::string> TextColor::ColoringPlus(std::string_view str, TypeColor typeColor) {
    engine::Color color;
    switch (typeColor) {
    case TypeColor::Shop: color = {1.0f, 1.0f, 0.0f, 1.0f}; break;
    case TypeColor::Reward: color = {0.0f, 1.0f, 1.0f, 1.0f}; break;
    case TypeColor::Debug: color = {0.0f, 1.0f, 0.0f, 1.0f}; break;
    default: return std::nullopt;
    }
    if (str.empty()) return "null";
    return "<b>" + Markup(str, color) + "</b>";
}
