/*
 * Runs a shooting-arrow game from its content set to its end. Play stores the set, Init and
 * DownloadData fetch its pictures and sounds, and TryReady opens the game once the last one is in.
 * A tap then starts the run, where Update spawns waves of targets and Collect counts down the
 * words still needed. An enemy may interrupt the run; _isStart is false while it does, which halts
 * the waves and the clock. Each ending goes through End, which lets EndProcess start only once.
 */
#include "games/runner/shooting_arrow/ShootingArrowManager.h"
#include "games/runner/shooting_arrow/ShootingCharacterController.h"
#include "games/runner/shooting_arrow/ShootingEnemy.h"
#include "games/runner/shooting_arrow/ShootingScoreBoard.h"
#include "games/runner/shooting_arrow/ShootingStation.h"
#include "games/runner/shooting_arrow/ShootingTargetController.h"

#include "speech/tts/TtsManager.h"

#include "backend/localization/StringExtension.h"
#include "backend/net/ValidateData.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/files/Loader.h"
#include "foundation/files/Services.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/SpriteSlice.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/UniversalPause.h"
#include "foundation/ui/VorlexDialog.h"
#include "foundation/utility/QuorShuffleListExtensions.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Sprite.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <set>

namespace ShootingArrow {
namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void GoHome() {
    if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::newLearningPath);
}

} // namespace

void ShootingArrowManager::Start() {
    Show(alphaIntroPanel, true);
    if (tabToPlayBtn) tabToPlayBtn->onClick().AddListener(this, [this] { StartGame(); });
    // The roll runs from 0 to 100 and equality counts, so a chance of c passes on c + 1 of 101
    // rolls. The scene's flag skips the roll.
    enemyCanSpawn = IsEnemySpawn || engine::Random::Range(0, 101) <= kEnemyChance;
}

void ShootingArrowManager::Play(ShootingArrowData set, std::function<void()> boardUp, std::function<void()> ended) {
    // The set and the callbacks are stored before the link step, because Init reads them from the
    // members.
    gameData = std::move(set);
    boardUp_ = std::move(boardUp);
    ended_ = std::move(ended);
    ValidateData::Instance()->Link(gameData.GetURI(), engine::BindTo(this, [this] { Init(); }));
}

void ShootingArrowManager::Init() {
    engine::Debug::Log(engine::JsonUtility::ToJson(gameData));
    // The set can switch the enemy on, but it cannot cancel one that Start has already granted.
    enemyCanSpawn = enemyCanSpawn || gameData.enemy_spawn;
    // The integer range leaves out its upper bound, so the + 1 makes kLatestEnemy itself possible.
    countDownEnemyDebut = engine::Random::Range(kEarliestEnemy, kLatestEnemy + 1);
    if (m_ShootingCharacterController) m_ShootingCharacterController->Setup();
    if (auto* back = UniversalBack::Instance()) {
        back->ShowButton(engine::BindTo(this, [] {
            if (auto* shown = UniversalBack::Instance()) shown->HideButton();
            GoHome();
        }));
    }
    DownloadData();
}

void ShootingArrowManager::DownloadData() {
    // Each address once: the background, the words' pictures with their sheets, the obstacle's.
    std::vector<std::pair<std::string, const TapSpriteSheet*>> pictures;
    std::set<std::string> listed;
    const auto picture = [&](const std::string& uri, bool isSheet, const TapSpriteSheet& sheet) {
        // The first use of an address decides whether it is cut as a sheet. The stored pointer
        // leads into gameData, so the set must stay in place until the downloads are done.
        if (!uri.empty() && listed.insert(uri).second) pictures.emplace_back(uri, isSheet ? &sheet : nullptr);
    };
    // The sheet passed here is a temporary; with isSheet false its address is never kept.
    picture(gameData.background_uri, false, {});
    for (const ShootingWord& word : gameData.shooting_word)
        picture(word.image_uri, word.is_sprite_sheet, word.sprite_sheet_data);
    picture(gameData.obstacle.image_uri, gameData.obstacle.is_sprite_sheet, gameData.obstacle.sprite_sheet_data);
    std::vector<std::string> sounds;
    const auto sound = [&](const std::string& uri) {
        if (!uri.empty() && listed.insert(uri).second) sounds.push_back(uri);
    };
    sound(gameData.bgm_uri);
    for (const ShootingWord& word : gameData.shooting_word) sound(word.sound_uri);
    sound(gameData.obstacle.sound_uri);

    // The introduction is not among the awaited downloads. If it is late or fails, IntroVoice
    // speaks the text message instead, if there is one.
    if (!gameData.music_intro_uri.empty())
        Quor::Loader::LoadAudioClipAsync(gameData.music_intro_uri, engine::AudioType::MPEG, kIntroTries, kIntroTimeOut,
                                         engine::BindTo(this, [this](std::shared_ptr<engine::AudioClip> clip) {
                                             if (!clip) return engine::Debug::LogWarning("Missing Introvoice");
                                             intro_voice = std::move(clip);
                                         }));
    // Both counts are set before the first request, so that a load answering at once cannot bring
    // a count to zero while others are still to be asked for.
    picturesAwaited_ = pictures.size();
    soundsAwaited_ = sounds.size();
    for (const auto& [uri, sheet] : pictures)
        DownloadFuntion::Instance()->LoadSprite(
            uri, engine::BindTo(this, [this, uri, sheet](std::shared_ptr<engine::Sprite> sprite) {
                PictureArrived(uri, sheet, std::move(sprite));
            }));
    for (const std::string& uri : sounds)
        Quor::Services::LoadAudioClipParseTypeAsync(
            uri, kSoundTries, kSoundTimeOut,
            engine::BindTo(this, [this, uri](std::shared_ptr<engine::AudioClip> clip) { SoundArrived(uri, clip); }));
    // A set with nothing to download gets no arrival to trigger this; if the arrivals have already
    // finished the job, ready_ makes the call do nothing.
    TryReady();
}

