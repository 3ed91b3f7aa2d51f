// The basketball game's way in: where it was opened from, its content and downloads, the music
// and the introduction, and the start with or without the first game's tutorial.
#include "playroom/games/basketball/BasketballGameManager.h"
#include "playroom/games/basketball/PlayerManager.h"
#include "playroom/games/basketball/TimerBasketball.h"
#include "playroom/games/basketball/Tutorial.h"

#include "playroom/games/frame/MediaJoin.h"
#include "playroom/games/trampoline/SceneSwitches.h"

#include "activities/frame/ActivityFrame.h"
#include "backend/net/ValidateData.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/sound/SoundManager.h"
#include "learning/Wallet.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Text.h"

namespace Basketball {
namespace {

constexpr std::uint32_t kTutorialJewels = 2;

bool StoredTutorialDone() {
    const auto record = LocalDataPlayer::ChildrenGameData();
    return record && record->basketballGameData.isTutorial;
}

} // namespace

void BasketballGameManager::Awake() { instance_ = this; }

void BasketballGameManager::Start() { CheckPath(); }

bool BasketballGameManager::TutorialRunning() const { return !without_tutorial && !StoredTutorialDone(); }

// From a home cell the content is fetched and its sounds downloaded; from the playroom the scene's
// data plays at once. Either way the game returns to the playroom.
void BasketballGameManager::CheckPath() {
    entry_ = PlayroomGameFrame::OpenedFrom();
    if (entry_.fromHomeCell) {
        if (entry_.gameId) GetBasketballDataByID(*entry_.gameId);
        return;
    }
    PlayroomGameFrame::InstallExit(SceneName::ZereZore3V);
    PlayroomGameFrame::TrackStart(SceneName::Basketball);
    CheckBGM();
    PlayIntroduction();
}

void BasketballGameManager::GetBasketballDataByID(const std::string& gameID) {
    PlayroomGameFrame::FetchById(
        this, kGameKey, gameID,
        [this](std::string reply) {
            auto record = engine::JsonUtility::FromJson<BasketBallGameData>(reply);
            if (!record) return ActivityFrame::ShowFaultyContent("Game data is not a basketball set");
            gameData = std::move(*record);
            ValidateData::Instance()->Link(gameData.GetURI(), engine::BindTo(this, [this] { DownLoad(); }));
        },
        SceneName::ZereZore3V);
}

// A sound that does not come leaves the scene's own clip: the game still has a way on.
void BasketballGameManager::DownLoad() {
    loadMusicIntro = loadBgm = false;
    PlayroomGameFrame::LoadSound(this, gameData.data.music_intro_uri, [this](Clip clip) {
        if (clip) introVoice = std::move(clip);
        loadMusicIntro = true;
        SetupData();
    });
    PlayroomGameFrame::LoadSound(this, gameData.data.bgm_uri, [this](Clip clip) {
        if (clip) bgm = std::move(clip);
        loadBgm = true;
        SetupData();
    });
}

bool BasketballGameManager::LoadCheck() const { return !(loadMusicIntro && loadBgm); }

void BasketballGameManager::SetupData() {
    if (LoadCheck()) return;
    CheckBGM();
    PlayIntroduction();
}

void BasketballGameManager::CheckBGM() {
    SoundManager* sound = SoundManager::Instance();
    if (sound && bgm) sound->PlayMusic(bgm, PlayroomGameFrame::MusicVolume(gameData.data.bgm_volume), true);
}

void BasketballGameManager::PlayIntroduction() {
    PlayroomGameFrame::Introduce(this, introVoice, gameData.data.tts_message, gameData.data.voice_name,
                                 [this] { SetStart(); });
}

engine::IEnumerator BasketballGameManager::WaitSound(float time) {
    co_await engine::WaitForSeconds(time);
    SetStart();
}

// Throws are allowed from here on, also during the tutorial, which pays the jewels its freeze
// skill costs.
void BasketballGameManager::SetStart() {
    if (auto* loading = LoadingSceneManager::Instance()) loading->Hide();
    if (timerBasketball) timerBasketball->StartGame(true);
    if (do_tutorial) {
        if (auto record = LocalDataPlayer::ChildrenGameData()) record->basketballGameData.isTutorial = false;
        if (auto* players = playerManager.get()) players->SaveData();
    }
    if (!TutorialRunning()) {
        if (timerBasketball) timerBasketball->TimeStart();
        return;
    }
    Wallet::Instance()->IncreaseJewel(kTutorialJewels);
    SceneSwitches::Show(tutorial, true);
    if (basketballTutorial) basketballTutorial->Step1();
}

void BasketballGameManager::ResetTextScore() {
    if (score) score->text("00");
}

void BasketballGameManager::ReturnToZereZore3V(SceneName sceneName) { PlayroomGameFrame::LoadScene(sceneName); }

void BasketballGameManager::PlaySFX(const Clip& sound) { SceneSwitches::PlayOnce(sound); }

} // namespace Basketball
