#pragma once
#include "foundation/core/Singleton.h"

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Slider;
} // namespace engine

// The rocket drive's bar of pickups: it fills one unit a second up to the
// count, never past the target, and ends the round once, when the target is
// reached; from then on every other part of the game stops reacting.
class RDProgressBar : public Singleton<RDProgressBar> {
public:
    // Set in the scene.
    engine::Ref<engine::Slider> progressBar;
    int minProgress = 0;
    engine::Ref<engine::GameObject> EndGameObj, probar, partiPlayer, showItemCollect, showAlpha;

    int currentProgress = 0;
    bool checkMax = false;
    float tempScore = 0.0f;
    bool isScoreProgress = false;

    void init();
    // One pickup: the count grows by one, never beyond the target, and the bar fills towards it.
    void AddScore();
    // True while the count is at most the target.
    bool GetCurrentScore() const;
    void EndGame();

protected:
    void Update() override;
};
