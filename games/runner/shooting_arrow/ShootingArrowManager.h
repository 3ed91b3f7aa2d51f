#pragma once
#include "games/runner/shooting_arrow/ShootingArrowData.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class AudioClip;
class Button;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Transform;
} // namespace engine

namespace ShootingArrow {

class EnemyDetection;
class EnemyManager;
class ShootingArrowScoreCounterController;
class ShootingCharacterController;
class ShootingTargetController;

// The shooting gallery's spine: it downloads the set's pictures (a sheet cut
// into its frames) and sounds, plays the music and the introduction, starts
// on the tap-to-play button, sends waves of one to four targets every 1.75 s
// of play, counts the collected words down and ends the game once every word
// has been collected. In some games (every game of a set that asks for it)
// an enemy comes 6 to 12 s into play after a warning: no targets come until
// it is beaten or has left, and the game ends only then.
class ShootingArrowManager : public engine::MonoBehaviour {
public:
    static constexpr const char* kGameKey = "SHOOTING_ARROW";
    static constexpr int kSoundTries = 15;
    static constexpr int kSoundTimeOut = 60;
    static constexpr int kIntroTries = 60;
    static constexpr int kIntroTimeOut = 15;
    static constexpr int kMostInWave = 4;
    static constexpr float kLowerMusicAfter = 2.0f;
    static constexpr float kStopAfter = 2.0f;
    static constexpr int kEnemyChance = 19;  // the enemy comes when a draw from 0 to 100 is at most this
    static constexpr int kEarliestEnemy = 6; // play seconds before its warning, at least
    static constexpr int kLatestEnemy = 12;  // and at most
    static constexpr float kWarningSeconds = 4.0f;
    static constexpr float kMusicBackAfter = 1.0f;

    // Set in the scene.
    engine::Ref<engine::Button> tabToPlayBtn;
    engine::Ref<engine::GameObject> tutorialPanel;
    engine::Ref<engine::GameObject> alphaIntroPanel;
    engine::ObjectTemplate targetPrefab;
    engine::Ref<engine::RectTransform> targetGroup;
    engine::ObjectTemplate bomFX2;
    engine::Ref<engine::Transform> effectGroup;
    float effectDepth = 0.0f;
    float effectSeconds = 0.5f;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<ShootingArrowScoreCounterController> m_ShootingArrowScoreCounterController;
    engine::Ref<ShootingCharacterController> m_ShootingCharacterController;
    engine::Ref<engine::GameObject> warningPanel;
    engine::Ref<engine::Animator> warningAnim;
    std::shared_ptr<engine::AudioClip> warningFX;
    engine::Ref<engine::GameObject> enemy;
    engine::Ref<EnemyManager> enemyManager;
    engine::Ref<EnemyDetection> enemyDetection;
    std::shared_ptr<engine::AudioClip> enemyFightBgm;
    bool IsEnemySpawn = false;

    // The game's state.
    ShootingArrowData gameData;
    std::map<std::string, std::vector<std::shared_ptr<engine::Sprite>>> _spriteDict;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> _audioclipDict;
    std::shared_ptr<engine::AudioClip> intro_voice;
    std::vector<ShootingWord> correctWordList;
    std::vector<Obstacle> fakeWordList;
    std::deque<engine::Ref<ShootingTargetController>> targetPool;
    bool _isStart = false;
    bool itemComplete = false;
    float spawnDelay = 1.75f;
    float currentTimer = 0.0f;
    float spawnNext = 0.0f;
    bool enemyCanSpawn = false;
    int countDownEnemyDebut = 0;
    bool enemyHasDebut = false;

    // What the game's activity hands over: the set, what to run once the
    // start screen is up (the loading screen goes) and the game's end.
    void Play(ShootingArrowData set, std::function<void()> boardUp, std::function<void()> ended);

    // The frames stored under the picture's address (none when it is unknown).
    const std::vector<std::shared_ptr<engine::Sprite>>& Frames(const std::string& image_uri) const;
    std::shared_ptr<engine::AudioClip> Clip(const std::string& sound_uri) const;

    void PlayBgm();
    // The enemy's hit points have run out: the targets come again while words remain, and the
    // game may end (the enemy itself is gone five seconds later).
    void EnemyBeaten();
    // The music lowered, and a second later the game's own music again (the enemy dealt with).
    void LowerMusicAWhile();
    // The tap-to-play button.
    void StartGame();
    void Spawn();
    ShootingTargetController* GetTargetFromPool();
    void SetToPool(ShootingTargetController* target);
    // A word target was destroyed.
    void Collect(const std::string& name);
    void PlayShotEffect(const engine::Transform& at);
    bool GetItemStatus() const { return itemComplete; }

protected:
    void Start() override;
    void Update() override;

private:
    void Init();
    void DownloadData();
    void PictureArrived(const std::string& uri, const TapSpriteSheet* sheet, std::shared_ptr<engine::Sprite> sprite);
    void SoundArrived(const std::string& uri, std::shared_ptr<engine::AudioClip> clip);
    void TryReady();
    void IntroVoice();
    void GenerateGameObject();
    // The end once the last word is in and the enemy, when it came, is beaten or has left.
    void CheckEnd();
    engine::IEnumerator EnemyWarning();
    bool EnemyGone() const;
    void End(const char* outcome);
    engine::IEnumerator EndProcess();
    engine::IEnumerator MusicBack();

    std::function<void()> boardUp_;
    std::function<void()> ended_;
    std::size_t picturesAwaited_ = 0;
    std::size_t soundsAwaited_ = 0;
    bool pictureFailed_ = false;
    bool ready_ = false;
    bool ending_ = false;
    bool enemyBeaten_ = false;
};

} // namespace ShootingArrow
