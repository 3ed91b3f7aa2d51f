/*
 * Runs the full-screen video from opening a link to leaving the canvas. SelectLinkVideo settles on
 * a player, shows the canvas and opens the clip; from then on the player's events uncover the
 * picture, close the canvas or show an error, while Update moves the slider and counts down to
 * hiding the controls. The end of the clip and the exit choice both finish in Hide, which undoes
 * what Show changed: the music, the back button and the active state.
 */
#include "learning/video/VideoCanvasController.h"

#include "foundation/ui/UiSound.h"
#include "learning/ActivityManager.h"

#include "backend/scenes/LoadingPanel.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/startup/VidplayContoller.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/UniversalPause.h"
#include "foundation/ui/VorlexDialog.h"
#include "foundation/utility/QuorEngineEventExtensions.h"
#include "foundation/utility/QuorFunction.h"

#include "engine/app/Input.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventTrigger.h"
#include "engine/core/PerEngine.h"

#include <algorithm>

namespace {

constexpr const char* kTimeFormat = "#00:00";

LoadingPanel* Loading() { return LoadingPanel::Instance(); }

} // namespace

VideoCanvasController* VideoCanvasController::Create() {
    engine::GameObject* object = engine::Object::Instantiate(Template());
    return object->GetComponent<VideoCanvasController>();
}

// The playlist decides which of its players is current, so callers ask again at each use instead
// of keeping the pointer. Null when no playlist is set or it has no current player.
engine::MediaPlayer* VideoCanvasController::Player() const {
    return mediaPlayer ? mediaPlayer->CurrentPlayer() : nullptr;
}

void VideoCanvasController::Start() {
    if (!m_Animator) m_Animator = GetComponent<engine::Animator>();
    // Covers a canvas whose player was set beforehand; SelectLinkVideo binds one that is found
    // later.
    BindPlayer();
    if (playAndPauseButton)
        playAndPauseButton->onValueChanged.AddListener(this, [this](bool paused) { OnToggle(paused); });
    if (adjustSpeed)
        adjustSpeed->onValueChanged.Add(this, [this](float speed) {
            if (Player()) Player()->PlaybackRate(speed);
        });
    if (slider) {
        using Type = engine::EventTriggerType;
        // Wraps a drag method as an event handler. The event data is dropped because the drag
        // methods read the slider's value themselves.
        auto on = [this](void (VideoCanvasController::*handler)()) {
            return engine::BindTo(this, [this, handler](engine::BaseEventData&) { (this->*handler)(); });
        };
        QuorEngineEventExtensions::EventTrigger(slider.get(), Type::BeginDrag, on(&VideoCanvasController::OnBeginDrag));
        QuorEngineEventExtensions::EventTrigger(slider.get(), Type::Drag, on(&VideoCanvasController::OnDrag));
        QuorEngineEventExtensions::EventTrigger(slider.get(), Type::EndDrag, on(&VideoCanvasController::OnEndDrag));
    }
}

void VideoCanvasController::BindPlayer() {
    // Both Start and SelectLinkVideo come through here. Returning for a player already bound keeps
    // its events from being handled twice, which would, for example, run Hide twice at the end of
    // a clip.
    if (!mediaPlayer || mediaPlayer == boundPlayer) return;
    boundPlayer = mediaPlayer;
    if (display) display->CurrentMediaPlayer(mediaPlayer.get());
    mediaPlayer->Events().Add(this, [this](engine::MediaPlayer* player, auto event, auto error) {
        // Events of a player that is not the current one are ignored, so they cannot close the
        // canvas or change its labels.
        if (boundPlayer && player == boundPlayer->CurrentPlayer()) OnPlayerEvent(player, event, error);
    });
}

