/*
 * Builds the tutorial popup as a template and plays one video in it. Create makes a hidden copy,
 * Show picks the address, attaches the event handler, opens the media and reveals the object, and
 * Hide tears it down and tells the caller. Player events move the fade cover away at the first
 * frame or open an error dialog.
 */
#include "learning/entry/TutorialVideoPopup.h"

#include "backend/localization/LocalizationService.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/startup/GameConfig.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/ui/UiBuild.h"
#include "foundation/ui/VorlexDialog.h"
#include "foundation/utility/QuorEngineEventExtensions.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RawImage.h"

#include <utility>

namespace {

// The player on the root, the video surface under the fade cover and the close button on top.
engine::GameObject* BuildTutorialVideoPopup() {
    engine::RectTransform* root = QuorUI::MakeRect("TutorialVideoPopup", nullptr, {1366, 768});
    // The root starts inactive, and it is Show that activates it once there is something to play.
    root->gameObject()->SetActive(false);
    auto* popup = root->gameObject()->AddComponent<TutorialVideoPopup>();
    popup->mediaPlayer = root->gameObject()->AddComponent<engine::MediaPlayer>();
    // Creation order sets the stacking: later siblings are drawn over earlier ones, so the cover
    // hides the video and the close button stays visible and reachable.
    engine::RawImage* surface = QuorUI::MakeWith<engine::RawImage>("Display", root, {1366, 768});
    popup->display = surface->gameObject()->AddComponent<VideoDisplay>();
    popup->fadeImg = QuorUI::MakeWith<engine::Image>("Fade", root, {1366, 768});
    popup->closeBtn = QuorUI::MakeWith<engine::Button>("Close", root, {100, 100});
    return root->gameObject();
}

} // namespace

engine::ObjectTemplate TutorialVideoPopup::Template() {
    return engine::ObjectTemplate::FindOrRegister(kTemplate, BuildTutorialVideoPopup);
}

TutorialVideoPopup* TutorialVideoPopup::Create(engine::Transform* parent) {
    engine::GameObject* object = engine::Object::Instantiate(Template(), parent);
    return object->GetComponent<TutorialVideoPopup>();
}

void TutorialVideoPopup::Start() {
    if (closeBtn) closeBtn->onClick().AddListener([this] { Hide(); });
    // A click on the video surface itself toggles between pause and play.
    if (display)
        QuorEngineEventExtensions::EventTrigger(display.get(), engine::EventTriggerType::PointerClick,
                                                [this](engine::BaseEventData&) { OnClickToggleVideoPlay(); });
}

void TutorialVideoPopup::OnClickToggleVideoPlay() {
    if (!mediaPlayer) return;
    // A player that is neither playing nor paused is left alone, so a click does not start media
    // in another state.
    if (mediaPlayer->IsPlaying())
        mediaPlayer->Pause();
    else if (mediaPlayer->IsPaused())
        mediaPlayer->Play();
}

std::string TutorialVideoPopup::GetVideoURL() {
    const GameConfigData& config = GameConfig::Instance()->Config();
    if (config.tutorial_video_localize) {
        const auto& byLanguage = *config.tutorial_video_localize;
        // An empty address counts as missing. If the current language has an empty entry and
        // English has one filled in, the English one is returned; if both are empty or absent, the
        // single address below is used.
        for (const std::string& language : {Localization::LocalizationService::Localization(), std::string("English")}) {
            const auto found = byLanguage.find(language);
            if (found != byLanguage.end() && !found->second.empty()) return found->second;
        }
    }
    return config.tutorial_video_url;
}

void TutorialVideoPopup::Show() {
    const std::string url = GetVideoURL();
    // GetVideoURL can return an empty string, and leaving here keeps the popup hidden.
    if (url.empty() || !mediaPlayer) return;
    if (display) display->CurrentMediaPlayer(mediaPlayer.get());
    engine::MediaPlayerEvents& events = mediaPlayer->Events();
    // Earlier handlers are removed first, so calling Show twice does not handle each event twice.
    events.RemoveAll();
    events.Add([this](engine::MediaPlayer* player, engine::MediaPlayerEvent::EventType event,
                      engine::MediaPlayerEvent::ErrorCode error) { OnMediaPlayerEvent(player, event, error); });
    mediaPlayer->OpenMedia(url, true);
    mediaPlayer->Loop(false);
    mediaPlayer->Play();
    // Activation is the last step, so every early exit above leaves the object inactive.
    gameObject()->SetActive(true);
}

void TutorialVideoPopup::OnMediaPlayerEvent(engine::MediaPlayer* player, engine::MediaPlayerEvent::EventType event,
                                            engine::MediaPlayerEvent::ErrorCode error) {
    engine::Debug::Log(player->gameObject()->name() + " : Event: " + engine::EnumName(event));
    if (event == engine::MediaPlayerEvent::EventType::FirstFrameReady) {
        // As first sibling the cover is drawn beneath the video surface, which reveals the picture
        // without destroying or disabling the cover.
        if (fadeImg) fadeImg->transform()->SetAsFirstSibling();
    } else if (event == engine::MediaPlayerEvent::EventType::Error) {
        // Confirming the error dialog leaves for the learning path scene; the popup is not hidden
        // here, so OnCloseTutorial is not called from this branch.
        VorlexDialog::Show(VorlexDialog::Type::Fail, MediaErrorName(error), VorlexDialog::ButtonType::SubmitOnly,
                           [] {
                               if (auto* loading = LoadingSceneManager::Instance())
                                   loading->LoadScene(SceneName::newLearningPath);
                           },
                           nullptr);
    }
}

void TutorialVideoPopup::Hide() {
    engine::Object::Destroy(gameObject());
    if (mediaPlayer) {
        mediaPlayer->Stop();
        mediaPlayer->CloseMedia();
    }
    // The callback is emptied before it runs, so a second Hide cannot call it again.
    QuorSafetyAction::SafeInvoke(std::exchange(OnCloseTutorial, nullptr));
}
