#pragma once
#include "backend/scenes/GraphicLoading.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/scenes/Progress.h"
#include "backend/storage/LocalDataPlayer.h"
#include "tests/backend/BackendFixture.h"
#include "tests/support/LogCapture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/files/Files.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <vector>

namespace backend_testing {

// The loading canvas: title, icon, tinted background and a filled progress bar.
inline engine::GameObject* BuildLoadingCanvas() {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("LoadingCanvas");
    auto child = [root](const char* name) -> engine::GameObject* {
        engine::GameObject* obj = engine::GameObject::CreateWith<engine::RectTransform>(name);
        obj->transform()->SetParent(root->transform());
        return obj;
    };
    auto* graphic = root->AddComponent<LoadingScreen::GraphicLoading>();
    graphic->displayText = child("Title")->AddComponent<engine::Text>();
    graphic->displayIcon = child("Icon")->AddComponent<engine::RawImage>();
    graphic->mainBackground = child("Background")->AddComponent<engine::Image>();
    engine::GameObject* bar = child("Bar");
    bar->AddComponent<engine::Image>();
    graphic->progressBar = bar->AddComponent<LoadingScreen::Progress>();
    graphic->setColor = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
    return root;
}

// The scene switch of a running app: a few registered scenes (the first,
// "SplashScene", loaded), an English table of titles, an empty bundle host,
// and the loading manager with a canvas of title, icon, tinted background and
// progress bar (no animator, so hiding is immediate). Base is the fixture it
// builds on (BackendFixture or one derived from it).
template <typename Base = BackendFixture>
class LoadingFixture : public Base {
protected:
    LoadingFixture() {
        const std::filesystem::path data = this->dataPath();
        engine::Files::CreateFolder(data / "bundles");
        engine::Files::WriteText(data / "bundles" / "bundles.json", R"({"bundles": []})");
        this->Setting("bundle_default_uri", "file://" + (data / "bundles").string() + "/");
        engine::Files::CreateFolder(data / "Localization");
        engine::Files::WriteText(data / "Localization" / "English.csv",
                                 "key,en\r\nDictionary,Word book\r\nPLAYGROUND,Playground\r\nHOME_CELL,Home cell\r\n");
        LocalDataPlayer::Localization("English");
        for (const char* name : {"SplashScene", "Dictionary", "Onboarding", "SpeechLab", "SpeechLabChinese",
                                 "newLearningPath", "LoadingScene"})
            engine::SceneManager::RegisterScene(name, [](engine::Scene) {});
        engine::SceneManager::LoadScene("SplashScene");
        this->Step();
        manager = engine::GameObject::Create("Loading")->AddComponent<LoadingSceneManager>();
        manager->canvasLoadingScene = engine::ObjectTemplate("LoadingCanvas", &BuildLoadingCanvas);
    }

    LoadingScreen::GraphicLoading& Canvas() const { return *manager->graphicLoading; }
    float Bar() const { return Canvas().progressBar->img->fillAmount(); }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

    testing_support::LogCapture log;
    LoadingSceneManager* manager = nullptr;
};

} // namespace backend_testing
