#pragma once
#include "learning/ActivityBehaviour.h"

// The dot tracing scene's activity component: it creates the game's template
// and hands it the activity, and hides the loading screen when the activity starts.
class DrawSceneActivity : public ActivityBehaviour {
public:
    void Init(ActivityInfo activityInfo) override;
    void StartActivity(bool isStay) override;
    void EndActivity() override {}
    void BackToMainMenu();
};
