#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Layer numbers and names ("Default" 0, "TransparentFX" 1, "Ignore Raycast"
// 2, "Water" 4, "UI" 5), and masks of layers.
struct LayerMask {
    int32_t value = 0;

    // -1 for a name no layer has.
    static int32_t NameToLayer(std::string_view name);
    // "" for an unnamed layer.
    static std::string LayerToName(int32_t layer);
    static int32_t GetMask(std::initializer_list<std::string_view> names);
    bool Contains(int32_t layer) const { return layer >= 0 && layer < 32 && (value & (1 << layer)) != 0; }
};

} // namespace engine
