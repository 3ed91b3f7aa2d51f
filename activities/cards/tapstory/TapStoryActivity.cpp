#include "activities/cards/tapstory/TapStoryActivity.h"
#include "activities/frame/ActivityFrame.h"
#include "activities/cards/tapstory/TapStoryManager.h"

#include "learning/ActivityManager.h"
#include "learning/TrainerCtrl.h"
#include "learning/rewards/HomeButton.h"

#include "foundation/ui/UniversalPause.h"

#include "engine/core/OwnerBound.h"
#include "engine/core/Object.h"

void TapStoryActivity::Init(ActivityInfo activityInfo) {
    _activityInfo = std::move(activityInfo);
    const std::optional<GameData> game = ActivityFrame::GameToPlay();
    if (!game) return TapStory::TapStoryManager::Instance()->Initiate(std::nullopt);
    ActivityFrame::LoadSets<TapStory::TapStoryData>(
        this, *game, engine::BindTo(this, [this](std::vector<TapStory::TapStoryData> sets) {
            TapStory::TapStoryManager* page = TapStory::TapStoryManager::Instance();
            if (!listening_) page->OnGameFinish.Add(this, [this] { OnGameFinish(); });
            listening_ = true;
            page->Initiate(sets.front());
        }));
}

void TapStoryActivity::OnGameFinish() {
    if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Hide();
    TrainerCtrl::Instance()->Result(TrainerCtrl::ResultType::Fantastic, [] {
        UniversalPause::Instance()->Hide();
        ActivityManager::Instance()->NextActivity(false);
    });
}

void TapStoryActivity::OnDestroy() { LessonActivity::OnDestroy(); }
