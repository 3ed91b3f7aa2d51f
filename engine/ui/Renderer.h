#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Material;

// What draws an object, as data: its materials, sorting and world bounds.
// material() gives the renderer its own copy of the first shared material on
// first use (later changes to it touch this renderer only); sharedMaterial()
// is the one that may be shared.
class Renderer : public Behaviour {
public:
    // World-space bounds; a point at the transform's position for a plain renderer.
    virtual Bounds bounds() const;
    // Whether the bounds lie at least partly inside the main camera's view.
    bool isVisible() const;

    std::shared_ptr<Material> material();
    void material(std::shared_ptr<Material> value) { sharedMaterial(std::move(value)); }
    std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
    void sharedMaterial(std::shared_ptr<Material> value);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void sharedMaterials(std::vector<std::shared_ptr<Material>> value);

    int32_t sortingOrder() const { return sortingOrder_; }
    void sortingOrder(int32_t value) { sortingOrder_ = value; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void sortingLayerName(std::string value) { sortingLayerName_ = std::move(value); }
    int32_t sortingLayerID() const;

protected:
    // Corner 0..7 of a box: bit 0 picks max x, bit 1 max y, bit 2 max z.
    static Vector3 Corner(const Bounds& box, int index);

private:
    std::vector<std::shared_ptr<Material>> materials_;
    bool ownsFirst_ = false;
    int32_t sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
};

} // namespace engine
