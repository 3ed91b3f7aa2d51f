#include "activities/cards/tapstory/TapStoryActivity.h"
#include "activities/frame/ActivityFrame.h"
#include "activities/cards/tapstory/TapStoryManager.h"

#include "learning/ActivityManager.h"
#include "learning/TrainerCtrl.h"
#include "learning/rewards/HomeButton.h"

#include "foundation/ui/UniversalPause.h"

#include "engine/core/Object.h"

void TapStoryActivity::Init(ActivityInfo activityInfo) {
    _activityInfo = std::move(activityInfo);
    const std::optional<GameData> game = ActivityFrame::GameToPlay();
    if (!game) return TapStory::TapStoryManager::Instance()->Initiate(std::nullopt);
    engine::Ref<TapStoryActivity> self(this);
    ActivityFrame::LoadSets<TapStory::TapStoryData>(this, *game, [self](std::vector<TapStory::TapStoryData> sets) {
        if (!self) return;
        TapStory::TapStoryManager* page = TapStory::TapStoryManager::Instance();
        if (!self->listening_)
            self->finished_ = page->OnGameFinish.Add([self] {
                if (self) self->OnGameFinish();
            });
        self->listening_ = true;
        page->Initiate(sets.front());
    });
}

void TapStoryActivity::OnGameFinish() {
    if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Hide();
    TrainerCtrl::Instance()->Result(TrainerCtrl::ResultType::Fantastic, [] {
        UniversalPause::Instance()->Hide();
        ActivityManager::Instance()->NextActivity(false);
    });
}

void TapStoryActivity::OnDestroy() {
    if (listening_ && TapStory::TapStoryManager::IsLive())
        TapStory::TapStoryManager::Instance()->OnGameFinish.Remove(finished_);
    LessonActivity::OnDestroy();
}
