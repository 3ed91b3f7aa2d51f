#pragma once
#include "foundation/core/Singleton.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

// The skip button over a game started from a home cell: it leaves the game
// for the next home cell the child has not played yet, or for the home scene
// when there is none. It starts hidden and shows only in home mode.
class HomeButton : public Singleton<HomeButton> {
public:
    void Show();
    void Hide();
    // Starts the next playable cell of the home group, or loads the home scene.
    static void NextCell();
    void OnSkipClick();

    engine::Ref<engine::Button> skipButton;  // set in the scene

protected:
    void Awake() override;
};
