// The soccer game's way in, its balls and its commentary.
#include "playroom/games/soccer/SoccerGameManager.h"
#include "playroom/games/soccer/Ball.h"
#include "playroom/games/soccer/GoalKeeper.h"
#include "playroom/games/soccer/SoccerSkills.h"
#include "playroom/games/soccer/SoccerTimer.h"
#include "playroom/games/soccer/SoccerTutorial.h"
#include "playroom/games/soccer/Stick.h"

#include "playroom/games/frame/MediaJoin.h"
#include "playroom/games/frame/PlayroomGameFrame.h"
#include "playroom/games/trampoline/SceneSwitches.h"
#include "playroom/room/closet/CostumeManage.h"
#include "playroom/world/GameControllerSeam.h"

#include "speech/tts/TtsReuse.h"

#include "backend/localization/StringExtension.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalBack.h"
#include "learning/WaitExtention.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace SoccerGame {
namespace {

constexpr std::int32_t kSilentDraws = 6; // one draw of six gives no comment
// RandomVoice tells goals from misses by these lengths alone, so they must match the lists that
// SetVoices in SoccerScene.cpp fills.
constexpr std::size_t kGoalClips = 5, kGoalClipsChinese = 3, kMissClips = 2;
constexpr float kSchoolScoreY = -61.0f;

} // namespace

void SoccerGameManager::Awake() {
    instance_ = this;
    // Read before the first ball is made, because SpawnNewObj places it at spawnPos.
    if (spawnPlaceholder) spawnPos = spawnPlaceholder->transform()->position();
    SpawnNewObj();
    characterSelection = DebugMode ? characterSelect.character : Zerezore3V::GameControllerSeam::SelectedCharacterType;
    // Every type but Dovo plays as Pira, in the sport outfit.
    const bool dovo = characterSelection == CharacterType::Dovo;
    // The index follows the order of characters, Pira at 0 and Dovo at 1. With Quibb selected,
    // shown is 0 and Pira's figure appears.
    const std::size_t shown = dovo ? 1 : 0;
    for (std::size_t i = 0; i < characters.size(); ++i) SceneSwitches::Show(characters[i], i == shown);
    if (auto* closet = (dovo ? dovo_costumeManage : pira_costumeManage).get()) closet->LoadCostumeSpecialSport();
}

void SoccerGameManager::Start() {
    PlayroomGameFrame::TrackStart(SceneName::SoccerGame);
    if (PlayroomGameFrame::SchoolMode()) {
        SceneSwitches::Show(coinPanel, false);
        // Only the height changes; the score keeps its own x, which takes the place of the hidden
        // coin panel's row.
        if (groupScore) groupScore->anchoredPosition({groupScore->anchoredPosition().x, kSchoolScoreY});
    }
    PlayBGMusic(bgMusic, PlayroomGameFrame::PlayroomMusicVolume());
    if (auto* loading = LoadingSceneManager::Instance()) loading->Hide();
    if (auto* back = UniversalBack::Instance())
        back->ShowButton([] {
            // The back button is looked up again on the press, since the one found at the start
            // may be gone by then.
            if (auto* button = UniversalBack::Instance()) button->HideButton();
            PlayroomGameFrame::LoadScene(SceneName::ZereZore3V);
        });
}

void SoccerGameManager::SpawnNewObj() {
    if (spawnObj) engine::Object::Instantiate(spawnObj, spawnPos, engine::Quaternion::identity());
}

void SoccerGameManager::SpawnFireBall() {
    if (fireBall) engine::Object::Instantiate(fireBall, spawnPos, engine::Quaternion::identity());
}

// The next ball is a fire ball when the speed skill is on at the moment of the shot.
void SoccerGameManager::NewSpawnRequest(engine::GameObject* ball) {
    // Two clocks start here. With a duration of 1.5 the next ball appears after 1.5 seconds, while
    // ManageBall removes the old one only after 3, so for a while both are on the pitch.
    StartCoroutine(ManageBall(ball));
    const bool fire = GetSpeedUp();
    WaitExtention::Wait(this, newSpawnDuration, [this, fire] {
        if (fire) SpawnFireBall();
        else SpawnNewObj();
        // The skills open again together with the new ball, not when the old one has gone.
        SceneSwitches::Show(skillBlocker, false);
    });
}

