#pragma once
#include "activities/frame/live/LiveGameBehavior.h"
#include "activities/frame/live/TimeAtkManager.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/Object.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace LiveClass {

// The game host of the live class, as the class games reach it: its countdown
// and the end of a game. What a result gives (the jewels and class stars, the
// class's video page again) is the live class's to fill in through
// giveResult; until it does, the results are kept in `results` only.
class LiveGameEntry : public LiveGameBehavior {
public:
    // Jewels for a game finished with time left, and for one whose time ran out.
    static constexpr std::int32_t kJewelsInTime = 3;
    static constexpr std::int32_t kJewelsOverTime = 1;

    // Gives the jewels as jewels and class stars and shows the video page again.
    static inline std::function<void(std::int32_t jewels)> giveResult;

    engine::Ref<TimeAtkManager> timeAtkManager; // set in the scene
    std::vector<std::int32_t> results;          // the jewels of every result shown

    // The host of the loaded scenes, or nullptr.
    static LiveGameEntry* Instance() { return engine::Object::FindObjectOfType<LiveGameEntry>(); }

    // Ends the class game: every sound stops, the game's template goes, and
    // the jewels follow whether the countdown had time left.
    void ShowResult() {
        if (SoundManager* sounds = SoundManager::Instance()) sounds->StopAll();
        Clear();
        const bool inTime = timeAtkManager && timeAtkManager->TimeLeft() > 0;
        const std::int32_t jewels = inTime ? kJewelsInTime : kJewelsOverTime;
        results.push_back(jewels);
        if (giveResult) giveResult(jewels);
    }
};

// A new engine starts with the result unhandled.
inline const engine::PerEngineStatics liveGameEntryStatics(LiveGameEntry::giveResult);

} // namespace LiveClass