void ShootingArrowManager::PictureArrived(const std::string& uri, const TapSpriteSheet* sheet,
                                          std::shared_ptr<engine::Sprite> sprite) {
    --picturesAwaited_;
    // A failure is only noted here and acted on when everything has arrived, so the dialog comes
    // up once however many pictures fail.
    if (!sprite) pictureFailed_ = true;
    else if (sheet) _spriteDict[uri] = SpriteSlice::Slice(*sprite, sheet->column, sheet->row, 0, 0, 0);
    else _spriteDict[uri] = {std::move(sprite)};
    TryReady();
}

void ShootingArrowManager::SoundArrived(const std::string& uri, std::shared_ptr<engine::AudioClip> clip) {
    --soundsAwaited_;
    // A failed sound is stored as null and still counts as arrived: unlike a picture, it does not
    // stop the game.
    _audioclipDict[uri] = std::move(clip);
    TryReady();
}

void ShootingArrowManager::TryReady() {
    if (ready_ || picturesAwaited_ > 0 || soundsAwaited_ > 0) return;
    // Set before either outcome, so the failure dialog or the introduction runs once.
    ready_ = true;
    if (pictureFailed_) {
        // A game whose pictures are not all in cannot show its targets: it says so and leads home.
        VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
        VorlexDialog::Show(VorlexDialog::Type::System, StringExtension::Translate("Download Failed"),
                           VorlexDialog::ButtonType::SubmitOnly, &ValidateData::OpenHome, nullptr);
        return;
    }
    const auto& background = Frames(gameData.background_uri);
    if (backgroundImage && !background.empty()) backgroundImage->sprite(background.front());
    IntroVoice();
}

const std::vector<std::shared_ptr<engine::Sprite>>& ShootingArrowManager::Frames(const std::string& image_uri) const {
    // The shared empty list gives an unknown address something that outlives the call, as the
    // result is a reference.
    static const std::vector<std::shared_ptr<engine::Sprite>> kNone;
    const auto found = _spriteDict.find(image_uri);
    return found == _spriteDict.end() ? kNone : found->second;
}

std::shared_ptr<engine::AudioClip> ShootingArrowManager::Clip(const std::string& sound_uri) const {
    const auto found = _audioclipDict.find(sound_uri);
    // Null stands for an unknown address as well as a failed download, so callers need one test.
    return found == _audioclipDict.end() ? nullptr : found->second;
}

void ShootingArrowManager::IntroVoice() {
    PlayBgm();
    Show(alphaIntroPanel, false);
    if (boardUp_) boardUp_();
    if (intro_voice) SoundManager::Current().PlaySound(intro_voice);
    else if (!gameData.tts_message.empty())
        TtsManager::Instance()->Speak(gameData.tts_message, gameData.voice_name, nullptr);
}

void ShootingArrowManager::PlayBgm() {
    if (gameData.bgm_uri.empty()) return;
    if (auto clip = Clip(gameData.bgm_uri)) SoundManager::Current().PlayMusic(std::move(clip), 1.0f, true);
}

void ShootingArrowManager::EnemyBeaten() {
    enemyBeaten_ = true;
    // Takes the run up again after the enemy's debut halted it. With no words left it stays
    // halted, which is the state in which CheckEnd can declare the win.
    if (!correctWordList.empty()) _isStart = true;
}

void ShootingArrowManager::LowerMusicAWhile() {
    SoundManager::Current().LowMusicVolume();
    StartCoroutine(MusicBack());
}

engine::IEnumerator ShootingArrowManager::MusicBack() {
    co_await engine::WaitForSeconds(kMusicBackAfter);
    // The music is stopped and the volume restored before the set's own track starts again; a set
    // without a track stays silent.
    SoundManager::Current().StopAllMusic();
    SoundManager::Current().NormalMusicVolume();
    PlayBgm();
}

