/*
 * Ends a switch to a game whose scene cannot be had. SceneForKey asks GameConfig for the scene and
 * runs Handle itself when there is none, so an empty result means the child has already been told.
 * Handle clears the covers, shows the dialog and may then load the home scene.
 */
#include "backend/scenes/SceneNotAvailable.h"

#include "backend/localization/StringExtension.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/startup/GameConfig.h"
#include "foundation/ui/VorlexDialog.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/text/EnumNames.h"

std::optional<SceneName> SceneNotAvailable::SceneForKey(const std::string& key) {
    std::optional<SceneName> scene = GameConfig::Instance()->GetLoadSceneName(key);
    if (!scene) Handle(key);
    return scene;
}

bool SceneNotAvailable::IsBuilt(SceneName scene) { return engine::SceneManager::SceneExists(engine::EnumName(scene)); }

void SceneNotAvailable::Handle(const std::string& name) {
    engine::Debug::LogWarning("Scene not available: " + name);
    if (auto* overlay = LoadingPanel::Instance()) overlay->Hide();
    auto* loading = LoadingSceneManager::Instance();
    // A load already running is neither hidden here nor replaced by a second one below.
    if (loading && !loading->IsLoading()) loading->Hide();
    VorlexDialog::Show(VorlexDialog::Type::System, StringExtension::Translate(kMessage),
                       VorlexDialog::ButtonType::SubmitOnly, {}, {});
    // The home scene stays as it is; a game scene whose next game is missing
    // has nothing left to show, so the child goes back home.
    const std::string home = engine::EnumName(SceneName::newLearningPath);
    // Home is checked with IsBuilt first; without it the current scene stays under the dialog.
    if (loading && !loading->IsLoading() && engine::SceneManager::GetActiveScene().name() != home &&
        IsBuilt(SceneName::newLearningPath))
        loading->LoadScene(SceneName::newLearningPath);
}
