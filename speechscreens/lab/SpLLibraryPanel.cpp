/*
 * Fetches the tag list when the panel opens and hands the tags not marked hidden to the grid.
 * Show() asks on every opening until an answer parses; from then on isInit keeps the loaded list.
 * While an answer is on its way, requesting_ stops a second opening from sending another request.
 */
#include "speechscreens/lab/SpLLibraryPanel.h"

#include "backend/net/VorlexNetworkManager.h"

#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"

#include <algorithm>

namespace SpeechLabAddOn {

void SpLLibraryPanel::Show() {
    UIPanelBehaviour::Show();
    InitSpeechLabTag();
}

void SpLLibraryPanel::InitSpeechLabTag() {
    if (isInit || requesting_) return;
    requesting_ = true;
    VorlexNetworkManager::Instance()->GetSpeechLabTagData(
        engine::BindTo(this,
                       [this](std::string answer) {
                           requesting_ = false;
                           auto tags = engine::JsonUtility::FromJson<std::vector<SpeechLab_Tag>>(answer);
                           if (!tags) {
                               engine::Debug::LogError("SpLLibraryPanel: " + tags.error());
                               return;
                           }
                           // Set only after a good parse, so a malformed answer leaves the next
                           // opening free to ask again. An empty list counts as loaded.
                           isInit = true;
                           tagDataList->clear();
                           std::copy_if(tags->begin(), tags->end(), std::back_inserter(*tagDataList),
                                        [](const SpeechLab_Tag& tag) { return !tag.is_hide; });
                           if (gridController) gridController->Initialize(tagDataList);
                       }),
        // The next opening asks again.
        engine::BindTo(this, [this](std::string) { requesting_ = false; }));
}

} // namespace SpeechLabAddOn
