#pragma once
#include "activities/frame/live/LiveGameBehavior.h"
#include "activities/frame/live/TimeAtkManager.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace LiveClass {

// The game host of the live class: it puts the class game over the video page, and at the
// game's end takes it away with its reward, decided by the countdown. What a reward gives (the
// jewels, the class stars) is the live class's to fill in through giveResult; the results are
// kept in `results` too.
class LiveGameEntry : public LiveGameBehavior {
public:
    // Gives the gems of a result as jewels and class stars.
    static inline std::function<void(std::int32_t jewels)> giveResult;

    engine::Ref<TimeAtkManager> timeAtkManager; // set in the scene
    engine::Ref<engine::GameObject> videoPage;  // set in the scene; may be absent
    LiveGameData data;                          // the game Init starts
    std::vector<std::int32_t> results;          // the gems of every result shown

    // The host of the loaded scenes, looked up again once the one found before is gone; or nullptr.
    static LiveGameEntry* Instance() {
        if (!_Instance) _Instance = engine::Object::FindObjectOfType<LiveGameEntry>();
        return _Instance.get();
    }

    using LiveGameBehavior::Init;
    // Starts `data` over the hidden video page.
    void Init() {
        if (videoPage) videoPage->SetActive(false);
        LiveGameBehavior::Init(data);
    }

    // Ends the class game: every sound stops, the game's template goes, the gems follow whether
    // the countdown had time left, and the video page shows again.
    void ShowResult() {
        if (SoundManager* sounds = SoundManager::Instance()) sounds->StopAll();
        Clear();
        const std::int32_t gems = timeAtkManager ? timeAtkManager->GetResultGem() : 1;
        results.push_back(gems);
        if (giveResult) giveResult(gems);
        if (videoPage) videoPage->SetActive(true);
    }

    // Back to the video page without a reward (the classroom going away).
    void ClearEntry() {
        if (timeAtkManager) timeAtkManager->StopTimeAtk();
        if (videoPage) videoPage->SetActive(true);
        Clear();
    }

private:
    // Turns false with the host's object, so a new engine needs no reset of it.
    static inline engine::Ref<LiveGameEntry> _Instance;
};

// A new engine starts with the result unhandled.
inline const engine::PerEngineStatics liveGameEntryStatics(LiveGameEntry::giveResult);

} // namespace LiveClass
