/*
 * Keeps the soccer game's balance label and skill counts filled and hands the child's cached
 * record over for storing. In school mode neither the counts nor the balance is loaded on waking
 * or starting. No separate number is kept for the balance: the label's own text holds it.
 */
#include "playroom/games/soccer/PlayerManager.h"
#include "playroom/games/soccer/SoccerGameManager.h"

#include "playroom/games/frame/PlayroomGameFrame.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "learning/Wallet.h"

#include "engine/core/OwnerBound.h"
#include "engine/text/NumberParse.h"
#include "engine/ui/Text.h"

#include <string>

namespace SoccerGame {

void PlayerManager::Awake() {
    if (!PlayroomGameFrame::SchoolMode()) SetupChildrenData();
}

void PlayerManager::Start() {
    if (!PlayroomGameFrame::SchoolMode()) Refresh();
}

void PlayerManager::SetupChildrenData() {
    auto show = [](const engine::Ref<engine::Text>& label, std::int32_t value) {
        if (label) label->text(std::to_string(value));
    };
    show(slowDownText, slowDownCurrent);
    show(speedUpText, speedUpCurrent);
    show(scaleDownText, scaleDownCurrent);
    show(blindText, blindCurrent);
    show(baitText, baitCurrent);
}

std::int32_t PlayerManager::CurrentCoins() const {
    // The balance is parsed back out of the label, so "12" reads as 12, while a missing label or
    // other text reads as 0.
    return currentCoin ? engine::TryParseInt32(currentCoin->text()).value_or(0) : 0;
}

void PlayerManager::CurrentCoins(std::int32_t value) {
    if (currentCoin) currentCoin->text(std::to_string(value));
}

void PlayerManager::Refresh() {
    Wallet::Instance()->Jewel(engine::BindTo(this, [this](std::uint32_t balance) {
        // The label is written before the check, so the buttons are judged with the new balance
        // already on show.
        CurrentCoins(static_cast<std::int32_t>(balance));
        if (manager) manager->CheckBuyDisable();
    }));
}

void PlayerManager::SaveData() {
    const auto record = LocalDataPlayer::ChildrenGameData();
    if (record) VorlexNetworkManager::Instance()->UpdateChildGameData(*record, nullptr);
}

} // namespace SoccerGame
