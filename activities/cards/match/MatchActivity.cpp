/*
 * Reads the game's answer, checks it and deals one drawn content set to the match board.
 * CheckContent and PlayAnswer both go through ReadAnswer and PickSet, so the same faults stop a
 * set before play and at the draw. A fault travels as the string alternative of a variant and a
 * set as the typed one, whose type then picks the Deal overload. Deal hands the shuffled cards to
 * MatchManager from the callback of the link check, and the manager's end event finishes the
 * activity.
 */
#include "activities/cards/match/MatchActivity.h"
#include "activities/cards/match/CardLoader.h"
#include "activities/cards/match/MatchManager.h"
#include "activities/frame/ActivityFrame.h"

#include "learning/ActivityDataManager.h"

#include "backend/net/ValidateData.h"

#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"

#include <algorithm>
#include <type_traits>
#include <variant>
#include <vector>

namespace {

// The sets the draw picks from, "MC" decks or the nodes of one "CN" game, or what is faulty.
using Answer = std::variant<std::vector<MatchDeck>, std::vector<CNNodes>, std::string>;

// Anything but "MC" is read as a connect-node game, so callers test MatchType first. An empty
// sub_id_list is refused here because PlayAnswer indexes that list with the drawn position.
Answer ReadAnswer(const std::string& reply, const GameData& game) {
    if (game.game_type == "MC") {
        auto decks = engine::JsonUtility::FromJson<std::vector<MatchDeck>>(reply);
        if (!decks) return "Game data is not a list of content sets";
        if (decks->empty()) return "Empty game data";
        if (game.sub_id_list.empty()) return "Empty sub_id_list";
        // The list sits inside the parse result, so without the move the return would copy it
        // whole.
        return std::move(*decks);
    }
    auto nodes = engine::JsonUtility::FromJson<CNNodeDeck>(reply);
    if (!nodes) return "Game data is not a connect-node game";
    if (nodes->nodes.empty()) return "Empty nodes";
    if (game.sub_id_list.empty()) return "Empty sub_id_list";
    return std::move(nodes->nodes);
}

// Every card needs its partner, and the scene holds a fixed number of cards:
// an empty, odd or larger deck could never be won.
std::optional<std::string> Unplayable(const MatchDeck& deck, std::size_t boardCards) {
    // With a board of 10, 7 cards fail as odd, 12 as too many, and 10 pass. MatchManager halves
    // the count into pairs and needs it even.
    if (deck.cards.empty() || deck.cards.size() % 2 != 0) return "Odd or empty card list in content set " + deck._id;
    if (deck.cards.size() > boardCards) return "More cards than the board holds in content set " + deck._id;
    return std::nullopt;
}

// More connections than the smaller column has tiles could never be made.
std::optional<std::string> Unplayable(const CNNodes& nodes, std::size_t) {
    // With 3 left and 4 right tiles a match_count of 4 fails and 3 passes. 0 passes too, as
    // MatchCnAlready then takes the smaller column's count, which this first check keeps above
    // zero.
    if (nodes.left_nodes.empty() || nodes.right_nodes.empty()) return "Empty node list in content set " + nodes._id;
    if (static_cast<std::size_t>(nodes.match_count) > std::min(nodes.left_nodes.size(), nodes.right_nodes.size()))
        return "match_count above the tiles of content set " + nodes._id;
    return std::nullopt;
}

// The first set whose id is `id`, checked for play, or what is faulty.
template <typename Set>
std::variant<Set, std::string> PickSet(const std::vector<Set>& sets, const std::string& id, std::size_t boardCards) {
    const auto found = std::find_if(sets.begin(), sets.end(), [&](const Set& set) { return set._id == id; });
    if (found == sets.end()) return std::string("No content set of sub_id_list in the game data");
    // Both overloads take boardCards so that one call serves either kind of set; connect nodes
    // ignore it.
    if (std::optional<std::string> fault = Unplayable(*found, boardCards)) return std::move(*fault);
    return *found;
}

// The list of one keeps the sets that were not drawn out of the learned words.
template <typename Set>
void RecordWords(const Set& set) {
    ActivityFrame::RecordLearnedWords(std::vector<Set>{set});
}

bool MatchType(const std::string& type) { return type == "MC" || type == "CN"; }

} // namespace

bool MatchActivity::Opens() const { return !ActivityDataManager::Instance()->IsDebugMode(); }

