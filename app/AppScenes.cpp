#include "app/AppScenes.h"
#include "app/DevScenes.h"

#include "account/BoardingManager.h"
#include "account/FacebookManager.h"
#include "account/ParentVerify.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/scenes/SceneName.h"
#include "backend/startup/FoundationServices.h"
#include "backend/startup/SplashScreenForGame.h"
#include "backend/startup/StartupScenes.h"
#include "backend/startup/StoreReview.h"
#include "learning/ActivityManager.h"
#include "learning/DailyLessonDataManager.h"
#include "learning/video/VideoSubtitleManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneManager.h"

namespace vorlex {
namespace {

// A placeholder until the scene's screens land: it only takes the loading
// screen away once the scene is up.
class PlaceholderScene : public engine::MonoBehaviour {
protected:
    void Start() override {
        if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->Hide();
    }
};

void RegisterPlaceholder(SceneName scene) {
    const std::string name = engine::EnumName(scene);
    engine::SceneManager::RegisterScene(name, [name](engine::Scene) {
        engine::GameObject::Create(name)->AddComponent<PlaceholderScene>();
    });
}

// The start-up and the store review reach the account subsystem through the
// seams they offer.
void ConnectStartup() {
    SplashScreenForGame::socialLoginStart = &FacebookManager::InitFacebook;
    SplashScreenForGame::parentGate = [](bool immediate, std::function<void(bool)> callback) {
        ParentVerify::Show(immediate, std::move(callback));
    };
    SplashScreenForGame::preLoadData = &BoardingManager::PreLoadData;
    ConnectFoundationServices();
    StoreReview::parentGate = [](std::function<void(bool)> callback) { ParentVerify::Show(std::move(callback)); };
}

// The end of every game sends the words it taught as learning points; an
// activity starts once its video subtitles are in.
void ConnectLearning() {
    ActivityManager::saveLearnedData = [] { DailyLessonDataManager::Instance()->SaveLearnedData(); };
    ActivityManager::loadSubtitle = [](std::function<void()> then) {
        VideoSubtitleManager::Instance()->LoadSubtitle(std::move(then));
    };
}

} // namespace

void RegisterAppScenes() {
    ConnectStartup();
    ConnectLearning();
    engine::SceneManager::RegisterScene(StartupScenes::kInitScene, &StartupScenes::BuildInitScene);
    engine::SceneManager::RegisterScene(engine::EnumName(SceneName::SplashScene), &StartupScenes::BuildSplashScene);
    RegisterPlaceholder(SceneName::Onboarding);
    RegisterPlaceholder(SceneName::newLearningPath);
    RegisterDevScenes();
}

} // namespace vorlex