void ShootingArrowManager::StartGame() {
    // A tap before the downloads are in does nothing, and one during the run must not add the
    // words to the lists a second time.
    if (_isStart || !ready_) return;
    Show(tutorialPanel, false);
    GenerateGameObject();
}

void ShootingArrowManager::GenerateGameObject() {
    for (const ShootingWord& word : gameData.shooting_word) {
        // The list holds copies, so the countdown in Collect leaves the counts in gameData as they
        // came.
        if (word.collect_count >= 1) correctWordList.push_back(word);
        else
            engine::Debug::LogError("Data name \"" + word.word +
                                    "\" Collect count : " + std::to_string(word.collect_count));
    }
    // An obstacle with only a sound is listed too, but Spawn shows none without a picture.
    if (!gameData.obstacle.image_uri.empty() || !gameData.obstacle.sound_uri.empty())
        fakeWordList.push_back(gameData.obstacle);
    if (m_ShootingArrowScoreCounterController)
        m_ShootingArrowScoreCounterController->Setup(correctWordList, [this](const std::string& uri) {
            const auto& frames = Frames(uri);
            // The score board gets the first frame of a sheet, or null when the picture is
            // unknown.
            return frames.empty() ? nullptr : frames.front();
        });
    _isStart = true;
    if (auto* pause = UniversalPause::Instance()) pause->SetEvent([] { GoHome(); }, nullptr, nullptr);
}

void ShootingArrowManager::Update() {
    // Comes before the _isStart test, because the endings it looks for occur while the run is
    // halted.
    CheckEnd();
    if (!_isStart || Shooter::PlayerDown()) return;
    currentTimer += engine::Time::deltaTime();
    if (enemyCanSpawn && !enemyHasDebut && currentTimer > static_cast<float>(countDownEnemyDebut)) {
        enemyHasDebut = true;
        // Halting the run also freezes currentTimer, so the waves continue from this moment once
        // the enemy is beaten.
        _isStart = false;
        StartCoroutine(EnemyWarning());
        return;
    }
    if (currentTimer < spawnNext) return;
    // Adding to the planned time, not the current one, keeps the waves on schedule: with a delay
    // of 2 s, a wave planned for 4 s but spawned at 4.1 s is still followed by one at 6 s.
    spawnNext += spawnDelay;
    const int count = engine::Random::Range(1, kMostInWave + 1);
    for (int i = 0; i < count && _isStart; ++i) Spawn();
}

// Sends one target across the area, from the left edge for side 0 and from the right for side 1.
// Three in four fly level; the rest get a height of their own at the far edge, which may slant the
// path.
void ShootingArrowManager::Spawn() {
    if (!targetGroup || correctWordList.empty()) return;
    const engine::Rect area = targetGroup->rect();
    const int side = engine::Random::Range(0, 2);
    const float startY = engine::Random::Range(area.yMin(), area.yMax());
    ShootingTargetController* target = GetTargetFromPool();
    if (!target) return;
    target->gameObject()->SetActive(true);
    float endY = startY;
    if (engine::Random::Range(0, 4) == 0) endY = engine::Random::Range(area.yMin(), area.yMax());
    const float startX = side == 0 ? area.xMin() : area.xMax();
    const float endX = side == 0 ? area.xMax() : area.xMin();
    target->transform()->localPosition({startX, startY, 0.0f});
    // Half a turn about the vertical axis mirrors a target that starts on the right, so it faces
    // the way it flies.
    target->transform()->localRotation(engine::Quaternion::Euler({0.0f, side == 0 ? 0.0f : 180.0f, 0.0f}));
    target->destination = {endX, endY};
    // One spawn in four is meant for an obstacle. If the set has none with a picture, the target
    // goes back to the pool and the wave is one short, rather than showing a word instead.
    if (engine::Random::Range(0, 4) == 1) {
        const Obstacle* obstacle =
            fakeWordList.empty() ? nullptr : &QuorShuffleListExtensions::RandomItem(fakeWordList);
        if (!obstacle || obstacle->image_uri.empty()) {
            target->gameObject()->SetActive(false);
            SetToPool(target);
            return;
        }
        target->gameObject()->tag(kObstacleTag);
        target->SetupObstacle(*obstacle);
    } else {
        // The tag is set on words as well, since a pooled target may still carry the obstacle tag
        // from its last flight.
        target->gameObject()->tag(kUntaggedTag);
        target->SetupWord(QuorShuffleListExtensions::RandomItem(correctWordList));
    }
    target->Move();
}

