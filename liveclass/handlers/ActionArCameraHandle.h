#pragma once
#include "liveclass/handlers/ActionAnimationImageHandle.h"

#include "activities/cards/camera/ActionCamera.h"
#include "activities/cards/camera/WebCamFace.h"

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace LiveClass {

// The face camera of the class ("update_ar_camera"): hidden, the small view, or the full view with
// the teacher's pictures placed on the child's face.
class ActionArCameraHandle : public ActionAnimationImageHandle {
public:
    engine::Ref<WebCamFace> webCamFace;
    std::vector<std::string> resourceIds;

    void CreateArCamera();
    void UpdateArCamera(const ActionCamera& action);
    void ClearResourceGameObject();
    void DisableActionCamera();
    void DisposeActionCamera();

private:
    engine::GameObject* PreparePicture(const ActionAnimate& picture, bool disableAfterSetup);
};

} // namespace LiveClass
