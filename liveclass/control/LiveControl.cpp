/*
 * Leads the user from the lobby into a class and back. Start loads the account data before it
 * shows the lobby; JoinClass then swaps the lobby for the classroom, opens the waiting screen,
 * downloads the first resources and only after that asks LiveNetworking to connect. Joined either
 * sets up the room or shows a dialog that ends in LeaveRoom, which undoes what JoinClass changed.
 * The waiting screen's video comes from progress.streamingUrl, so that field is set before Active
 * is called.
 */
#include "liveclass/control/LiveControl.h"

#include "liveclass/control/LiveDataControl.h"
#include "liveclass/control/TextDisplay.h"
#include "liveclass/net/LiveNetworking.h"
#include "liveclass/resources/LiveResourceManagement.h"
#include "liveclass/room/LiveClassRoom.h"

#include "backend/analytics/AnalyticsManager.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/startup/GameConfig.h"
#include "backend/storage/PlayerDataManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/OverlayCanvas.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/VorlexDialog.h"

#include "engine/app/BuildSettings.h"
#include "engine/app/Screen.h"
#include "engine/bundles/ResourceAssets.h"
#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"
#include "engine/text/NumberFormat.h"

namespace LiveClass {

void LiveControl::ProgressBar::Active(bool isActive) {
    if (target) target->SetActive(isActive);
    if (!isActive) {
        if (media) media->CloseMedia();
        return;
    }
    // The first address that is not empty wins and stays in streamingUrl, so a later Active(true)
    // reuses it unless the field is set again.
    if (streamingUrl.empty()) {
        if (GameConfig* config = GameConfig::Instance()) streamingUrl = config->Config().waiting_video;
    }
    if (streamingUrl.empty()) streamingUrl = engine::BuildSettings::GetString("live_default_waiting_video");
    if (media && !streamingUrl.empty()) media->OpenMedia(streamingUrl, true);
}

void LiveControl::ProgressBar::SetTextDisplay(const std::string& start_time) {
    if (!messageTxt) return;
    auto* display = messageTxt->GetComponent<TextDisplay>();
    // The countdown component removes itself when the start has passed, so it is added again here
    // if it is missing.
    if (!display) display = messageTxt->gameObject()->AddComponent<TextDisplay>();
    display->Setup(start_time);
}

void LiveControl::ProgressBar::OnDownloadProgress(const std::string& msg, float proc) {
    if (messageTxt) messageTxt->text(msg);
    // The same fraction drives both displays: 0.25 is written as a percentage and fills a quarter
    // of the image.
    if (percentTxt) percentTxt->text(engine::ToString(proc, "P"));
    if (fillImg) fillImg->fillAmount(proc);
}

void LiveControl::Start() {
    PlayerDataManager::Instance()->unitInfoType = ActivityUnitInfoType::LIVE_CLASS;
    // The lobby stays hidden until Init calls back, by which time the parent data and the class
    // history have been handled.
    if (lobby) lobby->Hide();
    if (streamingMode) engine::Screen::orientation(engine::ScreenOrientation::Portrait);
    LiveDataControl* data = LiveDataControl::Instance();
    data->OnDownloadProgressEvent.Add(
        engine::BindTo(this, [this](std::string msg, float proc) { progress.OnDownloadProgress(msg, proc); }));
    data->Init(engine::BindTo(this, [this] {
        if (auto* loading = LoadingSceneManager::Instance()) loading->Hide();
        BackSetup();
        if (lobby) lobby->Show();
        AnalyticsManager::Instance()->TrackOpenLiveClass();
    }));
}

void LiveControl::OnEnable() {
    if (OverlayCanvas* overlay = OverlayCanvas::Instance())
        overlay->ScaleMode(engine::CanvasScaler::ScreenMatchMode::Expand);
}

void LiveControl::OnDisable() {
    // A fixed mode is set here; the one in use before OnEnable is not remembered.
    if (OverlayCanvas* overlay = OverlayCanvas::Instance())
        overlay->ScaleMode(engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
}

void LiveControl::BackSetup() {
    UniversalBack::Instance()->ShowButton([] {
        // Start set this to LIVE_CLASS; it is put back before the learning path scene loads.
        PlayerDataManager::Instance()->unitInfoType = ActivityUnitInfoType::PLAYGROUND;
        if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::newLearningPath);
    });
}

void LiveControl::JoinClass(const std::string& class_code) {
    LiveNetworking::Instance()->GetClassRoom(class_code, engine::BindTo(this, [this](std::string answer) {
                                                 auto room = engine::JsonUtility::FromJson<ClassRoom>(answer);
                                                 // An answer that cannot be read, or a room without a
                                                 // class code, ends the attempt here with the lobby
                                                 // still showing.
                                                 if (room && room->class_code) JoinClass(std::move(*room));
                                             }));
}

void LiveControl::JoinClass(ClassRoom dataClassRoom) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound("Click");
    engine::Screen::orientation(engine::ScreenOrientation::LandscapeLeft);
    if (lobby) lobby->Hide();
    if (classRoom) classRoom->Show();
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PauseAllMusic();
    // Set before Active, which reads it; an empty value makes Active look for its own default.
    progress.streamingUrl = dataClassRoom.waiting_video.value_or("");
    progress.Active(true);
    progress.SetTextDisplay(dataClassRoom.start_time.value_or(""));
    LiveResourceManagement* resources = LiveResourceManagement::Instance();
    // The resource manager gets the room first, because the list for time index 0 is requested
    // from it just below.
    resources->Init(dataClassRoom);
    // Copied into a string of its own, as the callback that uses it can run long after this method
    // has returned.
    const std::string classCode = dataClassRoom.class_code.value_or("");
    LiveDataControl::Instance()->LoadResourceList(
        resources->GetResourcesByTimeIndex(0), engine::BindTo(this, [this, classCode] {
            engine::Debug::Log("...Joining : " + classCode);
            LiveNetworking::Instance()->JoinClassroom(
                classCode, PlayerDataManager::Instance()->Name(),
                engine::BindTo(this, [this](bool connected) { Joined(connected); }));
        }));
}

void LiveControl::Joined(bool connected) {
    if (connected) {
        if (classRoom) classRoom->Setup();
        AnalyticsManager::Instance()->TrackJoinLiveClass();
        return;
    }
    engine::Debug::Log("Not Connect");
    VorlexDialog::Show(VorlexDialog::Type::System, "Can not connect this class", VorlexDialog::ButtonType::SubmitOnly,
                       engine::BindTo(this, [this] { LeaveRoom(); }), nullptr);
}

// Serves both a normal exit and a failed connection, so it can run when classRoom was shown but
// never set up.
void LiveControl::LeaveRoom() {
    BackSetup();
    if (lobby) lobby->Show();
    if (streamingMode) engine::Screen::orientation(engine::ScreenOrientation::Portrait);
    if (classRoom) classRoom->Hide();
    progress.streamingUrl.clear();
    progress.Active(false);
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->StopAllSound();
        sounds->ResumeAllMusic();
    }
    // The class's images are released before the unload, which can only free assets that nothing
    // uses any more.
    LiveDataControl::Instance()->DisposeClassRoomResources();
    engine::Resources::UnloadUnusedAssets();
    LiveNetworking::Instance()->LeaveClassroom();
}

void LiveControl::ActiveLoadProgressbar(bool isActive, const std::string& streamingURL) {
    // The address goes in first because Active reads it; an empty one selects the fallback video.
    progress.streamingUrl = streamingURL;
    progress.Active(isActive);
}

} // namespace LiveClass
