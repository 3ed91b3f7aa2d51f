#pragma once
#include "engine/core/Behaviour.h"
#include "engine/graphics/Material.h"

#include <memory>
#include <vector>

namespace engine {

// What the mesh, skinned-mesh and line renderers share: material slots. sharedMaterials are
// the assets as assigned; material()/materials() give the renderer its own copies on first
// use (so changing a named property there touches this renderer only), as engines do.
class MaterialRenderer : public Behaviour {
public:
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return sharedMaterials_; }
    void sharedMaterials(std::vector<std::shared_ptr<Material>> value);
    // The first slot (null when there is none); setting it fills the first slot.
    std::shared_ptr<Material> sharedMaterial() const;
    void sharedMaterial(std::shared_ptr<Material> value);

    // The renderer's own copy of each slot, made on first use.
    const std::vector<std::shared_ptr<Material>>& materials();
    void materials(std::vector<std::shared_ptr<Material>> value) { sharedMaterials(std::move(value)); }
    std::shared_ptr<Material> material();
    void material(std::shared_ptr<Material> value) { sharedMaterial(std::move(value)); }

private:
    std::vector<std::shared_ptr<Material>> sharedMaterials_;
    std::vector<bool> owned_; // the slot holds this renderer's own copy
};

// A renderer of a static mesh; headless, its data is its material slots.
class MeshRenderer : public MaterialRenderer {};

// A renderer of a mesh deformed by bones; headless, its data is its material slots.
class SkinnedMeshRenderer : public MaterialRenderer {};

} // namespace engine
