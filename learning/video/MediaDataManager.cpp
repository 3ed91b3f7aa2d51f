/*
 * Fetches the media categories once through the network manager, keeps them in a shared list and
 * hands out the selected one.
 */
#include "learning/video/MediaDataManager.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/json/JsonUtility.h"

#include <string>

void MediaDataManager::LoadData(std::function<void()> callback) {
    if (!medieCollections.empty()) {
        QuorSafetyAction::SafeInvoke(callback);
        return;
    }
    if (LoadingPanel* panel = LoadingPanel::Instance()) panel->Show(false, LoadingPanel::Mode::Normal);
    VorlexNetworkManager::Instance()->GetGameCategory("MEDIA", [callback = std::move(callback)](std::string reply) {
        if (LoadingPanel* panel = LoadingPanel::Instance()) panel->Hide();
        // A reply that cannot be parsed leaves the list empty but still calls back, so GetData
        // then gives none and the next LoadData asks the server again.
        if (auto categories = engine::JsonUtility::FromJson<std::vector<CategoryInfo>>(reply))
            Instance()->medieCollections = std::move(*categories);
        QuorSafetyAction::SafeInvoke(callback);
    });
}

std::optional<CategoryInfo> MediaDataManager::GetData() {
    // The match is written to SelectIndex and stays selected afterwards; without a match the
    // earlier choice stands.
    if (LocalDataPlayer::ChangeMode())
        for (std::size_t i = 0; i < medieCollections.size(); ++i)
            if (medieCollections[i].category == kSchoolCategory) {
                SelectIndex = static_cast<std::int32_t>(i);
                break;
            }
    // An empty list fails here even with the default index 0.
    if (SelectIndex < 0 || SelectIndex >= static_cast<std::int32_t>(medieCollections.size())) return std::nullopt;
    return medieCollections[static_cast<std::size_t>(SelectIndex)];
}
