#include "account/BoardingManager.h"

#include "backend/analytics/AnalyticsManager.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/sound/SoundManager.h"

#include "engine/core/Debug.h"

namespace {

void OpenHome() {
    AnalyticsManager::Instance()->RegisterChild(LocalDataPlayer::ChildrenProfile()->firstname);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("ClickGo");
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance())
        loading->LoadScene(SceneName::newLearningPath);
    else
        engine::Debug::LogError("BoardingManager: no LoadingSceneManager to open the home scene");
}

} // namespace

bool BoardingManager::PreLoadData() {
    if (LocalDataPlayer::ParentToken().empty() || LocalDataPlayer::ChildToken().empty() ||
        LocalDataPlayer::UserData()->invitation_code.empty())
        return false;
    if (!loadLearningPath) {
        engine::Debug::LogError("BoardingManager: no learning-path loader in this build");
        return true;
    }
    loadLearningPath([](bool success) {
        if (success) OpenHome();
        else engine::Debug::LogWarning("BoardingManager: the learning-path data did not load");
    });
    return true;
}
