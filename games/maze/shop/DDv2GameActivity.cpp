/*
 * Parses the server's reply into a shop set, stops at the faulty-content screen when the set does
 * not parse or cannot be played, and otherwise starts the manager with callbacks for showing the
 * board and finishing.
 */
#include "games/maze/shop/DDv2GameActivity.h"
#include "games/maze/shop/DDv2GameManager.h"

#include "learning/video/GameContentId.h"

#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"

std::optional<GameData> DDv2GameActivity::PlayedGame() const {
    return GameContentId::ChosenSetGame(DDv2GameManager::kGameKey);
}

std::optional<std::string> DDv2GameActivity::CheckContent(const std::string& reply, const GameData&) const {
    const auto set = engine::JsonUtility::FromJson<DDv2GameData>(reply);
    if (!set) return std::string("Game data is not a shop set");
    return set->Unplayable();
}

void DDv2GameActivity::PlayAnswer(const std::string& reply) {
    if (std::optional<std::string> fault = CheckContent(reply, Game())) return ActivityFrame::ShowFaultyContent(*fault);
    if (!manager) return;
    // The parsed set can be dereferenced unchecked because CheckContent has already parsed this
    // same reply.
    manager->Play(*engine::JsonUtility::FromJson<DDv2GameData>(reply), engine::BindTo(this, [this] { ShowBoard(); }),
                  engine::BindTo(this, [this] { Finish(); }));
}
