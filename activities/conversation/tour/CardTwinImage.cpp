/*
 * Dresses one layer of the card by setting the texture, tint and horizontal tiling on that layer's
 * material. An index out of range, or a missing renderer, picture or material, returns before
 * anything is touched, so a hidden layer stays hidden.
 */
#include "activities/conversation/tour/CardTwinImage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Material.h"

#include <cmath>

void CardTwinImage::SetupSprite(const std::shared_ptr<engine::Sprite>& picture, engine::Color colour, bool isFlip,
                                int tilingX, int index) {
    if (index < 0 || index >= static_cast<int>(_cardRenderers.size())) return;
    engine::MeshRenderer* renderer = _cardRenderers[static_cast<std::size_t>(index)].get();
    if (!renderer || !picture) return;
    const std::shared_ptr<engine::Material> material = renderer->material();
    if (!material) return;
    renderer->gameObject()->SetActive(true);
    material->mainTexture(picture->texture());
    material->color(colour);
    material->SetTextureScale("_MainTex", {static_cast<float>(tilingX), 1.0f});
    if (!isFlip) return;
    // Negating x mirrors the mesh: a scale of 2 becomes -2, while y and z are kept.
    engine::Vector3 scale = renderer->transform()->localScale();
    scale.x = -scale.x;
    renderer->transform()->localScale(scale);
}
