/*
 * CreateRooms adds a card per class under roomParent, then starts FitContent, which waits a moment
 * and copies the row's height to content.
 */
#include "liveclass/widgets/OnDemandSubController.h"

#include "liveclass/cards/OnDemandRoomController.h"

#include "foundation/utility/HelperExtension.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace LiveClass {

void OnDemandSubController::CreateRooms(const std::vector<RoomData>& grpClasses) {
    // Earlier cards are not removed, so a second call adds to them.
    for (const RoomData& room : grpClasses) {
        engine::GameObject* card = engine::Object::Instantiate(roomPrefab, roomParent.get());
        card->SetActive(true);
        if (auto* onDemand = card->GetComponent<OnDemandRoomController>()) onDemand->Setup(room);
    }
    if (content) StartCoroutine(FitContent());
}

engine::IEnumerator OnDemandSubController::FitContent() {
    co_await engine::WaitForSeconds(kLayoutDelay);
    // Either object may have been destroyed during the wait.
    if (!roomParent || !content) co_return;
    // Must come before the height is read, or content would get the height from before the new
    // cards.
    HelperExtension::RefreshLayoutGroup(roomParent.get());
    content->sizeDelta({content->sizeDelta().x, roomParent->rect().height});
}

} // namespace LiveClass
