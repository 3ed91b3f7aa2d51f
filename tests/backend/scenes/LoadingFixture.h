#pragma once
#include "backend/scenes/GraphicLoading.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/scenes/Progress.h"
#include "backend/storage/LocalDataPlayer.h"
#include "tests/backend/BackendFixture.h"
#include "tests/support/LogCapture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include <filesystem>
#include <string>
#include <vector>

namespace backend_testing {

// The loading canvas: title, icon, tinted background and a filled progress bar.
engine::GameObject* BuildLoadingCanvas();

// The data folder's bundles (none, the build settings pointed at them) and English titles, and the
// registered scenes with "SplashScene" loaded.
void PrepareLoadingScenes(const std::filesystem::path& data);

// The loading manager, building its canvas with BuildLoadingCanvas.
LoadingSceneManager* MakeLoadingManager();

// The scene switch of a running app: a few registered scenes (the first,
// "SplashScene", loaded), an English table of titles, an empty bundle host,
// and the loading manager with a canvas of title, icon, tinted background and
// progress bar (no animator, so hiding is immediate). Base is the fixture it
// builds on (BackendFixture or one derived from it).
template <typename Base = BackendFixture>
class LoadingFixture : public Base {
protected:
    LoadingFixture() {
        PrepareLoadingScenes(this->dataPath());
        this->Step();
        manager = MakeLoadingManager();
    }

    LoadingScreen::GraphicLoading& Canvas() const { return *manager->graphicLoading; }
    float Bar() const { return Canvas().progressBar->img->fillAmount(); }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

    testing_support::LogCapture log;
    LoadingSceneManager* manager = nullptr;
};

} // namespace backend_testing