void VideoCanvasController::SelectLinkVideo(const std::string& video_uri) {
    if (!mediaPlayer)
        if (auto* controller = VidplayContoller::Instance()) mediaPlayer = controller->PlaylistMediaPlayer();
    BindPlayer();
    Show();
    // As the last sibling the fade image lies over the picture and the controls until the clip
    // starts; OnPlayerEvent then sends it behind them.
    if (fadeImg) fadeImg->transform()->SetAsLastSibling();
    if (LoadingPanel* loading = Loading()) loading->Show(false, LoadingPanel::Mode::Normal);
    if (engine::MediaPlayer* player = Player()) {
        // A clip has to reach its end here, since FinishedPlaying is what closes the canvas.
        player->Loop(false);
        player->OpenMedia(video_uri, true);
    }
}

void VideoCanvasController::Show() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PauseAllMusic();
    gameObject()->SetActive(true);
    if (slider) slider->value(0.0f);
    UniversalBack* back = UniversalBack::Instance();
    // Remembers whether the back button was showing, so that Hide brings it back only if it was
    // hidden here.
    isUniversalBackActive = back->IsActive;
    if (isUniversalBackActive) back->Hide();
    // Hands the pause control three actions: leave, pause and resume. Leaving stops the clip and
    // hides the canvas first, so onExitEvent listeners run with the canvas already closed.
    UniversalPause::Instance()->SetEvent(engine::BindTo(this,
                                                        [this] {
                                                            Stop();
                                                            onExitEvent.Invoke();
                                                        }),
                                         engine::BindTo(this, [this] { Pause(); }),
                                         engine::BindTo(this, [this] { Play(true); }));
}

void VideoCanvasController::OnPlayerEvent(engine::MediaPlayer* player, engine::MediaPlayerEvent::EventType event,
                                          engine::MediaPlayerEvent::ErrorCode error) {
    using Event = engine::MediaPlayerEvent::EventType;
    engine::Debug::Log(player->gameObject()->name() + " : Event: " + std::string(engine::EnumName(event)));
    switch (event) {
    case Event::Started:
    case Event::FirstFrameReady:
        if (fadeImg) fadeImg->transform()->SetAsFirstSibling();
        if (LoadingPanel* loading = Loading()) loading->Hide();
        // The total time is written at the first frame, not at Started, although both events
        // uncover the picture.
        if (event == Event::FirstFrameReady && videoTimeText)
            videoTimeText->text(QuorFunction::FloatToTime(static_cast<float>(player->GetDuration()), kTimeFormat));
        break;
    // Watching to the end counts as finished, which Hide may answer with the next activity.
    case Event::FinishedPlaying: Hide(true); break;
    case Event::Error:
        VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
        VorlexDialog::Show(VorlexDialog::Type::Fail, MediaErrorName(error),
                           VorlexDialog::ButtonType::SubmitOnly,
                           [] {
                               if (auto* loading = LoadingSceneManager::Instance())
                                   loading->LoadScene(SceneName::newLearningPath);
                           },
                           nullptr);
        break;
    default: break;
    }
}

void VideoCanvasController::Update() {
    engine::MediaPlayer* player = Player();
    const bool playing = player && player->IsPlaying();
    // The duration is a divisor below, so nothing is updated while it is still 0.
    if (player && player->GetDuration() > 0.0) {
        if (slider)
            slider->SetValueWithoutNotify(
                std::clamp(static_cast<float>(player->GetCurrentTime() / player->GetDuration()), 0.0f, 1.0f));
        if (currentTimeText)
            currentTimeText->text(QuorFunction::FloatToTime(static_cast<float>(player->GetCurrentTime()), kTimeFormat));
    }
    // Counts down only while the clip plays, so the controls stay up during a pause. Once the
    // timer has reached 0 or less this branch is skipped, and HideUI is not called from here again
    // until a release sets a new time.
    if (UI_timer > 0.0f && playing && !engine::Input::GetMouseButtonDown(0)) {
        UI_timer -= engine::Time::deltaTime();
        if (UI_timer <= 0.0f) HideUI();
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        // A release restarts the countdown at 3 seconds, even when more of the opening 5 seconds
        // was left.
        UI_timer = kReleaseTimer;
        ShowUI();
    }
}

void VideoCanvasController::HideUI() {
    UniversalPause::Instance()->Hide();
    if (m_Animator) {
        m_Animator->SetTrigger(KEY_OnHide);
        m_Animator->SetBool(KEY_Hide, true);
    }
}

