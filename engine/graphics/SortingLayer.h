#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The project's sorting layers in drawing order (first drawn first). Renderers
// and canvases name their layer; its position in this list orders them before
// their sorting order does. The list starts as {"Default"}; the app sets its own.
class SortingLayer {
public:
    static const std::vector<std::string>& layers();
    static void SetLayers(std::vector<std::string> names);
    // The layer's position in the list; an unknown name counts as "Default".
    static int32_t GetLayerValueFromName(std::string_view name);
    static void Reset();
};

} // namespace engine
