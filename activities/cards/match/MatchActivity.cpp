#include "activities/cards/match/MatchActivity.h"
#include "activities/frame/ActivityFrame.h"
#include "activities/cards/match/CardBoardManager.h"
#include "activities/cards/match/CardLoader.h"
#include "activities/cards/match/MatchManager.h"

#include "learning/ActivityDataManager.h"
#include "learning/ActivityManager.h"
#include "learning/TrainerCtrl.h"
#include "learning/rewards/HomeButton.h"

#include "backend/net/ValidateData.h"
#include "backend/net/VorlexNetworkManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"

#include <algorithm>
#include <vector>

namespace {

// The first set whose id is the one drawn from ids, or null; the drawn index goes to `drawn`.
template <typename Set>
const Set* PickSet(const std::vector<Set>& sets, const std::vector<std::string>& ids, int32_t& drawn) {
    drawn = ActivityFrame::DrawPosition(ids.size());
    const std::string& id = ids[static_cast<std::size_t>(drawn)];
    const auto found = std::find_if(sets.begin(), sets.end(), [&](const Set& set) { return set._id == id; });
    return found == sets.end() ? nullptr : &*found;
}

template <typename Set>
void RecordWords(const Set& set) {
    ActivityFrame::RecordLearnedWords(std::vector<Set>{set});
}

} // namespace

void MatchActivity::Init(ActivityInfo) {
    if (ActivityDataManager::Instance()->IsDebugMode()) return;
    const std::optional<GameData> game = ActivityFrame::GameToPlay();
    if (!game) return ActivityFrame::ShowFaultyContent("No game to play");
    if (!ValidateData::ValidateGame_Type_And_ID(game->game_type, game->game_id)) return;
    VorlexNetworkManager::Instance()->GetGameDataById(
        game->game_type, game->game_id,
        engine::BindTo(this, [this, data = *game](std::string reply) { LoadData(reply, data); }));
}

void MatchActivity::LoadData(const std::string& rawData, const GameData& gameData) {
    MatchManager* manager = MatchManager::Instance();
    bool started = false;
    if (gameData.game_type == "MC") {
        manager->ChangeGameMode(GameModeType::MatchCard);
        started = LoadMatchCard(rawData, gameData);
    } else if (gameData.game_type == "CN") {
        manager->ChangeGameMode(GameModeType::ConnectNode);
        started = LoadConnectNode(rawData, gameData);
    } else {
        engine::Debug::LogWarning("Not Has Correct GameType Data MC or CN");
        manager->ChangeGameMode(GameModeType::MatchCard);
        started = true;
    }
    if (!started) return;
    CardLoader::Instance()->SetBG();
    if (!listening_) {
        manager->OnEventCompleted.Add(this, [this] { OnEnd(); });
        listening_ = true;
    }
}

bool MatchActivity::LoadMatchCard(const std::string& rawData, const GameData& gameData) {
    const auto decks = engine::JsonUtility::FromJson<std::vector<MatchDeck>>(rawData);
    if (!decks) return ActivityFrame::ShowFaultyContent("Game data is not a list of content sets"), false;
    if (decks->empty()) return ActivityFrame::ShowFaultyContent("Empty game data"), false;
    if (gameData.sub_id_list.empty()) return ActivityFrame::ShowFaultyContent("Empty sub_id_list"), false;
    const MatchDeck* picked = PickSet(*decks, gameData.sub_id_list, numberSelect);
    if (!picked) return ActivityFrame::ShowFaultyContent("No content set of sub_id_list in the game data"), false;
    // Every card needs its partner: an empty or odd deck cannot be won.
    if (picked->cards.empty() || picked->cards.size() % 2 != 0)
        return ActivityFrame::ShowFaultyContent("Odd or empty card list in content set " + picked->_id), false;
    // The scene holds a fixed number of cards: a larger set could never be won.
    if (picked->cards.size() > CardBoardManager::Instance()->cardList.size())
        return ActivityFrame::ShowFaultyContent("More cards than the board holds in content set " + picked->_id), false;
    RecordWords(*picked);
    MatchDeck deck = *picked;
    deck.cards = CardLoader::RandomCard(deck.cards);
    ValidateData::Instance()->Link(deck.GetURI(),
                                   engine::BindTo(this, [deck] { MatchManager::Instance()->MatchMcAlready(deck); }));
    return true;
}

bool MatchActivity::LoadConnectNode(const std::string& rawData, const GameData& gameData) {
    const auto game = engine::JsonUtility::FromJson<CNNodeDeck>(rawData);
    if (!game) return ActivityFrame::ShowFaultyContent("Game data is not a connect-node game"), false;
    if (game->nodes.empty()) return ActivityFrame::ShowFaultyContent("Empty nodes"), false;
    if (gameData.sub_id_list.empty()) return ActivityFrame::ShowFaultyContent("Empty sub_id_list"), false;
    const CNNodes* picked = PickSet(game->nodes, gameData.sub_id_list, numberSelect);
    if (!picked) return ActivityFrame::ShowFaultyContent("No content set of sub_id_list in the game data"), false;
    if (picked->left_nodes.empty() || picked->right_nodes.empty())
        return ActivityFrame::ShowFaultyContent("Empty node list in content set " + picked->_id), false;
    // More connections than the smaller column has tiles could never be made.
    if (static_cast<std::size_t>(picked->match_count) > std::min(picked->left_nodes.size(), picked->right_nodes.size()))
        return ActivityFrame::ShowFaultyContent("match_count above the tiles of content set " + picked->_id), false;
    RecordWords(*picked);
    CardLoader* loader = CardLoader::Instance();
    loader->nodeLeftCount = static_cast<int32_t>(picked->left_nodes.size());
    loader->nodeRightCount = static_cast<int32_t>(picked->right_nodes.size());
    CNNodes node = *picked;
    std::vector<Match::CardData> left = node.left_nodes;
    std::vector<Match::CardData> right = node.right_nodes;
    MatchDeck holder;
    holder.cards = CardLoader::RandomAddCardSide(left, right);
    ValidateData::Instance()->Link(node.GetURI(), engine::BindTo(this, [holder, node] {
                                       MatchManager::Instance()->MatchCnAlready(holder, node);
                                   }));
    return true;
}

void MatchActivity::OnEnd() {
    if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Hide();
    TrainerCtrl::Instance()->Result(TrainerCtrl::ResultType::Awesome, [] {
        if (CardLoader::IsLive()) CardLoader::Instance()->DeleteSoundDataFromGame();
        if (auto* manager = engine::Object::FindObjectOfType<ActivityManager>()) manager->NextActivity(false);
    });
    engine::Debug::Log("Event End");
}
