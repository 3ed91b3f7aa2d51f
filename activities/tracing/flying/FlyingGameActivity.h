#pragma once
#include "activities/tracing/flying/FlyingGameData.h"

#include "learning/ActivityBehaviour.h"

#include "engine/core/Event.h"

#include <cstddef>
#include <string>

// The game component of the flying game's template: it fetches the game's
// content, plays the first set its sub_id_list names and, once the character
// has flown off, celebrates and moves the lesson on.
class FlyingGameActivity : public ActivityBehaviour {
public:
    void Init(ActivityInfo activityInfo) override;

    // What is wrong with a set for a game whose counters draw numbers below
    // `digitSets`, or empty when it can be played.
    static std::string Fault(const FlyingGame::FlyingGameData& set, std::size_t digitSets);

private:
    void Play(const FlyingGame::FlyingGameData& set);
    void OnGameFinish();

    engine::ListenerId finishListener = 0;
};
