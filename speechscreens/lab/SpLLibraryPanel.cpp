#include "speechscreens/lab/SpLLibraryPanel.h"

#include "backend/net/VorlexNetworkManager.h"

#include "engine/core/Debug.h"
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
    engine::Ref<SpLLibraryPanel> self(this);
    VorlexNetworkManager::Instance()->GetSpeechLabTagData(
        [self](std::string answer) {
            if (!self) return;
            self->requesting_ = false;
            auto tags = engine::JsonUtility::FromJson<std::vector<SpeechLab_Tag>>(answer);
            if (!tags) {
                engine::Debug::LogError("SpLLibraryPanel: " + tags.error());
                return;
            }
            self->isInit = true;
            self->tagDataList->clear();
            std::copy_if(tags->begin(), tags->end(), std::back_inserter(*self->tagDataList),
                         [](const SpeechLab_Tag& tag) { return !tag.is_hide; });
            if (self->gridController) self->gridController->Initialize(self->tagDataList);
        },
        [self](std::string) {
            // The next opening asks again.
            if (self) self->requesting_ = false;
        });
}

} // namespace SpeechLabAddOn
