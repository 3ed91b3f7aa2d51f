/*
 * Lists the characters found on the direct children, in child order, and looks one up by type.
 */
#include "activities/conversation/tour/NpcManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void NpcManager::LoadNpc() {
    // Emptied first, so loading again lists no character twice.
    members.clear();
    engine::Transform* root = transform();
    for (int i = 0; i < root->childCount(); ++i)
        if (NpcBehaviour* npc = root->GetChild(i)->GetComponent<NpcBehaviour>()) members.emplace_back(npc);
}

NpcBehaviour* NpcManager::GetNpc(NpcType type) const {
    for (const engine::Ref<NpcBehaviour>& npc : members)
        if (npc && npc->Type() == type) return npc.get();
    return members.empty() ? nullptr : members.front().get();
}
