#pragma once
#include "seams/liveclass/LiveActionRecords.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"

namespace LiveClass {

// The picture behind the teacher's pictures ("update_background"), filling the video area.
class ActionBackgroundHandle : public engine::MonoBehaviour {
public:
    engine::Ref<engine::RawImage> m_target;

    void UpdateImage(const LiveActionData& action);
    // Makes the background fully transparent.
    void Dispose();
};

} // namespace LiveClass
