#pragma once
#include "games/quiz/word_walk/RoomData.h"

#include "foundation/core/Singleton.h"

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/json/OrderedMap.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace WordWalk {

class MemberItem;

// The room's member list: in the lobby each member's avatar, name and host
// mark, during the race the live score ranking. No room feeds it here.
class MemberPanel : public Singleton<MemberPanel> {
public:
    static constexpr float kHiddenX = 10000.0f;

    bool isHost = false;
    engine::ObjectTemplate tempLobbyMamber; // a MemberItem
    engine::Ref<engine::Text> amountPlayerText;
    std::int32_t MaxPlayer = 20;
    std::vector<std::shared_ptr<engine::Sprite>> avatarList;               // by character id
    engine::Ref<engine::Transform> parentItem;                             // the list's holder
    engine::OrderedMap<std::string, engine::Ref<MemberItem>> lobbyMembers; // by username

    // The lobby list for kinds 0 to 2, the ranking for 3 to 5, the members' leaving for 7.
    void UpdateUI(RoomData::Type kind, const RoomData& room);
    void SetDataLobby(const RoomData& room);
    void SetDataGamePlay(const RoomData& room);
    // Removes the rows of members not in `clients`.
    void LeaverRoom(const std::vector<Client>& clients);
    std::shared_ptr<engine::Sprite> GetAvatarId(std::int32_t characterId) const;
    // Every row's kick button but the player's own.
    void ActiveButtonKick(bool active);
    void Show();
    void Hide();
};

} // namespace WordWalk
