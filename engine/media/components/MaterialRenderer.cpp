/*
 * Each slot starts as the assigned asset and is replaced in place by a copy once materials()
 * reaches it. After that the shared getters return the copy too. The flags in owned_ run parallel
 * to the slots, so both lists must change length together.
 */
#include "engine/media/components/MaterialRenderer.h"

namespace engine {

void MaterialRenderer::sharedMaterials(std::vector<std::shared_ptr<Material>> value) {
    sharedMaterials_ = std::move(value);
    owned_.assign(sharedMaterials_.size(), false);
}

std::shared_ptr<Material> MaterialRenderer::sharedMaterial() const {
    return sharedMaterials_.empty() ? nullptr : sharedMaterials_.front();
}

void MaterialRenderer::sharedMaterial(std::shared_ptr<Material> value) {
    if (sharedMaterials_.empty()) {
        sharedMaterials_.push_back(std::move(value));
        owned_.push_back(false);
        return;
    }
    sharedMaterials_.front() = std::move(value);
    owned_.front() = false;
}

const std::vector<std::shared_ptr<Material>>& MaterialRenderer::materials() {
    for (std::size_t i = 0; i < sharedMaterials_.size(); ++i) {
        // A null slot stays unflagged, and the flag keeps a copy from being copied and renamed
        // again.
        if (owned_[i] || !sharedMaterials_[i]) continue;
        auto copy = std::make_shared<Material>(*sharedMaterials_[i]);
        copy->name(copy->name() + " (Instance)");
        sharedMaterials_[i] = std::move(copy);
        owned_[i] = true;
    }
    return sharedMaterials_;
}

std::shared_ptr<Material> MaterialRenderer::material() {
    const auto& all = materials();
    return all.empty() ? nullptr : all.front();
}

} // namespace engine
