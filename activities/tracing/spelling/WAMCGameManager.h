#pragma once
#include "activities/tracing/spelling/SPL2Data.h"

#include "foundation/core/Singleton.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class MoleCard;
class WAMCTimer;
namespace engine {
class Animator;
class AudioClip;
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace engine

// The whack-a-mole word cards played from the playroom: a word is shown and
// spoken, picture cards rise and sink, and a tap on the card of the word
// scores and brings the next word until the timer runs out.
class WAMCGameManager : public Singleton<WAMCGameManager> {
public:
    using SpriteRef = std::shared_ptr<engine::Sprite>;
    using Clip = std::shared_ptr<engine::AudioClip>;
    static constexpr const char* kDefaultName = "quibbDefault";

    // Set in the scene.
    SPL2Data gameData;
    engine::Ref<WAMCTimer> timer;
    std::int32_t amount = 10;
    engine::Ref<engine::Text> wordText;
    std::vector<engine::Ref<MoleCard>> moleCard;
    SpriteRef spriteDefault;
    engine::Ref<engine::Animator> animScore;
    engine::Ref<engine::Text> textScore;
    engine::Ref<engine::Text> textReward;
    engine::Ref<engine::GameObject> coinPanel;
    std::vector<engine::Ref<engine::GameObject>> hideObj;
    std::int32_t level = 6;
    float speed = 2.5f;
    engine::Ref<engine::Image> Bg;
    Clip bgmDefault;
    Clip SfxStart;
    std::int32_t percentOfInCorrect = 8;

    // Loaded.
    SpriteRef mainBgSprite;
    Clip introVoice;
    engine::OrderedMap<std::string, SpriteRef> wordDict;
    engine::OrderedMap<std::string, SpriteRef> reversDict;
    SPL2Data sliceSpriteData;

    // Play state.
    std::int32_t countOfCorrect = 0;
    std::int32_t rewardCounter = 0;
    std::int32_t index = 0;
    std::int32_t maxRange = 0;
    bool isReverse = false;
    std::int32_t wordCountDict = 0; // words whose picture has answered
    bool loadBg = false;
    bool loadBGM = false;
    bool loadIntroVoice = false;
    bool loadItemImg = false;
    bool isStarted = false;

    std::int32_t CountCorrect() const { return countOfCorrect; }
    std::int32_t RewardCounter() const { return rewardCounter; }
    std::string CurrentWord() const;

    engine::Task<void> InitWord();
    void DownLoad();
    void SetupData();
    engine::IEnumerator WaitSound(float seconds);
    void CheckBGM();
    void SetStart();
    void SetupQuestion();
    // Gives a rising card its picture and the word it stands for.
    void SetupInfo(engine::Image* image, MoleCard& card);
    void GetInfo(engine::Image* image, MoleCard& card, const engine::OrderedMap<std::string, SpriteRef>& pictures);
    // A right tap: the score, the next word and a wider range.
    void RightTap();
    void CheckReward();
    void PlayScoreAnimation();
    void IncreaseMaxRange();
    void ResetValues();

protected:
    void Start() override;

private:
    void WordsAnswered();
    void LoadWordPictures();
    void LoadBackground();
    void LoadMusic(const std::string& link, bool intro);
    void PlayIntroduction();
    std::int32_t RangeEnd() const;
};
