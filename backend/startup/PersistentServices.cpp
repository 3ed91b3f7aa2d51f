/*
 * Fills in whichever run-long services are absent. Ensure takes the types one by one, asks Present
 * for an existing component and builds the service only when there is none, so a repeated call
 * leaves found services untouched. Plain services get a new named object through Create, while the
 * overlay and waiting covers come from templates through Instantiate.
 */
#include "backend/startup/PersistentServices.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/notifications/NotificationHandler.h"
#include "backend/notifications/ProcessDeepLinkMngr.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/scenes/LoadingTemplates.h"
#include "backend/scenes/LoadingVideoPanel.h"
#include "backend/startup/VidplayContoller.h"
#include "foundation/sound/SFXTable.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/DialogTemplate.h"
#include "foundation/ui/OverlayCanvas.h"
#include "foundation/ui/OverlayTemplate.h"
#include "foundation/ui/VorlexDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/media/components/PlaylistMediaPlayer.h"

namespace PersistentServices {

namespace {

// A live one, or one made earlier in this build (its wake-up is still to come).
template <typename T>
bool Present() {
    // The search goes by component type, so an object with another name still counts.
    return engine::Object::FindObjectOfType<T>(true) != nullptr;
}

template <typename T>
T* Create(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<T>();
}

void Instantiate(engine::ObjectTemplate objectTemplate) { engine::Object::Instantiate(objectTemplate); }

} // namespace

void Ensure() {
    if (!Present<VorlexNetworkManager>()) Create<VorlexNetworkManager>("VorlexNetworkManager");
    // The canvas is set only on a manager made here; one already present keeps its own.
    if (!Present<LoadingSceneManager>())
        Create<LoadingSceneManager>("LoadingSceneManager")->canvasLoadingScene = LoadingTemplates::LoadingCanvas();
    if (!Present<SoundManager>()) Create<SoundManager>("SoundManager")->sFXData = QuorSound::LoadSFXTable(kSoundTable);
    if (!Present<VorlexDialog>()) {
        // The facade is not kept by itself: its object is.
        auto* dialog = Create<VorlexDialog>("VorlexDialog");
        dialog->dialogObj = VorlexService::RegisterDialogTemplate();
        engine::Object::DontDestroyOnLoad(dialog->gameObject());
    }
    // The template must carry an OverlayCanvas itself, or the next call would find none and add
    // another copy. The same holds for the two panels below.
    if (!Present<OverlayCanvas>()) Instantiate(QuorUI::RegisterOverlayCanvasTemplate());
    if (!Present<LoadingPanel>()) Instantiate(LoadingTemplates::LoadingPanel());
    if (!Present<LoadingVideoPanel>()) Instantiate(LoadingTemplates::LoadingVideoPanel());
    if (!Present<VidplayContoller>()) {
        // The player is added first, so it is already on the shared object when the controller is
        // attached.
        engine::GameObject* holder = engine::GameObject::Create("Vidplay");
        holder->AddComponent<engine::PlaylistMediaPlayer>();
        holder->AddComponent<VidplayContoller>();
    }
    if (!Present<NotificationHandler>()) Create<NotificationHandler>("NotificationHandler");
    if (!Present<ProcessDeepLinkMngr>()) {
        engine::Object::DontDestroyOnLoad(Create<ProcessDeepLinkMngr>("ProcessDeepLinkMngr")->gameObject());
    }
}

} // namespace PersistentServices
