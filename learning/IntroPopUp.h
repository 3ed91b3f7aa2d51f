#pragma once
#include "foundation/core/Singleton.h"

#include <functional>
#include <string>

// Shows a word the child collected or tapped in a short pop-up over
// everything else. The first instance survives scene changes; any later one
// removes its own object.
class IntroPopUp : public Singleton<IntroPopUp> {
public:
    // Returns at once. Each call makes its own canvas and pop-up, whose panel
    // travels posY canvas units vertically (negative: down); after 2 s of
    // game time the canvas goes and `callback` (may be empty) runs. A scene
    // change before then takes the canvas, and the callback never runs.
    void PlayAnimationCommand(const std::string& text, float posY, std::function<void()> callback);

protected:
    void Awake() override;
};
