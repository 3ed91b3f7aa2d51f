#pragma once
#include "playroom/games/basketball/BasketBallGameData.h"
#include "playroom/games/frame/PlayroomGameFrame.h"
#include "playroom/games/frame/SkillCoolDownHost.h"

#include "backend/scenes/SceneName.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class AudioClip;
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace Basketball {

class BasketballBoard;
class BasketballSkill;
class BonusTime;
class FreezeBoard;
class PlayerManager;
class ScaleUp;
class TimerBasketball;
class Tutorial;

// The basketball game: the child throws a ball at a board that jumps to a new place after every
// goal, for the clock's time, and may spend jewels on three skills. At time-up every point is paid
// as a coin and the game goes back to the playroom, also when a home cell opened it.
class BasketballGameManager : public engine::MonoBehaviour, public SkillCoolDownHost {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    static constexpr const char* kGameKey = "BASKETBALL";
    static constexpr std::int32_t kQuestScore = 3;

    static BasketballGameManager* Instance() { return instance_.get(); }

    // Set in the scene.
    BasketBallGameData gameData; // the presentation played from the playroom
    engine::Ref<engine::Text> score;
    Clip bgm, introVoice, coinSFX, clickBtnSFX;
    engine::Ref<engine::Animator> coinImage;
    engine::Ref<PlayerManager> playerManager;
    engine::Ref<engine::GameObject> alpha;
    engine::ObjectTemplate prefabCoin;
    engine::Ref<engine::Transform> coinGroup;
    float coinDuration = 0.3f;
    engine::Ref<BasketballBoard> board;
    engine::Ref<TimerBasketball> timerBasketball;
    engine::Ref<Tutorial> basketballTutorial;
    engine::Ref<FreezeBoard> freezeBoard;
    engine::Ref<::Basketball::BonusTime> bonusTime;
    engine::Ref<::Basketball::ScaleUp> scaleUp;
    engine::Ref<engine::GameObject> tutorial;
    bool without_tutorial = false;
    bool do_tutorial = false;

    // Set in code.
    bool isLoadFailed = false;
    bool loadMusicIntro = false;
    bool loadBgm = false;

    engine::Text* Score() const { return score.get(); }
    bool WithoutTutorial() const { return without_tutorial; }
    // Whether the first game's guided practice is under way (not done, not skipped).
    bool TutorialRunning() const;

    void CheckPath();
    void GetBasketballDataByID(const std::string& gameID);
    void DownLoad();
    void SetupData();
    bool LoadCheck() const;
    void CheckBGM();
    engine::IEnumerator WaitSound(float time);
    void SetStart();
    void ResetTextScore();
    void ReturnToZereZore3V(SceneName sceneName);
    void PlaySFX(const Clip& sound);

    // The skills.
    void BuySkill(std::int32_t price);
    engine::IEnumerator CoinAnim(std::int32_t CointCount, engine::Ref<engine::GameObject> targetPos,
                                 engine::Ref<engine::Animator> coinAnim);
    engine::IEnumerator PlayAnimation(float time, engine::Ref<engine::Animator> animator);
    void AllDisable();
    void CheckBuyDisable();
    void CheckCanBuySkills() override;
    void ResetAllSkills() override;
    void FreezeReset();
    void BonusTime();
    void ScaleUp();

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<BasketballSkill*> Skills() const;
    void PlayIntroduction();
    PlayroomGameFrame::Entry entry_;
    static inline engine::Ref<BasketballGameManager> instance_;
};

} // namespace Basketball
