#pragma once
#include "activities/tracing/flying/FlyingGameData.h"

#include "activities/frame/GameActivity.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace FlyingGame {
class FlyingGameManager;
}

// The game component of the flying game's template: it plays the first set
// its sub_id_list names and, once the character has flown off, celebrates
// and moves the lesson on.
class FlyingGameActivity : public ActivityFrame::GameActivity<FlyingGame::FlyingGameData> {
public:
    engine::Ref<FlyingGame::FlyingGameManager> manager; // set on the template

    // What is wrong with a set for a game whose counters draw numbers below
    // `digitSets`, or empty when it can be played.
    static std::string Fault(const FlyingGame::FlyingGameData& set, std::size_t digitSets);

protected:
    std::optional<std::vector<FlyingGame::FlyingGameData>> ReadSets(const std::string& reply) const override;
    std::optional<std::string> Faulty(const std::vector<FlyingGame::FlyingGameData>& sets) const override;
    void Play(std::vector<FlyingGame::FlyingGameData> sets) override;
    bool CelebratesEnd() const override { return true; }
    void OnEnd() override;

private:
    engine::ListenerId finishListener = 0;
};
