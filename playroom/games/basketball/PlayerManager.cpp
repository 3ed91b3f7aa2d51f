/*
 * Shows the wallet's balance in a label and sends the child's cached game data. The label's text
 * is the only store of the number here: one CurrentCoins writes it and the other parses it back.
 */
#include "playroom/games/basketball/PlayerManager.h"

#include "playroom/games/frame/PlayroomGameFrame.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "learning/Wallet.h"

#include "engine/core/OwnerBound.h"
#include "engine/text/NumberParse.h"
#include "engine/ui/Text.h"

#include <string>

namespace Basketball {

void PlayerManager::Start() {
    if (!PlayroomGameFrame::SchoolMode()) Refresh();
}

std::int32_t PlayerManager::CurrentCoins() const {
    return currentCoin ? engine::TryParseInt32(currentCoin->text()).value_or(0) : 0;
}

void PlayerManager::CurrentCoins(std::int32_t value) {
    if (currentCoin) currentCoin->text(std::to_string(value));
}

void PlayerManager::Refresh() {
    // The balance arrives through a callback, so the label keeps its old text until the wallet
    // answers.
    Wallet::Instance()->Jewel(
        engine::BindTo(this, [this](std::uint32_t balance) { CurrentCoins(static_cast<std::int32_t>(balance)); }));
}

void PlayerManager::SaveData() {
    const auto record = LocalDataPlayer::ChildrenGameData();
    if (record) VorlexNetworkManager::Instance()->UpdateChildGameData(*record, nullptr);
}

} // namespace Basketball
