#pragma once
#include "learning/ActivityBehaviour.h"

#include "engine/core/Ref.h"

namespace MixAndMatch {

class EasySpellingGameManager;

// The spelling scene's activity component: it fetches the game's decks,
// draws the deck to play among those its sub_id_list names and hands it to
// the easy spelling game once the loading screen has gone.
class MixandMatchActivity : public ActivityBehaviour {
public:
    engine::Ref<EasySpellingGameManager> gameManager; // set in the scene

    void Init(ActivityInfo activityInfo) override;
    void StartActivity(bool isStay) override;
    void BackToMainMenu();
};

} // namespace MixAndMatch