void VideoCanvasController::ShowUI() {
    UniversalPause::Instance()->Show();
    if (m_Animator) m_Animator->SetBool(KEY_Hide, false);
}

void VideoCanvasController::OnToggle(bool paused) {
    QuorUI::PlayNamedSound(paused ? "Unselect" : "Select");
    if (paused)
        Pause();
    else
        Play(true);
}

void VideoCanvasController::Play(bool interacUI) {
    if (engine::MediaPlayer* player = Player()) player->Play();
    if (playAndPauseButton) {
        // The picture shows what a tap will do next: the pause sprite while playing, the play
        // sprite while paused.
        if (engine::Image* image = playAndPauseButton->image()) image->sprite(pauseSprite);
        playAndPauseButton->interactable(interacUI);
    }
    // With interacUI false the clip plays but cannot be steered; the drag methods check this same
    // flag.
    if (slider) slider->interactable(interacUI);
}

void VideoCanvasController::Pause() {
    if (engine::MediaPlayer* player = Player()) player->Pause();
    if (playAndPauseButton)
        if (engine::Image* image = playAndPauseButton->image()) image->sprite(playSprite);
}

void VideoCanvasController::Stop() {
    if (engine::MediaPlayer* player = Player()) player->Stop();
    Hide(false);
}

void VideoCanvasController::SeekToSlider() {
    // The slider holds a share of the clip: 0.25 of 120 seconds seeks to 30. Without a slider it
    // seeks to the start.
    if (engine::MediaPlayer* player = Player())
        player->Seek(player->GetDuration() * static_cast<double>(slider ? slider->value() : 0.0f));
}

void VideoCanvasController::OnPlayerPositionChanged(float position) {
    // During a drag the slider belongs to the finger, and the drag methods do the seeking.
    if (isOnDrag) return;
    if (slider) slider->value(position);
    SeekToSlider();
}

void VideoCanvasController::OnBeginDrag() {
    if (slider && !slider->interactable()) return;
    isOnDrag = true;
    engine::MediaPlayer* player = Player();
    // The clip stands still while it is scrubbed. Remembering its state lets OnEndDrag resume a
    // clip that was playing and leave a paused one paused.
    _wasPlayingOnScrub = player && player->IsPlaying();
    if (_wasPlayingOnScrub) player->Pause();
    SeekToSlider();
}

void VideoCanvasController::OnDrag() {
    if (slider && !slider->interactable()) return;
    // Moves count only after OnBeginDrag has accepted the drag.
    if (isOnDrag) SeekToSlider();
}

void VideoCanvasController::OnEndDrag() {
    if (slider && !slider->interactable()) return;
    isOnDrag = false;
    if (_wasPlayingOnScrub)
        if (engine::MediaPlayer* player = Player()) player->Play();
    SeekToSlider();
}

void VideoCanvasController::Hide(bool isReward) {
    HideUI();
    if (!m_Animator) m_Animator = GetComponent<engine::Animator>();
    // Refilled for the next opening, which then starts with the full 5 seconds of visible
    // controls.
    UI_timer = kOpenTimer;
    if (isUniversalBackActive) UniversalBack::Instance()->Show();
    // Asked on every close, because the call also tells the library that the video is gone. The
    // answer decides what follows below.
    const std::optional<bool> forHomeCell = closeLibraryVideo ? closeLibraryVideo() : std::nullopt;
    if (SoundManager* sound = SoundManager::Instance()) sound->ResumeAllMusic();
    gameObject()->SetActive(false);
    // No library, or one not opened for a home cell, ends here with the canvas simply closed. For
    // a home cell, a finished clip moves on to the next activity and an exit loads the learning
    // path scene.
    if (!forHomeCell || !*forHomeCell) return;
    if (isReward) {
        ActivityManager::Instance()->NextActivity(false);
    } else {
        QuorUI::PlayNamedSound("Select");
        if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::newLearningPath);
    }
}

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics videoCanvasControllerStatics(VideoCanvasController::closeLibraryVideo);

} // namespace
