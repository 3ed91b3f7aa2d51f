/*
 * Holds the ordered list of layer names in one shared store and turns a name into its position.
 * Replacing the list through SetLayers also signals a settings change.
 */
#include "engine/graphics/SortingLayer.h"

#include "engine/core/ChangeStamp.h"
#include "engine/core/EngineServices.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<std::string>& Store() {
    static std::vector<std::string> names{"Default"};
    return names;
}

} // namespace

const std::vector<std::string>& SortingLayer::layers() { return Store(); }

void SortingLayer::SetLayers(std::vector<std::string> names) {
    Store() = std::move(names);
    ChangeStamp::SettingsChanged();
}

int32_t SortingLayer::GetLayerValueFromName(std::string_view name) {
    const auto& names = Store();
    auto it = std::find(names.begin(), names.end(), name);
    // With {"Back", "Default", "Front"}, "Front" gives 2 and an unknown name 1; a list without
    // "Default" gives 0.
    if (it == names.end()) it = std::find(names.begin(), names.end(), "Default");
    return it == names.end() ? 0 : static_cast<int32_t>(it - names.begin());
}

void SortingLayer::Reset() { Store() = {"Default"}; }

namespace {

// Registers Reset during static initialisation; the constant itself is not read.
[[maybe_unused]] const bool sortingLayerRegistered =
    EngineServices::Register({.name = "SortingLayer", .order = 100, .reset = &SortingLayer::Reset});

} // namespace

} // namespace engine
