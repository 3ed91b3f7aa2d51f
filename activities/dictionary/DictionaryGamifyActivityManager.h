#pragma once
#include "activities/dictionary/DicGamifyManager.h"

#include "learning/ActivityBehaviour.h"

#include "engine/core/Ref.h"

#include <cstdint>

// The scene component of the dictionary word-card game: it fetches the
// activity's sets (not in debug mode), hands the activity to its game component
// and, when that game completes, celebrates and moves the lesson on.
class DictionaryGamifyActivityManager : public ActivityBehaviour {
public:
    std::int32_t countRound = 0;                               // the cards of the sets the activity names
    engine::Ref<DicGamify::DicGamifyManager> dicGamifyManager; // set in the scene

    void Init(ActivityInfo activityInfo) override;

private:
    void Fetch();
    void End();

    bool listening_ = false;
};
