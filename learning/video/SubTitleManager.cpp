/*
 * Shows the cues of the lesson's clips and applies the stored subtitle setting: off, English or
 * the interface language. AssignSubtitleVideo binds the cue listener to a player of the shared
 * playlist and loads the clip's subtitle file into it; the player's cues then come back through
 * SubControlTxt to StartSubTitle, and EndSub clears them. Changing the setting updates the panel,
 * button and language, loads the subtitle list for that language and reloads the track of the
 * current clip. The playlist is looked up on first use, in Init.
 */
#include "learning/video/SubTitleManager.h"

#include "foundation/ui/UiSound.h"
#include "learning/video/SubTitleHandleText.h"
#include "learning/video/SubtitleTextExtension.h"
#include "learning/video/VideoSubtitleManager.h"

#include "backend/localization/LocalizationService.h"
#include "backend/startup/VidplayContoller.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/app/Application.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/files/Files.h"
#include "engine/media/FileUrl.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"

#include <filesystem>
#include <functional>

namespace {

// Remote subtitle files are kept here so the player reads them from disk.
std::filesystem::path SubtitleCacheFile(const std::string& url) {
    // Hashing gives a short file name whatever characters the address holds. std::hash promises
    // equal results only within one run, which is enough here because each download writes its
    // file anew before the player opens it.
    return std::filesystem::path(engine::Application::persistentDataPath()) / "SubtitleCache" /
           (std::to_string(std::hash<std::string>{}(url)) + ".srt");
}

} // namespace

SubTitleStage SubTitleManager::Stage() {
    return static_cast<SubTitleStage>(engine::PlayerPrefs::GetInt(kStageKey, 0));
}

void SubTitleManager::Stage(SubTitleStage stage) {
    engine::PlayerPrefs::SetInt(kStageKey, static_cast<std::int32_t>(stage));
    engine::PlayerPrefs::Save();
}

void SubTitleManager::Awake() {
    // The first manager keeps the instance, and OnDestroy clears it only if it is its own, so a
    // duplicate going away does not unset the one in use.
    if (!instance) instance = this;
    if (menu)
        menu->Setup(Stage(), engine::BindTo(this, [this](std::int32_t stage) {
                        OnValueChanged(static_cast<SubTitleStage>(stage));
                    }));
    if (subtitleButton)
        subtitleButton->onClick().AddListener(this, [this] {
            if (menu) menu->Show();
        });
    if (groupBtn) groupBtn->SetActive(false);
    if (subtitleButton) subtitleButton->gameObject()->SetActive(true);
    // Must come before ButtonLook below, which reads the stored stage again.
    if (LocalDataPlayer::ActiveWexa() || LocalDataPlayer::ChangeMode()) Stage(SubTitleStage::Other);
    if (btnOn) btnOn->onClick().AddListener(this, [this] { SubtitleOn(); });
    if (btnOff) btnOff->onClick().AddListener(this, [this] { SubtitleOff(); });
    ButtonLook(Stage());
}

void SubTitleManager::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

// Runs once, from the first cue or the first clip assignment. The flag is set before the lookup,
// so the player binding and the text setup are not repeated by later calls.
void SubTitleManager::Init() {
    if (isInit) return;
    isInit = true;
    if (auto* controller = VidplayContoller::Instance()) {
        playlist = controller->PlaylistMediaPlayer();
        if (playlist && subControlTxt) subControlTxt->ChangeMediaPlayer(playlist->CurrentPlayer());
    }
    if (subTxt) {
        subTxt->raycastTarget(false);
        // The scene may already have put the handler on the line; a second one is not added.
        if (!subTxt->gameObject()->GetComponent<SubTitleHandleText>())
            UILocalizationExtension::AddSubTitleProcessText(subTxt.get());
    }
}

void SubTitleManager::StartSubTitle(const std::string& subKey_String,
                                    std::function<void(std::string)> callbacksubTranslate, float) {
    Init();
    if (!subKey_String.empty()) {
        // With subtitles off the text is still set behind the hidden panel, so switching them on
        // shows the current line without waiting for the next cue.
        ShowPanel(Stage() != SubTitleStage::None);
        if (subTxt) {
            subTxt->alignment(textAlignment);
            subTxt->text(subKey_String);
        }
    }
    // Called for an empty key too, and with the key itself as the text.
    QuorSafetyAction::SafeInvoke(callbacksubTranslate, subKey_String);
}

void SubTitleManager::EndSub() {
    if (playlist)
        if (engine::MediaPlayer* current = playlist->CurrentPlayer()) current->DisableSubtitles();
    if (subTxt) subTxt->text("");
    ShowPanel(false);
}

void SubTitleManager::HideSubtitleButton() {
    if (subtitleButton) subtitleButton->gameObject()->SetActive(false);
}

// Prepares the clip about to play, so it binds the playlist's next player rather than the current
// one. The path is stored first because the overload without arguments reloads it after a language
// change. The callback does not wait for a remote subtitle file.
void SubTitleManager::AssignSubtitleVideo(const std::string& video_path, std::function<void()> callback) {
    _videoPath = video_path;
    Init();
    if (playlist) {
        engine::MediaPlayer* next = playlist->NextPlayer();
        if (subControlTxt) subControlTxt->ChangeMediaPlayer(next);
        LoadTrack(next, video_path);
    }
    QuorSafetyAction::SafeInvoke(callback);
}

