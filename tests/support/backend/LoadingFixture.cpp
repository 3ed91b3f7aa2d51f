/*
 * Sets the stage for loading tests: a small data folder, registered scenes and a manager that can
 * build its own canvas. PrepareLoadingScenes puts its files on disk before it picks the language
 * and loads SplashScene. MakeLoadingManager does not build the canvas itself; it gives the manager
 * a template holding the address of BuildLoadingCanvas.
 */
#include "tests/backend/scenes/LoadingFixture.h"

#include "engine/core/ObjectTemplate.h"
#include "engine/files/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace backend_testing {

engine::GameObject* BuildLoadingCanvas() {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("LoadingCanvas");
    // Parents each new object to root, so the whole canvas hangs from the one pointer that is
    // returned.
    auto child = [root](const char* name) -> engine::GameObject* {
        engine::GameObject* obj = engine::GameObject::CreateWith<engine::RectTransform>(name);
        obj->transform()->SetParent(root->transform());
        return obj;
    };
    auto* graphic = root->AddComponent<LoadingScreen::GraphicLoading>();
    graphic->displayText = child("Title")->AddComponent<engine::Text>();
    graphic->displayIcon = child("Icon")->AddComponent<engine::RawImage>();
    graphic->mainBackground = child("Background")->AddComponent<engine::Image>();
    // The bar needs its own variable because it carries two components, the Image and the
    // Progress, on one object.
    engine::GameObject* bar = child("Bar");
    bar->AddComponent<engine::Image>();
    graphic->progressBar = bar->AddComponent<LoadingScreen::Progress>();
    graphic->setColor = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
    return root;
}

void PrepareLoadingScenes(const std::filesystem::path& data) {
    engine::Files::CreateFolder(data / "bundles");
    engine::Files::WriteText(data / "bundles" / "bundles.json", R"({"bundles": []})");
    SetBuildSetting("bundle_default_uri", "file://" + (data / "bundles").string() + "/");
    engine::Files::CreateFolder(data / "Localization");
    engine::Files::WriteText(data / "Localization" / "English.csv",
                             "key,en\r\nDictionary,Word book\r\nPLAYGROUND,Playground\r\nHOME_CELL,Home cell\r\n");
    LocalDataPlayer::Localization("English");
    // The builders are empty, so these names can be loaded without bringing objects along.
    for (const char* name : {"SplashScene", "Dictionary", "Onboarding", "SpeechLab", "SpeechLabChinese",
                             "newLearningPath", "LoadingScene"})
        engine::SceneManager::RegisterScene(name, [](engine::Scene) {});
    engine::SceneManager::LoadScene("SplashScene");
}

LoadingSceneManager* MakeLoadingManager() {
    auto* manager = engine::GameObject::Create("Loading")->AddComponent<LoadingSceneManager>();
    manager->canvasLoadingScene = engine::ObjectTemplate("LoadingCanvas", &BuildLoadingCanvas);
    return manager;
}

} // namespace backend_testing
