#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/math/Color.h"
#include "engine/media/components/MeshRenderer.h"

#include <array>
#include <memory>

// A 3D picture card of three layers, one mesh renderer each.
class CardTwinImage : public engine::MonoBehaviour {
public:
    std::array<engine::Ref<engine::MeshRenderer>, 3> _cardRenderers;

    // Shows the picture on layer index, tinted and repeated tilingX times
    // across, mirrored with isFlip; nothing without a renderer or a picture.
    void SetupSprite(const std::shared_ptr<engine::Sprite>& picture, engine::Color colour, bool isFlip, int tilingX,
                     int index);
};
