/*
 * Adds a loading overlay and a scene manager to the panels' fixture, so that tests can tell
 * whether the overlay is up and which scene was requested.
 */
#pragma once
#include "backend/scenes/LoadingPanel.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "tests/account/panels/PanelsFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

#include <optional>
#include <string>

namespace parentsettings_testing {

// The panels' fixture with the loading overlay and the scene switch; the
// scene switch's first request is kept in `loaded`.
class ParentSettingsFixture : public panels_testing::PanelsFixture {
protected:
    explicit ParentSettingsFixture(const std::string& textRows) : PanelsFixture(textRows) {
        // The scenes get an empty setup, so a switch to either one succeeds without building its
        // contents.
        for (const char* name : {"Onboarding", "newLearningPath"})
            engine::SceneManager::RegisterScene(name, [](engine::Scene) {});
        engine::GameObject* panel = engine::GameObject::Create("LoadingPanel");
        // The spinner is attached before LoadingPanel is added, because adding a component can run
        // its start-up code at once.
        engine::GameObject::Create("Spinner")->transform()->SetParent(panel->transform());
        panel->AddComponent<LoadingPanel>();
        scenes = engine::GameObject::Create("Loading")->AddComponent<LoadingSceneManager>();
        LoadingSceneManager::OnStartLoadScene.Add([this] {
            if (!loaded) loaded = scenes->CurrentScene();
        });
    }

    // A missing target counts as no overlay. The instance itself must exist, which the constructor
    // sees to.
    static bool OverlayUp() { return LoadingPanel::Instance()->target && LoadingPanel::Instance()->target->activeSelf(); }

    LoadingSceneManager* scenes = nullptr;
    std::optional<SceneName> loaded;
};

} // namespace parentsettings_testing
