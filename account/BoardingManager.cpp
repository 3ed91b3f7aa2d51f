#include "account/BoardingManager.h"

#include "backend/analytics/AnalyticsManager.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "learning/ActivityDataManager.h"
#include "foundation/sound/SoundManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Task.h"

namespace {

void OpenHome() {
    AnalyticsManager::Instance()->RegisterChild(LocalDataPlayer::ChildrenProfile()->firstname);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("ClickGo");
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance())
        loading->LoadScene(SceneName::newLearningPath);
    else
        engine::Debug::LogError("BoardingManager: no LoadingSceneManager to open the home scene");
}

// The child's learning-path data through the store of the learning path.
engine::Task<void> LoadLearningPath(BoardingManager::LoadCallback done) {
    const bool loaded = co_await ActivityDataManager::Instance()->Init(false, false);
    done(loaded);
}

} // namespace

bool BoardingManager::PreLoadData() {
    if (LocalDataPlayer::ParentToken().empty() || LocalDataPlayer::ChildToken().empty() ||
        LocalDataPlayer::UserData()->invitation_code.empty())
        return false;
    LoadCallback done = [](bool success) {
        if (success) OpenHome();
        else engine::Debug::LogWarning("BoardingManager: the learning-path data did not load");
    };
    if (loadLearningPath) loadLearningPath(std::move(done));
    else LoadLearningPath(std::move(done));
    return true;
}
