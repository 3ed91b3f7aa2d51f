#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RawImage.h"

#include <memory>

namespace WordWalk {

// The picker's preview of the chosen character: its camera draws into a target
// shown in the image, and a drag over the image turns the model.
class AvatarController : public engine::MonoBehaviour, public engine::IDragHandler {
public:
    engine::Ref<engine::RawImage> rewImage;   // set in the scene
    engine::Ref<engine::Transform> target;    // set in the scene: the model to turn
    engine::Ref<engine::Camera> avatarCamara; // set in the scene
    std::shared_ptr<engine::RenderTexture> m_TargetTexture;

    void OnDrag(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    void Update() override;
};

} // namespace WordWalk