// Another game type passes unchecked, since PlayAnswer deals nothing for it. Otherwise the ids of
// sub_id_list are tried in turn, because the draw may land on any of them, and the first fault
// ends the search. A set that no id names is not examined.
std::optional<std::string> MatchActivity::CheckContent(const std::string& reply, const GameData& game) const {
    if (!MatchType(game.game_type)) return std::nullopt;
    return std::visit(
        [&](const auto& sets) -> std::optional<std::string> {
            if constexpr (std::is_same_v<std::decay_t<decltype(sets)>, std::string>) {
                return sets;
            } else {
                for (const std::string& id : game.sub_id_list)
                    if (const auto picked = PickSet(sets, id, boardCards);
                        const std::string* fault = std::get_if<std::string>(&picked))
                        return *fault;
                return std::nullopt;
            }
        },
        ReadAnswer(reply, game));
}

void MatchActivity::PlayAnswer(const std::string& reply) {
    manager_ = MatchManager::Instance();
    MatchManager* manager = manager_.get();
    const GameData& game = Game();
    if (MatchType(game.game_type)) {
        // The mode goes in before the deal, because the manager passes it to CreateCard.
        manager->ChangeGameMode(game.game_type == "MC" ? GameModeType::MatchCard : GameModeType::ConnectNode);
        // The sub id is drawn once the answer reads; its set is dealt, or what is faulty shown.
        const std::optional<std::string> fault = std::visit(
            [&](const auto& sets) -> std::optional<std::string> {
                if constexpr (std::is_same_v<std::decay_t<decltype(sets)>, std::string>) {
                    return sets;
                } else {
                    numberSelect = ActivityFrame::DrawPosition(game.sub_id_list.size());
                    auto picked = PickSet(sets, game.sub_id_list[static_cast<std::size_t>(numberSelect)], boardCards);
                    if (const std::string* unplayable = std::get_if<std::string>(&picked)) return *unplayable;
                    Deal(std::get<0>(std::move(picked)));
                    return std::nullopt;
                }
            },
            ReadAnswer(reply, game));
        // A fault leaves before the background and the end handler are set up.
        if (fault) return ActivityFrame::ShowFaultyContent(*fault);
    } else {
        engine::Debug::LogWarning("Not Has Correct GameType Data MC or CN");
        manager->ChangeGameMode(GameModeType::MatchCard);
    }
    if (manager->cardLoader) manager->cardLoader->SetBG();
    // A second answer must not add a second handler, or one win would call Finish twice.
    if (!listening_) {
        manager->OnEventCompleted.Add(this, [this] {
            Finish();
            engine::Debug::Log("Event End");
        });
        listening_ = true;
    }
}

// Takes the set by value because it reorders the cards. The callback holds its own copy and tests
// the manager, which is a separate object from this component.
void MatchActivity::Deal(MatchDeck deck) {
    RecordWords(deck);
    deck.cards = CardLoader::RandomCard(deck.cards);
    ValidateData::Instance()->Link(deck.GetURI(), engine::BindTo(this, [manager = manager_, deck] {
                                       if (manager) manager->MatchMcAlready(deck);
                                   }));
}

void MatchActivity::Deal(const CNNodes& nodes) {
    RecordWords(nodes);
    // MatchCnAlready falls back on these counts when the set gives no match_count, so they must be
    // stored before it runs.
    if (CardLoader* loader = manager_->cardLoader.get()) {
        loader->nodeLeftCount = static_cast<int32_t>(nodes.left_nodes.size());
        loader->nodeRightCount = static_cast<int32_t>(nodes.right_nodes.size());
    }
    std::vector<Match::CardData> left = nodes.left_nodes;
    std::vector<Match::CardData> right = nodes.right_nodes;
    MatchDeck holder;
    // The holder carries the cards alone; the links come from nodes, which also has the music and
    // the introduction.
    holder.cards = CardLoader::RandomAddCardSide(left, right);
    ValidateData::Instance()->Link(nodes.GetURI(), engine::BindTo(this, [manager = manager_, holder, nodes] {
                                       if (manager) manager->MatchCnAlready(holder, nodes);
                                   }));
}

// The manager is unset until PlayAnswer has run, so an activity that ends earlier has nothing to
// delete.
void MatchActivity::OnEnd() {
    if (CardLoader* loader = manager_ ? manager_->cardLoader.get() : nullptr) loader->DeleteSoundDataFromGame();
}
