#pragma once
#include "activities/tracing/flying/FlyingGameData.h"

#include "foundation/core/Singleton.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/json/OrderedMap.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/media/AudioClip.h"
#include "engine/text/EnumNames.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CharacterSoundManager;
class FlyingGameItemScore;

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Transform;
} // namespace engine

namespace FlyingGame {

class Item;
class Player;
class ShaderController;

// The three stacked layers of one number picture.
struct SpriteScoreSet {
    std::shared_ptr<engine::Sprite> shadow_sprite;
    std::shared_ptr<engine::Sprite> stroke_sprite;
    std::shared_ptr<engine::Sprite> normal_sprite;
};

// Runs one flying game: loads the set's media, introduces the game, opens the
// tutorial panel, counts down, then spawns waves of targets and obstacles on
// the lanes until every target is caught its number of times, and ends with
// the character's flight off the screen.
class FlyingGameManager : public Singleton<FlyingGameManager> {
public:
    using Action = std::function<void()>;
    using Clip = std::shared_ptr<engine::AudioClip>;
    using SpriteRef = std::shared_ptr<engine::Sprite>;

    enum class SFXKey : std::int32_t {
        CountDown = 0,
        HitCorrect = 1,
        HitWrong = 2,
        Start = 3,
        SlowDown = 4,
        PanelIn = 5,
        PanelOut = 6
    };
    ENGINE_NESTED_ENUM_NAMES(SFXKey, {SFXKey::CountDown, "CountDown"}, {SFXKey::HitCorrect, "HitCorrect"},
                             {SFXKey::HitWrong, "HitWrong"}, {SFXKey::Start, "Start"}, {SFXKey::SlowDown, "SlowDown"},
                             {SFXKey::PanelIn, "PanelIn"}, {SFXKey::PanelOut, "PanelOut"})

    FlyingGameData flyingGameData;
    float gameTimer = 0.0f;
    float gameTimeStartSpawn = 3.0f;
    float gameTimeSpawn = 3.0f;
    bool isPause = false;
    bool isDoneTutorial = false;
    std::int32_t itemSpawnChance = 3;
    std::int32_t baseItemRate = 5;
    std::int32_t currentItemRate = 20;
    std::int32_t Chance1 = 10;
    std::int32_t Chance2 = 50;
    float timerLimit = 0.35f;
    engine::Color defaultPanelColor{0.0f, 0.0f, 0.0f, 0.39215687f};
    engine::OrderedMap<std::string, SpriteRef> imageDict;
    engine::OrderedMap<std::string, Clip> soundDict;
    std::vector<ItemData> collectItem;
    std::vector<ItemData> obstacleItem;
    std::vector<ItemData> collectedtItem;
    std::vector<engine::Ref<FlyingGameItemScore>> flyingGameItemScoreList;
    std::deque<engine::Ref<Item>> itemQueue;
    std::vector<engine::Ref<Item>> itemPool;
    float game_object_size = 0.0f;
    engine::Event<> OnGameFinish;
    engine::Ref<Player> player;

    // Set in the scene.
    std::vector<Clip> soundDefault;
    std::vector<engine::Ref<engine::Transform>> spawnPositionItem; // top lane first
    std::vector<engine::Ref<engine::Transform>> _playerPosition;   // top lane first
    engine::Ref<engine::Transform> _spawnPosition;
    engine::Ref<engine::GameObject> laneObj;
    engine::Ref<engine::GameObject> tutorialPanel;
    engine::Ref<engine::RectTransform> tutorialBoard;
    engine::Vector2 boardStart, boardMiddle, boardEnd;
    engine::Ref<engine::Image> dimmingLayer;
    engine::Ref<engine::Transform> tutorialImageGroup;
    engine::Ref<engine::GameObject> tutorial;
    engine::Ref<engine::Image> countdownPicture;
    engine::Ref<engine::RectTransform> countdownBackground;
    std::vector<SpriteRef> countdownImg;
    std::vector<SpriteRef> countdownImgChinese;
    std::vector<SpriteScoreSet> collectSpriteSet; // entry n draws the number n
    engine::ObjectTemplate itemTemplate;
    engine::ObjectTemplate scoreTemplate;
    engine::Ref<engine::Transform> scoreItemPlace;
    engine::Ref<engine::Image> background;
    engine::Ref<ShaderController> shader; // the backdrop's material
    engine::Ref<CharacterSoundManager> sfxCSM;

    // The game speed of a piece's manager, 1 without one; whether it is paused.
    static float SpeedOf(const FlyingGameManager* manager) { return manager ? manager->gameSpeed() : 1.0f; }
    static bool PausedOf(const FlyingGameManager* manager) { return manager && manager->isPause; }
    // 1 unless the text is a decimal number above 0.
    static float ParseGameSpeed(const std::string& text);
    // Whether the Chinese voice set is in use.
    static bool Chinese();

    void Initiate(FlyingGameData data);
    void doBeginning();
    void OnDragStart(engine::Vector2 pointer);
    void OnDragEnd(engine::Vector2 pointer);
    void LanePress(engine::Transform* anchor);
    void doPauseMenu(bool paused) { isPause = paused; }
    void doScore(std::int32_t index);
    void doPopOutCollectedItem(const ItemData& entry);
    static CollectType FindByTag(const std::string& label);
    Item* GetFromPool();
    void SetToPool(Item* item);
    void FreeFromPool(Item* item);
    std::string GetCharacter() const;
    void Delay(float seconds, Action action);
    void EndGameClearData() {}
    void doBackToLearningPath();
    // The gap to the next wave for a draw in [0, 101): 1 s up to Chance1, 1.5 s up to Chance2, else 1.75 s.
    float WaveGap(std::int32_t draw) const;
    void PlaySfx(SFXKey key);
    Clip SearchSfx(SFXKey key) const;

    bool isStart() const { return _isStart; }
    engine::Transform* spawnPosition() const { return _spawnPosition.get(); }
    const std::vector<engine::Ref<engine::Transform>>& playerPosition() const { return _playerPosition; }
    float gameSpeed() const { return _gameSpeed; }

protected:
    void Update() override;

private:
    void LoadPhaseOne();
    void FillLayers(ShaderController& shader, const SpriteRef& backdrop) const;
    void LoadPhaseTwo();
    void FillTutorialPicture(const SpriteRef& picture);
    void Ready();
    void BuildCounters();
    void OpenTutorial();
    engine::IEnumerator FadePanel(engine::Color from, engine::Color to);
    engine::IEnumerator CountDown();
    void CreateCharacter();
    void SpawnWave();
    engine::IEnumerator EndSequence();

    bool _isStart = false;
    float _gameSpeed = 1.0f;
    std::size_t tutorialFilled = 0;
    std::optional<engine::Vector2> dragStart;
    std::optional<engine::Coroutine> panelFade;
};

} // namespace FlyingGame
