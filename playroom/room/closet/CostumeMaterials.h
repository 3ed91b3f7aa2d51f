#pragma once
#include <memory>
#include <string>

namespace engine {
class Material;
}

namespace Assets::ClosetRoom::CostumeMaterials {

// The costume material of a resource path: one shared material per path, named after it and
// tinted with the colour the closet gives that path (white for a path it does not know).
std::shared_ptr<engine::Material> Find(const std::string& path);

} // namespace Assets::ClosetRoom::CostumeMaterials
