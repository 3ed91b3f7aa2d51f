#pragma once
#include "seams/playroom/CharacterType.h"

#include "playroom/games/frame/SkillCoolDownHost.h"

#include "backend/scenes/SceneName.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Bait;
class BallSpeedUp;
class Blind;
class ScaleDown;
class SlowDown;
class SoccerSkill;
class SoccerTutorial;
namespace Assets::ClosetRoom {
class CostumeManage;
} // namespace Assets::ClosetRoom
namespace engine {
class Animator;
class AudioClip;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

// The character the soccer game plays with when its debug mode picks one.
struct SoccerCharacter {
    CharacterType character = CharacterType::Pira;
};

namespace SoccerGame {

class PlayerManager;
class Timer;

// The soccer game: penalties against a goalkeeper for the match's time. It supplies the balls,
// comments goals and misses with a short voice and a subtitle, and runs the jewel skills that
// hinder the keeper.
class SoccerGameManager : public engine::MonoBehaviour, public SkillCoolDownHost {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    static constexpr const char* kQuestCode = "SOCCER_GAME";
    static constexpr std::int32_t kQuestScore = 3;

    static SoccerGameManager* Instance() { return instance_.get(); }

    // Set in the scene.
    engine::Ref<engine::GameObject> spawnPlaceholder;
    engine::ObjectTemplate spawnObj, fireBall;
    float newSpawnDuration = 1.5f;
    bool DebugMode = false;
    SoccerCharacter characterSelect;
    std::vector<engine::Ref<engine::GameObject>> characters; // Pira, Dovo
    engine::Ref<Assets::ClosetRoom::CostumeManage> pira_costumeManage, dovo_costumeManage;
    std::vector<Clip> goalVoiceList, goalVoiceListChinese, outVoiceList, outVoiceListChinese;
    std::vector<std::string> goalList, goalListChinese, outList, outListChinese;
    engine::Ref<engine::Text> textSubtitle;
    engine::Ref<engine::GameObject> tutorial;
    engine::Ref<SoccerTutorial> soccerTutorial;
    bool without_Tutorial = false;
    engine::Ref<PlayerManager> playerManager;
    engine::Ref<Timer> time;
    engine::Ref<engine::GameObject> skillBlocker;
    engine::Ref<BallSpeedUp> speedUp;
    engine::Ref<ScaleDown> scaleDown;
    engine::Ref<SlowDown> slowDown;
    engine::Ref<Blind> blind;
    engine::Ref<Bait> bait;
    engine::Ref<engine::Transform> coinGroup;
    engine::ObjectTemplate coinTemplate;
    engine::Ref<engine::GameObject> alpha;
    engine::Ref<engine::Animator> coinImage;
    float coinDuration = 0.3f;
    engine::Ref<engine::GameObject> coinPanel;
    engine::Ref<engine::RectTransform> groupScore;
    Clip bgMusic, whistle, kickSFX, kickFireBallSFX, goalSFX, clickBtnSFX, piraSFX, coinSFX;

    // Set in code.
    engine::Vector3 spawnPos;
    CharacterType characterSelection = CharacterType::Pira;
    bool isSpeaking = false;
    std::int32_t shootCount = 0;
    bool timeup = false;

    CharacterType CurrentCharacter() const { return characterSelection; }
    std::int32_t ShootCounter() const { return shootCount; }
    bool Timeup() const { return timeup; }

    void SpawnNewObj();
    void SpawnFireBall();
    void NewSpawnRequest(engine::GameObject* ball);
    engine::IEnumerator ManageBall(engine::Ref<engine::GameObject> obj);
    void RandomVoice(const std::vector<Clip>& list);
    void PlayBGMusic(const Clip& music, float volume);
    bool GetStart() const;
    bool GetTimeStatus();
    bool GetSpeedUp() const;
    float BallSpeedIncrease() const;
    void PlaySFX(const Clip& sound);
    void PlayKickSFX() { PlaySFX(kickSFX); }
    void PlayKickFireBallSFX() { PlaySFX(kickFireBallSFX); }
    void PlayGoalSFX() { PlaySFX(goalSFX); }
    void PlayPiraSFX() { PlaySFX(piraSFX); }
    void PlayWhistleSFX() { PlaySFX(whistle); }
    void ReturnToZereZore3V(SceneName sceneName);
    // The first game's guided practice: its object shown and its first step.
    void StartTutorial();
    void StartStep2();
    void SetText(const std::string& text);
    // The guided practice runs: not skipped, and not yet done in the child's cached record.
    bool TutorialRunning() const;

    // The skills.
    void BuySkill(std::int32_t price);
    engine::IEnumerator CoinAnim(std::int32_t CointCount, engine::Ref<engine::GameObject> targetPos,
                                 engine::Ref<engine::Animator> coinAnim);
    engine::IEnumerator PlayAnimation(float time, engine::Ref<engine::Animator> animator);
    void BuyEnable(engine::Image* icon, engine::Button* btn);
    void AllDisable();
    void CheckBuyDisable();
    void CheckCanBuySkills() override;
    void ResetAllSkills() override;
    void SpeedUpReset();
    void ScaleDownReset();
    void SlowDownReset();
    void BlindReset();
    void BaitReset();

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<SoccerSkill*> Skills() const;
    bool AnySkillActive() const;
    // The skills the wallet's balance covers (or that cost nothing here) usable again.
    void EnableAffordable();
    static inline engine::Ref<SoccerGameManager> instance_;
};

} // namespace SoccerGame
