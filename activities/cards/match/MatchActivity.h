#pragma once
#include "activities/frame/GameActivity.h"

#include "engine/core/Ref.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

struct CNNodes;
struct MatchDeck;
class MatchManager;

// The match activity's game component: it plays one content set of the
// game's answer, drawn at random among its sub ids ("MC" memory pairs or "CN"
// connect nodes), and moves the lesson on once the game is won.
class MatchActivity : public ActivityFrame::GameFlow {
public:
    int32_t numberSelect = 0;
    std::size_t boardCards = 0; // set on the template: the memory-pair cards the scene's board holds

    // What is faulty in the answer for any set the draw may pick; none when each plays.
    std::optional<std::string> CheckContent(const std::string& reply, const GameData& game) const override;

protected:
    bool Opens() const override;
    bool CelebratesEnd() const override { return true; }
    void OnEnd() override;

private:
    // The game mode, the drawn set to the board (or the faulty-content dialog), then the background and the end.
    void PlayAnswer(const std::string& reply) override;
    // The drawn set, its words recorded and its cards shuffled, to the board once its links are checked.
    void Deal(MatchDeck deck);
    void Deal(const CNNodes& nodes);

    engine::Ref<MatchManager> manager_; // the scene's game, found when the answer comes
    bool listening_ = false;
};
