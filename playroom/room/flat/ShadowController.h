#pragma once
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics2d/ICollisionHandler2D.h"

#include <optional>
#include <string>

namespace engine {
class Collider2D;
class SpriteRenderer;
} // namespace engine

namespace PlayRoom {

class DemoDragAndDrop;

// A floor shadow under a draggable: it follows the draggable's core along the floor, is as wide
// as a share of the draggable, and goes once the draggable leaves the floor.
class ShadowController : public engine::MonoBehaviour {
public:
    static constexpr float kWidthShare = 0.4f;

    engine::Ref<DemoDragAndDrop> m_DemoDragAndDrop; // set in the scene
    engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;
    engine::Vector3 m_localScale;

    void Init();
    void ShadowTriggerExit2D(engine::Collider2D* collider);

protected:
    void Update() override;

private:
    std::optional<engine::ListenerId> exitListener;
};

// The floor's area for shadows: while another collider stays in it, it looks up that collider's
// draggable and gives one without a shadow a shadow from the template, which stays until the
// draggable leaves the floor.
class ShadowGeneratorManager : public engine::MonoBehaviour, public engine::ICollisionHandler2D {
public:
    std::string shadowPrefabPath = "GamePrefabs/PlayRoom/Shadow";

protected:
    void OnTriggerStay2D(engine::Collider2D* other) override;
};

} // namespace PlayRoom
