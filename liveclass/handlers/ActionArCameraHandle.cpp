/*
 * Shows the camera in one of three states, hidden, small or full screen, and for the full view
 * builds the pictures that go with it. Each update first removes the pictures of the previous one,
 * which are tracked by id in resourceIds, and then hands the camera a list of new ones. The
 * pictures are pooled objects from the base class, and their sheets come in through LoadSheet
 * callbacks. A tap on an interactive picture goes to the ArImgDataScript on its object.
 */
#include "liveclass/handlers/ActionArCameraHandle.h"

#include "liveclass/animate/SpriteSheetAnimate.h"
#include "liveclass/control/LiveDataControl.h"

#include "activities/cards/camera/ArImgDataScript.h"

#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/ui/Button.h"

#include <algorithm>

namespace LiveClass {

void ActionArCameraHandle::CreateArCamera() {
    if (!webCamFace) webCamFace = GetComponent<WebCamFace>();
    if (webCamFace) webCamFace->InitData();
}

void ActionArCameraHandle::UpdateArCamera(const ActionCamera& action) {
    if (!webCamFace) CreateArCamera();
    // Without a WebCamFace on this object the whole action is ignored.
    if (!webCamFace) return;
    webCamFace->ReturnArObjImg();
    ClearResourceGameObject();
    if (!action.is_active) return webCamFace->SetOnOffCamera(false);
    if (!action.is_fit_in_parent) return webCamFace->UpdateCameraSmall();
    // Sized up front so that each slot keeps its index in image_datas: with three entries and the
    // second skipped, the camera gets {first, null, third}.
    std::vector<engine::Ref<engine::GameObject>> pictures(action.image_datas.size());
    for (std::size_t i = 0; i < action.image_datas.size(); ++i) {
        const auto& entry = action.image_datas[i];
        if (!entry || !entry->point_image.resource_id) continue;
        const std::string id = *entry->point_image.resource_id;
        // GetPoolObject throws for an id without a picture resource, so an unknown id is skipped
        // here and the other pictures still show.
        if (!LiveDataControl::Instance()->idToLiveResourceDatas.contains(id)) continue;
        if (std::find(resourceIds.begin(), resourceIds.end(), id) == resourceIds.end()) resourceIds.push_back(id);
        engine::GameObject* obj = PreparePicture(entry->point_image, false);
        auto* script = obj->AddComponent<ArImgDataScript>();
        script->arImgData = *entry;
        obj->SetActive(entry->point_image.is_active);
        pictures[i] = obj;
        if (!entry->is_interactive) {
            if (auto* button = obj->GetComponent<engine::Button>()) engine::Object::Destroy(button);
            continue;
        }
        auto* button = obj->GetComponent<engine::Button>();
        if (!button) button = obj->AddComponent<engine::Button>();
        button->transition(engine::Selectable::Transition::None);
        button->interactable(true);
        button->onClick().RemoveAllListeners();
        // The listener holds a Ref, so a tap after the script is gone does nothing.
        engine::Ref<ArImgDataScript> kept = script;
        button->onClick().AddListener([kept] {
            if (kept) kept->OnClikerObjImg();
        });
        if (const auto clicked = entry->clicked_image.resource_id;
            clicked && LiveDataControl::Instance()->idToLiveResourceDatas.contains(*clicked)) {
            if (std::find(resourceIds.begin(), resourceIds.end(), *clicked) == resourceIds.end())
                resourceIds.push_back(*clicked);
            script->SetupClikerObjImg(PreparePicture(entry->clicked_image, true));
        }
    }
    webCamFace->UpdateCameraFullScreen(action.is_mouth_detect, pictures);
}

engine::GameObject* ActionArCameraHandle::PreparePicture(const ActionAnimate& picture, bool disableAfterSetup) {
    engine::GameObject* obj = GetPoolObject(picture.resource_id.value_or(""));
    // The image starts disabled because it has no sprite yet and would otherwise draw as a plain
    // white box.
    PrepareImage(obj, engine::Color::white())->enabled(false);
    engine::Ref<engine::GameObject> kept = obj;
    LoadSheet(obj, picture,
              [kept, picture, disableAfterSetup](SpriteSheetAnimate& player, const LiveAnimation& sheet,
                                                 const engine::Sprite& sprite) {
                  if (auto* script = kept->GetComponent<ArImgDataScript>()) script->SetNativeSize();
                  player.Setup(sheet, picture, sprite);
                  // A clicked picture is prepared in advance but must stay unseen, so its image is
                  // switched off once Setup has run.
                  if (disableAfterSetup)
                      if (auto* image = kept->GetComponent<engine::Image>()) image->enabled(false);
              });
    return obj;
}

void ActionArCameraHandle::ClearResourceGameObject() {
    // Remove ignores an id that has no pool entry, so clearing twice is harmless.
    for (const std::string& id : resourceIds) Remove(id);
    resourceIds.clear();
}

void ActionArCameraHandle::DisableActionCamera() {
    if (webCamFace) webCamFace->SetOnOffCamera(false);
}

void ActionArCameraHandle::DisposeActionCamera() {
    if (webCamFace) webCamFace->DisposeWebCam();
    Dispose();
}

} // namespace LiveClass
