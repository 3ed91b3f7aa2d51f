/*
 * Stages the guide character's shows, each on a canvas of its own. The talk and clap calls only
 * build command lists; PlayAnimationCommand hands the list to a new TrainerHandle, whose finish
 * callback is the canvas's closer. Result takes another path: it puts up a confetti panel and
 * lowers the volumes, and that panel's closer brings them back. The two saved volumes are the
 * state that links the start of a celebration to its end.
 */
#include "learning/TrainerCtrl.h"

#include "learning/PaperShootCelebrate.h"
#include "learning/TopCanvas.h"
#include "learning/TrainerHandle.h"

#include "speech/tts/TTSUtility.h"

#include "backend/startup/VidplayContoller.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/math/Random.h"
#include "engine/media/components/MediaPlayer.h"
#include "engine/media/components/PlaylistMediaPlayer.h"
#include "engine/core/LayerMask.h"
#include "engine/graphics/Camera.h"

namespace {

// The player whose volume the celebration silences, when there is one.
engine::MediaPlayer* VideoPlayer() {
    // A missing controller, playlist or current player all give null, and the callers then leave
    // the video's volume alone.
    VidplayContoller* video = VidplayContoller::Instance();
    engine::PlaylistMediaPlayer* playlist = video ? video->PlaylistMediaPlayer() : nullptr;
    return playlist ? playlist->CurrentPlayer() : nullptr;
}

// Above the scene's cameras, which keep the default depth.
constexpr float kOverTheScene = 1.0f;

} // namespace

void TrainerCtrl::Awake() {
    // A duplicate returns here, before it is made to outlast the scene or given a camera.
    if (Instance() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    engine::Object::DontDestroyOnLoad(gameObject());
    // An instance made on demand brings the camera its canvases need: it draws only their layer, over
    // what the scene's cameras have drawn, clearing nothing of it.
    if (GetComponent<engine::Camera>()) return;
    auto* camera = gameObject()->AddComponent<engine::Camera>();
    // The mask has one bit per layer, so the layer's index is shifted into place: index 5 would
    // give 32.
    camera->cullingMask(1 << engine::LayerMask::NameToLayer("UI"));
    camera->clearFlags(engine::CameraClearFlags::Depth);
    camera->depth(kOverTheScene);
}

engine::Transform* TrainerCtrl::CreateCanvas() {
    // Relies on Awake having made sure that this object carries a camera.
    return TopCanvas::Make("TrainerCanvas", GetComponent<engine::Camera>())->transform();
}

void TrainerCtrl::Talk(const std::string& text, const std::string& voice_name, std::function<void()> callback) {
    Talk(text, TTSUtility::ParseVoiceName(voice_name), std::move(callback));
}

void TrainerCtrl::Talk(const std::string& text, TTSConfig::VoiceName voice_name, std::function<void()> callback) {
    PlayAnimationCommand({{AnimAction::Talk, AnimCmdType::WaitTTS, text, voice_name}}, std::move(callback));
}

void TrainerCtrl::Talk(std::shared_ptr<engine::AudioClip> clip, std::function<void()> callback) {
    PlayAnimationCommand({{AnimAction::Talk, AnimCmdType::WaitAudioClip, std::move(clip)}}, std::move(callback));
}

void TrainerCtrl::ClapAndTalk(const std::string& text, std::function<void()> callback) {
    // The clap waits for nothing but the end of its loop, and only then is the talk command taken.
    // No voice is given here, so the command keeps its default one.
    PlayAnimationCommand({{AnimAction::Clap, AnimCmdType::OneTime, {}}, {AnimAction::Talk, AnimCmdType::WaitTTS, text}},
                         std::move(callback));
}

void TrainerCtrl::PlayAnimationCommand(std::vector<AnimCmdData> cmdDatas, std::function<void()> callback) {
    engine::Transform* canvas = CreateCanvas();
    engine::GameObject* trainer = engine::Object::Instantiate(VorlexAssistant::TrainerHandle::Template(), canvas);
    auto* handle = trainer->GetComponentInChildren<VorlexAssistant::TrainerHandle>();
    // Init has to come before Show, which already uses the animator that Init looks up.
    handle->Init();
    // The closer gets the canvas, not the trainer, so the trainer's backdrop, a child of the same
    // canvas, goes with it.
    handle->Show(std::move(cmdDatas), TopCanvas::Closer(canvas->gameObject(), std::move(callback)));
}

void TrainerCtrl::Result(ResultType, std::function<void()> callback) {
    // The integer range leaves out its upper bound, so 1 to 4 are drawn; a 3 loads
    // "Trainer/celebration_sfx_03".
    const int cheer = engine::Random::Range(1, 5);
    auto clip = engine::Resources::Load<engine::AudioClip>("Trainer/celebration_sfx_0" + std::to_string(cheer));
    SoundManager* sound = SoundManager::Instance();
    if (clip && sound) sound->PlaySound(std::move(clip));

    engine::Transform* canvas = CreateCanvas();
    engine::GameObject* panel =
        engine::Object::Instantiate(PaperShootCelebrate::Template(engine::Random::Range(1, 4)), canvas);
    LowMusicVolume();
    if (sound) sound->StopAllMusic();
    // The closer carries only the volume restore. The caller's callback stays out of it, which is
    // why it does not wait for the panel.
    panel->GetComponent<PaperShootCelebrate>()->Show(
        TopCanvas::Closer(canvas->gameObject(), engine::BindTo(this, [this] { ResumeMusicVolume(); })));
    QuorSafetyAction::SafeInvoke(callback);
}

// Each volume is read before it is zeroed. If a source is absent, its field keeps the value it
// had, 1.0 at first.
void TrainerCtrl::LowMusicVolume() {
    if (SoundManager* sound = SoundManager::Instance()) {
        musicVolume = sound->GameMusicVolum();
        sound->GameMusicVolum(0.0f);
    }
    if (engine::MediaPlayer* player = VideoPlayer()) {
        playerVolun = player->AudioVolume();
        player->AudioVolume(0.0f);
    }
}

// Looks both sources up again instead of keeping pointers, so one that is absent by now is
// skipped.
void TrainerCtrl::ResumeMusicVolume() {
    if (SoundManager* sound = SoundManager::Instance()) sound->GameMusicVolum(musicVolume);
    if (engine::MediaPlayer* player = VideoPlayer()) player->AudioVolume(playerVolun);
}