// Reloads the stored clip's track on the player that is showing it now, used once the subtitle
// list of a newly applied language is there.
void SubTitleManager::AssignSubtitleVideo() {
    if (!playlist) return;
    engine::MediaPlayer* current = playlist->CurrentPlayer();
    if (subControlTxt) subControlTxt->ChangeMediaPlayer(current);
    LoadTrack(current, _videoPath);
}

void SubTitleManager::LoadTrack(engine::MediaPlayer* player, const std::string& videoPath) {
    // Counted up before any return, so even an assignment without a player or file makes a running
    // download stale. If download 4 is pending and the language changes, trackNumber becomes 5 and
    // answer 4 is ignored.
    const std::uint64_t number = ++trackNumber;
    if (!player) return;
    const std::string file = VideoSubtitleManager::Instance()->GetSubtitleFileByLink(videoPath);
    if (file.empty()) {
        player->DisableSubtitles();
        return;
    }
    if (engine::LocalPathFromUrl(file)) {
        player->EnableSubtitles(file);
        return;
    }
    // A remote file is fetched first; a later assignment makes the answer stale.
    player->DisableSubtitles();
    auto request = engine::WebRequest::Get(file);
    request->timeout(20);
    engine::Ref<engine::MediaPlayer> target = player;
    request->SendWebRequest()->completed.Add(this, [this, target, request, file, number](engine::AsyncOperation&) {
        // The player is an object of its own, which may be gone before the subtitles.
        if (!target || number != trackNumber) return;
        if (request->result() != engine::WebRequest::Result::Success) {
            engine::Debug::LogWarning("SubTitleManager: cannot load subtitles " + file + ": " + request->error());
            return;
        }
        const std::filesystem::path local = SubtitleCacheFile(file);
        engine::Files::CreateFolder(local.parent_path());
        if (engine::Files::WriteText(local, request->downloadHandler()->text()))
            target->EnableSubtitles(local.string());
    });
}

void SubTitleManager::OnValueChanged(SubTitleStage stage) {
    // Choosing the setting already in force only plays a sound; nothing is stored or loaded again.
    if (stage == Stage()) {
        QuorUI::PlayNamedSound("Wrong");
        return;
    }
    QuorUI::PlayNamedSound("SFX_ClickSelect");
    ApplyStage(stage);
}

void SubTitleManager::SetupSubtitle() {
    const SubTitleStage stage = Stage();
    if (btnOff) btnOff->gameObject()->SetActive(stage != SubTitleStage::None);
    if (btnOn) btnOn->gameObject()->SetActive(stage == SubTitleStage::None);
    SetupSubtitle(stage);
}

// Reapplies the stored setting; a stage that differs from it is ignored, as changes go through
// OnValueChanged.
void SubTitleManager::SetupSubtitle(SubTitleStage stage) {
    if (stage == Stage()) ApplyStage(stage);
}

void SubTitleManager::ApplyStage(SubTitleStage stage) {
    // Stored first because StartSubTitle reads the stored stage to decide whether a new cue opens
    // the panel.
    Stage(stage);
    ShowPanel(stage != SubTitleStage::None);
    ButtonLook(stage);
    // Off needs no language or file: the language and the loaded track stay as they were and the
    // panel hides the line.
    if (stage == SubTitleStage::None) return;
    SubTitleLanguage(stage == SubTitleStage::Eng ? std::string("English")
                                                 : Localization::LocalizationService::Localization());
    VideoSubtitleManager* videos = VideoSubtitleManager::Instance();
    // The language is set before the load is started, and the current clip's track is assigned
    // again from the load's callback.
    videos->languageSelect = subTitleLanguage;
    videos->LoadSubtitle(engine::BindTo(this, [this] { AssignSubtitleVideo(); }));
}

void SubTitleManager::ShowPanel(bool show) {
    if (objSubTitlePanel) objSubTitlePanel->SetActive(show);
}

void SubTitleManager::ButtonLook(SubTitleStage stage) {
    if (!subtitleButton) return;
    // buttonState holds two pairs of normal and pressed sprites: 0 and 1 while subtitles show, 2
    // and 3 while they are off. For None, first is 2, so the button shows sprite 2 and, when
    // pressed, sprite 3.
    const std::size_t first = stage == SubTitleStage::None ? 2 : 0;
    if (engine::Image* image = subtitleButton->image()) image->sprite(buttonState[first]);
    engine::SpriteState look;
    look.selectedSprite = buttonState[first];
    look.pressedSprite = buttonState[first + 1];
    subtitleButton->spriteState(look);
}

void SubTitleManager::SubTitleLanguage(const std::string& value) {
    // Stored before the event, since SubTitleHandleText reads the language back from here while it
    // is being notified.
    subTitleLanguage = value;
    OnSubTitleChange.Invoke();
}

std::shared_ptr<engine::Font> SubTitleManager::GetFontByType(Localization::FontType type) {
    Localization::LocalizationService* service = Localization::LocalizationService::Existing();
    if (!service || !service->isAvalible()) return nullptr;
    if (!mFontData) {
        const auto& bundle = service->BundleFont();
        if (!bundle) return nullptr;
        // Prefers the bundle's entry for the subtitle language, then the English one. A miss
        // returns null and is not remembered, so a later call searches again.
        const std::string name = bundle->Contains(subTitleLanguage) ? subTitleLanguage
                                 : bundle->Contains("English")     ? std::string("English")
                                                                   : std::string();
        if (name.empty()) return nullptr;
        mFontData = bundle->LoadAsset<Localization::KMFontData>(name);
        if (!mFontData) return nullptr;
    }
    return mFontData->ByType(type);
}
