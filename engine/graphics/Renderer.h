#pragma once
#include "engine/core/Behaviour.h"
#include "engine/graphics/SameValue.h"
#include "engine/math/Bounds.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Material;

// What draws an object, as data: its material slots, sorting and world bounds.
// sharedMaterial(s) are the materials as assigned, which other renderers may
// share. material() gives the renderer its own copy of the first slot on first
// use, materials() its own copy of every slot, so that later changes to them
// touch this renderer only. Assigning a slot drops the renderer's copy of it. Every setter
// of what a renderer draws tells that its look changed (Component::LookChanged), so that a
// frame renderer knows the drawn world stands while nothing told; the materials' own
// changes move their versions (Material::version).
class Renderer : public Behaviour {
public:
    // World-space bounds; a point at the transform's position for a plain renderer.
    virtual Bounds bounds() const;
    // Whether the bounds lie at least partly inside the main camera's view.
    bool isVisible() const;

    // The first slot, null when there is none (or the slot is empty).
    std::shared_ptr<Material> material();
    void material(std::shared_ptr<Material> value) { sharedMaterial(std::move(value)); }
    std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
    // Fills the first slot, adding it when there is none.
    void sharedMaterial(std::shared_ptr<Material> value);
    // Empty slots stay empty.
    const std::vector<std::shared_ptr<Material>>& materials();
    void materials(std::vector<std::shared_ptr<Material>> value) { sharedMaterials(std::move(value)); }
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void sharedMaterials(std::vector<std::shared_ptr<Material>> value);

    int32_t sortingOrder() const { return sortingOrder_; }
    void sortingOrder(int32_t value) { Announce(sortingOrder_, value); }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void sortingLayerName(std::string value) { Announce(sortingLayerName_, std::move(value)); }
    int32_t sortingLayerID() const;

protected:
    // Corner 0..7 of a box: bit 0 picks max x, bit 1 max y, bit 2 max z.
    static Vector3 Corner(const Bounds& box, int index);
    // A box in the object's own space, transformed to the world (axis-aligned
    // around its transformed corners). An empty box at the origin gives the
    // plain renderer's point.
    Bounds WorldBounds(const Bounds& local) const;
    // Sets a field of what is drawn and tells of the change, unless the value stays (SameValue).
    template <typename T>
    void Announce(T& field, T value) {
        if (SameValue(field, value)) return;
        field = std::move(value);
        LookChanged();
    }

private:
    // Replaces slot `index` by this renderer's own copy, once.
    void OwnSlot(std::size_t index);

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_; // the slot holds this renderer's own copy
    int32_t sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
};

} // namespace engine
