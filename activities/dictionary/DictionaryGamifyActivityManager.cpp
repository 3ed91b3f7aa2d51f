#include "activities/dictionary/DictionaryGamifyActivityManager.h"

#include "activities/frame/ActivityFrame.h"

#include "learning/ActivityDataManager.h"
#include "learning/ActivityManager.h"
#include "learning/TrainerCtrl.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/storage/DownloadFuntion.h"

#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"

void DictionaryGamifyActivityManager::Init(ActivityInfo activityInfo) {
    _activityInfo = activityInfo;
    if (!ActivityDataManager::Instance()->isDebugMode) Fetch();
    if (!dicGamifyManager) return;
    if (!listening_) dicGamifyManager->OnEventCompleted.Add(this, [this] { End(); });
    listening_ = true;
    dicGamifyManager->Init(std::move(activityInfo));
}

void DictionaryGamifyActivityManager::Fetch() {
    if (LoadingPanel* panel = LoadingPanel::Instance()) panel->Show(false, LoadingPanel::Mode::Normal);
    const std::optional<GameData> game = ActivityFrame::GameToPlay();
    // A blank type or id is told by the game component, which checks them too: one dialog.
    if (!game || game->game_type.empty() || game->game_id.empty()) return;
    VorlexNetworkManager::Instance()->GetGameDataById(
        game->game_type, game->game_id, engine::BindTo(this, [this, ids = game->sub_id_list](std::string reply) {
            if (ids.empty()) return;
            const auto sets = engine::JsonUtility::FromJson<std::vector<DicGamify::DicGamify_JsonData>>(reply);
            if (!sets) return;
            countRound = 0;
            for (const DicGamify::DicGamify_JsonData& set : ActivityFrame::SelectSets(*sets, ids))
                countRound += static_cast<std::int32_t>(set.cards.size());
        }));
}

void DictionaryGamifyActivityManager::End() {
    const auto next = engine::BindTo(this, [] {
        DownloadFuntion::Instance()->RemoveAssetAll();
        if (auto* manager = engine::Object::FindObjectOfType<ActivityManager>()) manager->NextActivity(false);
    });
    TrainerCtrl::Instance()->Result(TrainerCtrl::ResultType::Awesome, next);
}
