/*
 * Wraps the word-card game as an activity: Prepare starts the game component and its
 * OnEventCompleted leads to Finish here. Apart from that, PlayAnswer reads the reply just to set
 * countRound.
 */
#include "activities/dictionary/DictionaryGamifyActivityManager.h"

#include "activities/frame/ActivityFrame.h"

#include "learning/ActivityDataManager.h"

#include "backend/scenes/LoadingPanel.h"
#include "backend/storage/DownloadFuntion.h"

#include "engine/json/JsonUtility.h"

#include <vector>

std::optional<std::string> DictionaryGamifyActivityManager::CheckContent(const std::string& reply,
                                                                         const GameData& game) const {
    // With no game component there is nothing to judge the reply, so no fault is told.
    if (!dicGamifyManager) return std::nullopt;
    return dicGamifyManager->CheckContent(reply, game);
}

void DictionaryGamifyActivityManager::Prepare() {
    if (AsksContent())
        if (LoadingPanel* panel = LoadingPanel::Instance()) panel->Show(false, LoadingPanel::Mode::Normal);
    if (!dicGamifyManager) return;
    // Added before Init so that the end cannot be missed, and once only, so that a repeated
    // Prepare does not finish twice.
    if (!listening_) dicGamifyManager->OnEventCompleted.Add(this, [this] { Finish(); });
    listening_ = true;
    dicGamifyManager->Init(*_activityInfo);
}

bool DictionaryGamifyActivityManager::AsksContent() const { return !ActivityDataManager::Instance()->isDebugMode; }

// The count only: an answer without sub_id_list, or one that does not read as sets, leaves it.
void DictionaryGamifyActivityManager::PlayAnswer(const std::string& reply) {
    const std::vector<std::string>& ids = Game().sub_id_list;
    if (ids.empty()) return;
    const auto sets = engine::JsonUtility::FromJson<std::vector<DicGamify::DicGamify_JsonData>>(reply);
    if (!sets) return;
    // Reset so that a second answer replaces the count: selected sets of 4 and 6 cards give 10
    // each time.
    countRound = 0;
    for (const DicGamify::DicGamify_JsonData& set : ActivityFrame::SelectSets(*sets, ids))
        countRound += static_cast<std::int32_t>(set.cards.size());
}

void DictionaryGamifyActivityManager::OnEnd() { DownloadFuntion::Instance()->RemoveAssetAll(); }
