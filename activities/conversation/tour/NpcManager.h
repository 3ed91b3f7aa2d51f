#pragma once
#include "activities/conversation/tour/NpcBehaviour.h"
#include "foundation/core/Singleton.h"

#include "engine/core/Ref.h"

#include <vector>

// The registry of the town's characters: the children of its object.
class NpcManager : public Singleton<NpcManager> {
public:
    void LoadNpc();
    // The first member of that type, else the first member; none when empty.
    NpcBehaviour* GetNpc(NpcType type) const;

    std::vector<engine::Ref<NpcBehaviour>> members;
};
