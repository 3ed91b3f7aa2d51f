#pragma once
#include "learning/IActivity.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <optional>

struct GameData;

namespace MixAndMatch {

class EasySpellingGameManager;

// Easy spelling played on a video lesson: the lesson's game template carries
// this component, which fetches the decks of the active activity's first game
// and hands them to the game; the video's own events change nothing here.
class MixandMatchController : public engine::MonoBehaviour, public IActivityEvent {
public:
    engine::Ref<EasySpellingGameManager> gameManager;

    void Init() override;
    void OnStartEvent(std::int32_t) override {}
    void OnEndEvent(std::int32_t) override {}

private:
    // The first game of the active activity, or none when the position or the activity has none.
    static std::optional<GameData> FirstGame();
};

} // namespace MixAndMatch
