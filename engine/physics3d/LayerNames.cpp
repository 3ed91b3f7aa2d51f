/*
 * Stores user layer names in one static table of 32 strings, of which Define can fill slots 8 to
 * 31. Name lookups ask LayerMask first, so a built-in name wins over an equal user name.
 */
#include "engine/physics3d/LayerNames.h"

#include "engine/core/LayerMask.h"

#include <array>

namespace engine {
namespace {

constexpr int32_t kFirstUserLayer = 8;
constexpr int32_t kLayerCount = 32;

std::array<std::string, kLayerCount>& UserNames() {
    static std::array<std::string, kLayerCount> names;
    return names;
}

} // namespace

bool LayerNames::Define(int32_t layer, std::string name) {
    if (layer < kFirstUserLayer || layer >= kLayerCount) return false;
    UserNames()[static_cast<std::size_t>(layer)] = std::move(name);
    return true;
}

int32_t LayerNames::NameToLayer(std::string_view name) {
    if (const int32_t builtIn = LayerMask::NameToLayer(name); builtIn >= 0) return builtIn;
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first unnamed
    // layer.
    if (name.empty()) return -1;
    for (int32_t layer = kFirstUserLayer; layer < kLayerCount; ++layer)
        if (UserNames()[static_cast<std::size_t>(layer)] == name) return layer;
    return -1;
}

std::string LayerNames::LayerToName(int32_t layer) {
    if (layer >= kFirstUserLayer && layer < kLayerCount) return UserNames()[static_cast<std::size_t>(layer)];
    return LayerMask::LayerToName(layer);
}

int32_t LayerNames::GetMask(std::initializer_list<std::string_view> names) {
    int32_t mask = 0;
    // Layers 8 and 10 give 0x100 | 0x400 = 0x500; the unsigned shift also covers bit 31.
    for (auto name : names)
        if (const int32_t layer = NameToLayer(name); layer >= 0) mask |= static_cast<int32_t>(1u << layer);
    return mask;
}

} // namespace engine
