/*
 * Turns room messages into a list of member rows. UpdateUI picks the handling by message kind:
 * lobby messages add missing rows and then drop departed members, race messages rescore and
 * reorder, and a leave message only drops. These steps share the map lobbyMembers, keyed by
 * username, so a member has to get a row from a lobby message before a score can show.
 */
#include "games/quiz/word_walk/MemberPanel.h"
#include "games/quiz/word_walk/MemberItem.h"

#include "backend/net/VorlexNetworkManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace WordWalk {

void MemberPanel::UpdateUI(RoomData::Type kind, const RoomData& room) {
    switch (kind) {
    case RoomData::Type::create:
    case RoomData::Type::join:
    case RoomData::Type::clients: isHost = room.IsHost(VorlexNetworkManager::Username()); return SetDataLobby(room);
    case RoomData::Type::start:
    case RoomData::Type::updateGame:
    case RoomData::Type::updateScore: return SetDataGamePlay(room);
    case RoomData::Type::leaveroom: return LeaverRoom(room.clients);
    default: return;
    }
}

void MemberPanel::SetDataLobby(const RoomData& room) {
    if (amountPlayerText) amountPlayerText->text(std::to_string(room.clients.size()) + "/" + std::to_string(MaxPlayer));
    std::int32_t position = 0;
    for (const Client& client : room.clients) {
        // Counted before the skip below, so Id is the 1-based place in the room's list even when
        // earlier members already have rows: after two known members, a new third one gets 3.
        ++position;
        if (lobbyMembers.contains(client.username) || !tempLobbyMamber || !parentItem) continue;
        auto* row = engine::Object::Instantiate(tempLobbyMamber, parentItem.get())->GetComponent<MemberItem>();
        if (!row) continue;
        row->Id = position;
        row->Setup(client, room.owner.username, GetAvatarId(client.characterId),
                   engine::BindTo(this, [this] { ActiveButtonKick(false); }));
        lobbyMembers.insert_or_assign(client.username, row);
    }
    LeaverRoom(room.clients);
}

void MemberPanel::SetDataGamePlay(const RoomData& room) {
    // The room is const, so a copy is sorted. The stable sort keeps room order among equal scores:
    // 5, 9, 5 give the ranks 1, 0, 2.
    std::vector<Client> ranked = room.clients;
    std::stable_sort(ranked.begin(), ranked.end(), [](const Client& a, const Client& b) { return a.score > b.score; });
    for (std::size_t rank = 0; rank < ranked.size(); ++rank) {
        auto found = lobbyMembers.find(ranked[rank].username);
        if (found == lobbyMembers.end() || !found->second) continue;
        found->second->SetScore(static_cast<std::int32_t>(rank), ranked[rank].score);
        found->second->transform()->SetSiblingIndex(static_cast<int>(rank));
    }
}

void MemberPanel::LeaverRoom(const std::vector<Client>& clients) {
    // Names are collected first and erased afterwards, because erasing inside a loop over the map
    // would disturb the iteration. An empty client list removes every row.
    std::vector<std::string> gone;
    for (const auto& [name, row] : lobbyMembers)
        if (std::none_of(clients.begin(), clients.end(), [&](const Client& client) { return client.username == name; }))
            gone.push_back(name);
    for (const std::string& name : gone) {
        if (auto& row = lobbyMembers.at(name)) engine::Object::Destroy(row->gameObject());
        lobbyMembers.erase(name);
    }
}

std::shared_ptr<engine::Sprite> MemberPanel::GetAvatarId(std::int32_t characterId) const {
    // An id outside the list gives null: with four avatars, 0 to 3 are valid.
    if (characterId < 0 || characterId >= static_cast<std::int32_t>(avatarList.size())) return nullptr;
    return avatarList[static_cast<std::size_t>(characterId)];
}

void MemberPanel::ActiveButtonKick(bool active) {
    const std::string me = VorlexNetworkManager::Username();
    for (const auto& [name, row] : lobbyMembers)
        if (row && name != me) row->ActiveButtonKick(active);
}

void MemberPanel::Show() {
    engine::Debug::Log("Member Show");
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) rect->anchoredPosition({0.0f, 0.0f});
}

void MemberPanel::Hide() {
    // Hiding only shifts the panel sideways. The object is not deactivated, so its rows can still
    // be updated meanwhile.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) rect->anchoredPosition({kHiddenX, 0.0f});
}

} // namespace WordWalk
