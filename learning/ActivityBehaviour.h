#pragma once
#include "learning/IActivity.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>

// The base of a game's scene component: Init builds the current game from its
// object template under baseCanvas and hands it the same activity. A game's
// own component overrides Init to take the activity.
class ActivityBehaviour : public engine::MonoBehaviour, public IActivity {
public:
    engine::Ref<engine::GameObject> baseCanvas;  // set in the scene

    void StartActivity(bool) override {}
    void Init(ActivityInfo activityInfo) override;
    void EndActivity() override {}

    engine::GameObject* GetBaseCanvas() const { return baseCanvas.get(); }
    // Instantiates the template registered under the path and hands its
    // ActivityBehaviour this component's activity; a template without one
    // whose root reacts to the video (IActivityEvent) is started with its Init.
    void CreatePrefab(const std::string& prefabPath);

protected:
    std::optional<ActivityInfo> _activityInfo;
    engine::Ref<engine::GameObject> _activePrefab;
};
