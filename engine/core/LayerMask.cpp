/*
 * Maps between layer numbers and names through one table whose index is the layer number, and
 * combines named layers into a bit mask.
 */
#include "engine/core/LayerMask.h"

#include <array>

namespace engine {
namespace {

constexpr std::array<std::string_view, 6> kNames{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};

} // namespace

int32_t LayerMask::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<int32_t>(i);
    return -1;
}

std::string LayerMask::LayerToName(int32_t layer) {
    if (layer < 0 || layer >= static_cast<int32_t>(kNames.size())) return {};
    return std::string(kNames[static_cast<std::size_t>(layer)]);
}

int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int32_t mask = 0;
    // Names without a layer add no bit: {"Water", "UI"} gives 1<<4 | 1<<5 = 48, and an unknown
    // third name leaves it at 48.
    for (auto name : names)
        if (int32_t layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
    return mask;
}

} // namespace engine
