#include "activities/cards/slidepuzzle/SlidePuzzleActivity.h"
#include "activities/cards/slidepuzzle/SlidePuzzleManager.h"

#include "activities/frame/ActivityFrame.h"

#include "learning/ActivityManager.h"
#include "learning/TrainerCtrl.h"
#include "learning/rewards/HomeButton.h"

#include "backend/net/ValidateData.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalPause.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"

namespace {

void HidePause() {
    if (UniversalPause* pause = UniversalPause::Instance()) pause->Hide();
}

} // namespace

void SlidePuzzleActivity::Init(ActivityInfo info) {
    activityInfo = std::move(info);
    const std::optional<GameData> game = ActivityFrame::GameToPlay();
    if (!game) return ActivityFrame::ShowFaultyContent("No game to play");
    engine::Debug::Log("ActivityInfo : " + game->game_type);
    engine::Debug::Log("listId : " + engine::JsonUtility::ToJson(game->sub_id_list));
    ActivityFrame::LoadSets<SlidePuzzle::SlidePuzzleData>(
        this, *game,
        engine::BindTo(this, [this](std::vector<SlidePuzzle::SlidePuzzleData> sets) { Play(sets.front()); }));
}

void SlidePuzzleActivity::Play(const SlidePuzzle::SlidePuzzleData& set) {
    // Without a picture, or without a board to cut it into, there is no puzzle to play.
    if (!set.card) return ActivityFrame::ShowFaultyContent("No card in content set " + set._id);
    if (set.size < 1) return ActivityFrame::ShowFaultyContent("No board size in content set " + set._id);
    ValidateData::Instance()->Link(
        set.GetURI(), engine::BindTo(this, [this, set] {
            SlidePuzzle::SlidePuzzleManager* manager = SlidePuzzle::SlidePuzzleManager::Instance();
            manager->Init(set);
            if (listening_) return;
            listening_ = true;
            manager->OnEventComplete.Add(this, [] {
                if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Hide();
                TrainerCtrl::Instance()->Result(TrainerCtrl::ResultType::Fantastic, [] {
                    HidePause();
                    if (auto* activities = engine::Object::FindObjectOfType<ActivityManager>())
                        activities->NextActivity(false);
                });
            });
            manager->OnEventExit.Add(this, [] {
                if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound("Select");
                HidePause();
                ValidateData::OpenHome();
            });
        }));
}
