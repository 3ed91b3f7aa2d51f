#pragma once
#include "games/quiz/word_walk/RoomData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace WordWalk {

// One member's row of the room's member list: its lobby look (avatar, name,
// host mark, kick button) and its in-game look (rank and score).
class MemberItem : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> memberInlobby;  // child 0
    engine::Ref<engine::GameObject> memberInGame;   // child 1
    std::vector<engine::Ref<engine::Image>> avatar; // of both looks
    std::vector<engine::Ref<engine::Text>> nameText;
    engine::Ref<engine::GameObject> hostSymbol;
    engine::Ref<engine::Button> kickMemberBtn;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> renkNumberText;
    engine::Ref<engine::RectTransform> firstContent; // the active look, whose size the row takes
    std::int32_t Id = 0;                             // 1-based place at joining

    // Names the row after the member, shows its avatar and the host mark; the kick button
    // starts hidden and its click calls `onKick`.
    void Setup(const Client& client, const std::string& hostName, std::shared_ptr<engine::Sprite> avatarSprite,
               std::function<void()> onKick);
    // The in-game look at rank `rank` (from 0, shown from 1) with the score.
    void SetScore(std::int32_t rank, std::int32_t score);
    void ActiveButtonKick(bool active);

protected:
    void Update() override;
};

} // namespace WordWalk
