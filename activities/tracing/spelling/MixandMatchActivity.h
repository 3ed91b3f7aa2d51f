#pragma once
#include "activities/frame/GameActivity.h"

#include "learning/Deck.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class GameObject;
}

namespace MixAndMatch {

class EasySpellingGameManager;

// The spelling scene's activity component. While lesson videos download it
// plays the spelling runner in its video mode; otherwise it takes the game's
// decks, draws the deck to play among those its sub_id_list names and, once
// the loading screen has gone, plays it in the easy spelling game or, 70
// plays in 100, in the runner; either ends through the easy spelling game.
class MixandMatchActivity : public ActivityFrame::GameActivity<::Deck> {
public:
    static constexpr std::int32_t kRunnerFrom = 30;
    // The game draw, in [0, 100): from kRunnerFrom the runner plays. A seam
    // for tests; empty draws at random.
    static inline std::function<std::int32_t()> gameDraw;

    engine::Ref<EasySpellingGameManager> gameManager; // set in the scene
    engine::Ref<engine::GameObject> spelling2;        // the runner's root, set in the scene

    void StartActivity(bool isStay) override;
    void BackToMainMenu();

protected:
    bool Opens() const override;
    void Play(std::vector<::Deck> decks) override;
    bool CelebratesEnd() const override { return true; }
    void OnEnd() override;

private:
    void PlayDeck(const ::Deck& chosen);

    engine::ListenerId overListener = 0;
};

} // namespace MixAndMatch
