#pragma once
#include "seams/liveclass/LiveClassRecords.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace LiveClass {

// One on-demand group of the lobby: a card per class, and the scroll content's height following
// the group once its layout is rebuilt.
class OnDemandSubController : public engine::MonoBehaviour {
public:
    static constexpr float kLayoutDelay = 0.1f;

    engine::Ref<engine::RectTransform> roomParent;
    engine::ObjectTemplate roomPrefab;          // an OnDemandRoomController card
    engine::Ref<engine::RectTransform> content; // optional

    void CreateRooms(const std::vector<RoomData>& grpClasses);

private:
    engine::IEnumerator FitContent();
};

} // namespace LiveClass
