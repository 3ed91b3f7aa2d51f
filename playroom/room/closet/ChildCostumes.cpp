/*
 * Reads and edits the costume part of the child's game data in place; an edit is stored and sent
 * once Upload runs.
 */
#include "playroom/room/closet/ChildCostumes.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/ChildrenGameData.h"
#include "backend/storage/LocalDataPlayer.h"

#include <algorithm>

namespace Assets::ClosetRoom::ChildCostumes {

ChileCostumeData& Data() { return LocalDataPlayer::ChildrenGameData()->costume; }

bool Owns(const std::string& id) {
    const auto& owned = Data().owned;
    return std::find(owned.begin(), owned.end(), id) != owned.end();
}

// The result tells callers whether anything changed, so they can skip an upload for a costume
// already owned.
bool Own(const std::string& id) {
    if (Owns(id)) return false;
    Data().owned.push_back(id);
    return true;
}

void Upload() {
    auto data = LocalDataPlayer::ChildrenGameData();
    LocalDataPlayer::ChildrenGameData(data);
    if (auto* network = VorlexNetworkManager::Instance()) network->UpdateChildGameData(*data, {});
}

} // namespace Assets::ClosetRoom::ChildCostumes
