#pragma once
#include "learning/ActivityBehaviour.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>

namespace engine {
class GameObject;
}

namespace MixAndMatch {

class EasySpellingGameManager;

// The spelling scene's activity component. While lesson videos download it
// plays the spelling runner in its video mode; otherwise it fetches the
// game's decks, draws the deck to play among those its sub_id_list names and,
// once the loading screen has gone, plays it in the easy spelling game or,
// 70 plays in 100, in the runner.
class MixandMatchActivity : public ActivityBehaviour {
public:
    static constexpr std::int32_t kRunnerFrom = 30;
    // The game draw, in [0, 100): from kRunnerFrom the runner plays. A seam
    // for tests; empty draws at random.
    static inline std::function<std::int32_t()> gameDraw;

    engine::Ref<EasySpellingGameManager> gameManager; // set in the scene
    engine::Ref<engine::GameObject> spelling2;        // the runner's root, set in the scene

    void Init(ActivityInfo activityInfo) override;
    void StartActivity(bool isStay) override;
    void BackToMainMenu();
};

} // namespace MixAndMatch
