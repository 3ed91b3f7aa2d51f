/*
 * Hands out costume materials from a table that lives as long as the program: the first call for a
 * path makes and tints its material, and later calls return that same object, so changing it shows
 * wherever it is used.
 */
#include "playroom/room/closet/CostumeMaterials.h"

#include "engine/graphics/Material.h"
#include "engine/json/OrderedMap.h"

namespace Assets::ClosetRoom::CostumeMaterials {
namespace {

// The closet's fabric colours by material path.
const engine::OrderedMap<std::string, engine::Color> kColours{
    {"ClosetRoom/Materials/Stripes", {0.95f, 0.3f, 0.3f, 1.0f}},
    {"ClosetRoom/Materials/Denim", {0.25f, 0.4f, 0.75f, 1.0f}},
};

} // namespace

std::shared_ptr<engine::Material> Find(const std::string& path) {
    static engine::OrderedMap<std::string, std::shared_ptr<engine::Material>> made;
    // A new path gets an empty entry here, which the block below fills through the reference.
    auto& material = made[path];
    if (!material) {
        material = std::make_shared<engine::Material>("Standard");
        material->name(path);
        const auto colour = kColours.find(path);
        material->color(colour == kColours.end() ? engine::Color{1.0f, 1.0f, 1.0f, 1.0f} : colour->second);
    }
    return material;
}

} // namespace Assets::ClosetRoom::CostumeMaterials
