#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Material.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>

namespace Zerezore3V {

// A blob shadow: every frame it lies on the surface under the object it belongs to, full size
// while the object rests on it and smaller the higher the object rises (down to OffsetY /
// MaxDiffY of its size); hidden while that surface stands above the object.
class Shadow3D : public engine::MonoBehaviour {
public:
    static constexpr float kRayStart = 1.0f;
    static constexpr float kRayLength = 1000.0f;

    float MaxDiffY = 4.0f;
    float OffsetY = 0.12f;
    engine::Ref<engine::Transform> referenceTransform;
    std::int32_t targetLayer = 0;
    engine::Vector3 originalScale;
    std::shared_ptr<engine::Material> material;
    engine::Color originalColor;
    engine::Quaternion startRotation;

    // The share of its size the shadow shows with the object `height` above its surface.
    float ScaleAt(float height) const;

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Zerezore3V
