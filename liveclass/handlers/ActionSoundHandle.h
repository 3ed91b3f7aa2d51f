#pragma once
#include "seams/liveclass/LiveActionRecords.h"

#include "engine/core/MonoBehaviour.h"

namespace LiveClass {

// The teacher's sounds ("play_sound"), played once at the resource's volume times the action's.
class ActionSoundHandle : public engine::MonoBehaviour {
public:
    void CreateAudio(const ActionSound& action);
    void Dispose() {}
};

} // namespace LiveClass