// Retires a shot ball in steps and makes the keeper ready again. It takes a Ref, not a bare
// pointer, because the ball may be destroyed during a wait and is tested again after each one.
engine::IEnumerator SoccerGameManager::ManageBall(engine::Ref<engine::GameObject> obj) {
    co_await engine::WaitForSeconds(newSpawnDuration);
    // Only the Ball component goes at first; the object itself stays visible and keeps its body
    // for another newSpawnDuration.
    if (obj)
        if (auto* ball = obj->GetComponent<Ball>()) engine::Object::Destroy(ball);
    co_await engine::WaitForSeconds(newSpawnDuration);
    if (auto* keeper = GoalKeeper::Current()) keeper->isOut = false;
    if (obj) engine::Object::Destroy(obj.get());
    // The keeper's reset is left to the next frame, after the old ball's removal has been asked
    // for.
    co_await engine::NextFrame{};
    if (auto* keeper = GoalKeeper::Current()) {
        keeper->ResetValue();
        keeper->isSpeak = false;
        keeper->isTouchTheBall = false;
    }
    // Cleared last, once the keeper's own flags are back to their resting state.
    if (Stick* stick = Stick::Instance()) stick->isStick = false;
}

// About one shot in six is not commented, and a comment never starts over another. The subtitle
// follows the list's length: five goal or two miss clips in English, three goal or two miss clips
// in Chinese; another length keeps the last subtitle.
void SoccerGameManager::RandomVoice(const std::vector<Clip>& list) {
    // A draw of 0 out of 0 to 5 stays silent. The empty test also protects the index drawn below,
    // which needs at least one clip.
    if (engine::Random::Range(0, kSilentDraws) == 0 || isSpeaking || list.empty()) return;
    isSpeaking = true;
    const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())));
    const Clip& clip = list[index];
    if (textSubtitle) {
        const bool chinese = PlayroomGameFrame::ChinesePresentation();
        auto pick = [index](const std::vector<std::string>& texts) {
            // A text list shorter than its clip list gives an empty subtitle instead of reading
            // past the end.
            return index < texts.size() ? texts[index] : std::string();
        };
        // In Chinese, a list of 3 clips with index 1 shows goalListChinese[1], and a list of 2
        // takes outListChinese. The Chinese entries are shown as written, while the others are
        // keys that pass through Translate.
        if (chinese && list.size() == kGoalClipsChinese) textSubtitle->text(pick(goalListChinese));
        else if (chinese && list.size() == kMissClips) textSubtitle->text(pick(outListChinese));
        else if (!chinese && list.size() == kGoalClips) textSubtitle->text(StringExtension::Translate(pick(goalList)));
        else if (!chinese && list.size() == kMissClips) textSubtitle->text(StringExtension::Translate(pick(outList)));
    }
    if (PlayroomGameFrame::SchoolMode()) {
        // School mode speaks the subtitle instead of playing the clip, so without a subtitle label
        // nothing is heard. The clip's length still decides how long the comment lasts.
        if (textSubtitle) TtsReuse::Instance()->Speak(textSubtitle->text());
    } else {
        PlaySFX(clip);
    }
    if (textSubtitle) textSubtitle->gameObject()->SetActive(true);
    // This is where isSpeaking is cleared; until then further comments are dropped, not queued. An
    // empty clip counts as 0 seconds.
    WaitExtention::Wait(this, clip ? clip->length() : 0.0f, [this] {
        isSpeaking = false;
        if (textSubtitle) textSubtitle->gameObject()->SetActive(false);
    });
}

void SoccerGameManager::PlayBGMusic(const Clip& music, float volume) {
    if (SoundManager* sound = SoundManager::Instance(); sound && music) sound->PlayMusic(music, volume, true);
}

bool SoccerGameManager::GetStart() const { return time && time->StartGame(); }

bool SoccerGameManager::GetTimeStatus() {
    // The answer is also kept in timeup, which Timeup() returns without asking the timer, so that
    // value is only as fresh as the last call here.
    timeup = time && time->TimeUp();
    return timeup;
}

bool SoccerGameManager::GetSpeedUp() const { return speedUp && speedUp->StatusSkillSpeed(); }

// Without the skill the answer is 1, the same as the plain ball's kick force.
float SoccerGameManager::BallSpeedIncrease() const { return speedUp ? speedUp->Speed() : 1.0f; }

void SoccerGameManager::PlaySFX(const Clip& sound) { SceneSwitches::PlayOnce(sound); }

void SoccerGameManager::ReturnToZereZore3V(SceneName sceneName) { PlayroomGameFrame::LoadScene(sceneName); }

void SoccerGameManager::StartTutorial() {
    SceneSwitches::Show(tutorial, true);
    if (soccerTutorial) soccerTutorial->Step1();
}

void SoccerGameManager::StartStep2() {
    if (soccerTutorial) soccerTutorial->Step3();
}

void SoccerGameManager::SetText(const std::string& text) {
    if (soccerTutorial) soccerTutorial->ChangeText(text);
}

bool SoccerGameManager::TutorialRunning() const {
    const auto& record = LocalDataPlayer::ChildrenGameData();
    // With no cached record the practice counts as not yet done, so it runs unless
    // without_Tutorial is set.
    return !without_Tutorial && !(record && record->soccerGameData.isTutorial);
}

} // namespace SoccerGame