ShootingTargetController* ShootingArrowManager::GetTargetFromPool() {
    while (!targetPool.empty()) {
        engine::Ref<ShootingTargetController> pooled = targetPool.front();
        targetPool.pop_front();
        // Entries whose object has been destroyed are dropped until a live one turns up; a new
        // target is made only when the pool runs out.
        if (pooled) return pooled.get();
    }
    engine::GameObject* copy = engine::Object::Instantiate(targetPrefab, targetGroup.get());
    auto* target = copy->GetComponent<ShootingTargetController>();
    if (target) target->manager = this;
    return target;
}

void ShootingArrowManager::SetToPool(ShootingTargetController* target) { targetPool.emplace_back(target); }

void ShootingArrowManager::Collect(const std::string& name) {
    if (m_ShootingArrowScoreCounterController) m_ShootingArrowScoreCounterController->Collect(name);
    const auto word = std::find_if(correctWordList.begin(), correctWordList.end(),
                                   [&](const ShootingWord& entry) { return entry.word == name; });
    // A word with a count of 2 stays after the first hit and leaves the list at the second, so
    // Spawn no longer picks it. A name not in the list changes no count here.
    if (word != correctWordList.end() && --word->collect_count <= 0) correctWordList.erase(word);
    if (!correctWordList.empty() || itemComplete) return;
    // The run halts before the enemy question is settled. Without a debut the game is won at once,
    // and none can follow as Update no longer gets that far. Otherwise CheckEnd waits for the
    // fight's result.
    _isStart = false;
    itemComplete = true;
    if (!enemyHasDebut) End("Win without enemy");
    else if (EnemyGone() && !Shooter::PlayerDown()) End("Win after enemy gone");
}

// Without a detection object in the scene the enemy counts as still there.
bool ShootingArrowManager::EnemyGone() const { return enemyDetection && enemyDetection->enemyIsGone; }

void ShootingArrowManager::CheckEnd() {
    if (!itemComplete || _isStart || ending_) return;
    // A beaten enemy wins even if the player is down too; defeat also needs the enemy to have
    // left.
    if (enemyBeaten_) End("Player Win");
    else if (Shooter::PlayerDown() && EnemyGone()) End("Player Defeat");
}

void ShootingArrowManager::End(const char* outcome) {
    if (ending_) return;
    ending_ = true;
    // Together with ending_, this keeps CheckEnd from acting again while EndProcess is waiting.
    itemComplete = false;
    engine::Debug::Log(outcome);
    StartCoroutine(EndProcess());
}

engine::IEnumerator ShootingArrowManager::EnemyWarning() {
    Show(alphaIntroPanel, true);
    Show(warningPanel, true);
    if (warningAnim) warningAnim->Play("Warning");
    SoundManager::Current().LowMusicVolume();
    if (warningFX) SoundManager::Current().PlaySound(warningFX);
    co_await engine::WaitForSeconds(kWarningSeconds);
    // The volume is restored before the game music is paused, so the fight music does not start
    // lowered.
    SoundManager::Current().NormalMusicVolume();
    SoundManager::Current().StopAllSound();
    SoundManager::Current().PauseAllMusic();
    Show(warningPanel, false);
    // The enemy's object is made active before its debut is called.
    Show(enemy, true);
    if (enemyFightBgm) SoundManager::Current().PlayMusic(enemyFightBgm, 1.0f, true);
    if (enemyManager) enemyManager->EnemyDebut();
}

void ShootingArrowManager::PlayShotEffect(const engine::Transform& at) {
    if (!bomFX2) return;
    engine::GameObject* effect = engine::Object::Instantiate(bomFX2, effectGroup ? effectGroup.get() : transform());
    const engine::Vector3 position = at.position();
    // The effect takes the target's place in x and y but keeps its own depth.
    effect->transform()->position({position.x, position.y, effectDepth});
    effect->SetActive(true);
    engine::Object::Destroy(effect, effectSeconds);
}

engine::IEnumerator ShootingArrowManager::EndProcess() {
    engine::Debug::Log("END");
    Show(alphaIntroPanel, true);
    if (m_ShootingCharacterController) m_ShootingCharacterController->GameClear();
    // Pause and back are taken away before the waits, so they are not on offer while the ending
    // runs.
    if (auto* pause = UniversalPause::Instance()) pause->Hide();
    if (auto* back = UniversalBack::Instance()) back->HideButton();
    co_await engine::WaitForSeconds(kLowerMusicAfter);
    SoundManager::Current().LowMusicVolume();
    co_await engine::WaitForSeconds(kStopAfter);
    SoundManager::Current().StopAllMusic();
    SoundManager::Current().StopAllSound();
    // The normal volume returns only after the sound has stopped, so nothing swells up and the
    // lowered level does not outlast the game.
    SoundManager::Current().NormalMusicVolume();
    // Called last, after both waits, so whatever the owner starts now is not cut off by the stops
    // above.
    if (ended_) ended_();
}

} // namespace ShootingArrow
