#pragma once
#include "games/runner/runner/RunnerData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CollectItemPanel;

namespace engine {
class AudioClip;
class BoxCollider2D;
class Button;
class GameObject;
class Sprite;
class SpriteAtlas;
class SpriteRenderer;
class Text;
class Texture2D;
class Transform;
} // namespace engine

namespace RunningGame {

class PlayerManager;
class ProgressBar;
class UIManager;
class WordsManager;

// The runner's spine: it picks up to three words of the set, downloads their
// pictures, dresses the scene for the set's mascot and theme, builds the
// course, plays the introduction and the music, starts the run on the Play
// button and ends it once, when the stamina is gone or the finish is reached.
class GameManager : public engine::MonoBehaviour {
public:
    static constexpr const char* kGameKey = "RUNNINGGAME";
    static constexpr int kSelection = 3;
    static constexpr int kPictureSize = 150;
    static constexpr float kWordStamina = 8.0f;
    static constexpr float kHitStamina = 4.0f;
    static constexpr engine::Vector2 kFlyingOffset{0.0f, 1.75f};
    static constexpr engine::Vector2 kFlyingSize{40.0f, 1.0f};

    // Set in the scene.
    engine::Ref<engine::GameObject> play_panel;
    engine::Ref<engine::Button> play_btn;
    engine::Ref<engine::GameObject> alpha_intro_panel;
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<WordsManager> wordsManager;
    engine::Ref<PlayerManager> playerManager;
    engine::Ref<CollectItemPanel> collect_item_panel;
    engine::Ref<UIManager> itemStrip;
    engine::Ref<engine::Text> coinCountText;
    engine::Ref<engine::GameObject> coinScorePanel;
    engine::Ref<engine::GameObject> jumpblock;
    engine::Ref<engine::GameObject> notice;
    engine::Ref<engine::BoxCollider2D> flyingCollider;
    std::vector<std::shared_ptr<engine::SpriteAtlas>> ref_themesAtlas; // index = Theme
    engine::ObjectTemplate ref_character_dovo;
    engine::ObjectTemplate ref_character_pira;
    engine::ObjectTemplate ref_character_frillo;
    std::vector<std::shared_ptr<engine::AudioClip>> audioList;
    engine::Ref<engine::SpriteRenderer> backgroundImg;
    engine::Ref<engine::SpriteRenderer> subbg_02;
    engine::Ref<engine::SpriteRenderer> subbg_03;
    engine::Ref<engine::GameObject> ground_01;
    engine::Ref<engine::GameObject> ground_02;
    engine::Ref<engine::Transform> paradePath;
    std::vector<engine::ObjectTemplate> itemSetEasy;
    std::vector<engine::ObjectTemplate> itemSetNomal;
    engine::ObjectTemplate jungle_obs;
    engine::ObjectTemplate space_obs;
    std::shared_ptr<engine::AudioClip> sadSfx;
    std::shared_ptr<engine::AudioClip> characterSFX;

    // The run's state.
    RunningGameData gameData;
    std::vector<ItemInfo> item_selection;
    std::map<std::string, std::shared_ptr<engine::Sprite>> itemDict;
    std::vector<int> tempItemSelection;
    int index = 0;
    std::string currentTheme;
    std::shared_ptr<engine::SpriteAtlas> currentThemeAtlas;
    bool isLoadThemeDone = false;
    bool isLoadChDone = false;
    std::shared_ptr<engine::AudioClip> intro_voice;
    int coinCount = 0;
    bool dataIsReady = false;
    bool gameStart = false;
    bool IsLoadFailed = false;
    engine::Vector2 oldOffset{};
    engine::Vector2 oldSize{};

    // What the game's activity hands over: the set, what to run once the board
    // is up (the loading screen goes) and the game's end.
    void Play(RunningGameData set, std::function<void()> boardUp, std::function<void()> ended);

    // The Play button.
    void Play();
    void StartGame();
    const ItemInfo* RandomItemInfo();
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& image_uri) const;
    void GameSpeed(float speed);
    // Ends the run on the next frame; later requests are ignored.
    void EndGame();
    void IncreaseCoin();
    void ShakeStaminaBar();
    void ActiveFlyingCollider(bool active);
    void IncreaseStamina(float value);
    void DecreaseStamina(float value);
    void CollectItem(const std::string& key);
    const std::string& GetCurrentTheme() const { return currentTheme; }
    Character CharacterSelection() const { return gameData.character; }
    // The stamina bar is empty: a flight is cut short, the mascot is sad and the run ends.
    void StaminaRanOut();
    // The volume bgm_volume reads as, 1 when it does not read as a number.
    float MusicVolume() const;

protected:
    void Start() override;

private:
    void Select();
    void Download();
    void PictureArrived(const std::string& image_uri, std::shared_ptr<engine::Texture2D> texture);
    void TrySetup();
    void SetupCharacter();
    void SetupTheme();
    // The current theme atlas's sprite of that name.
    std::shared_ptr<engine::Sprite> ThemeSprite(const std::string& name) const;
    void SetupItemParade();
    void BuildParades(std::vector<engine::ObjectTemplate> templates,
                      std::vector<engine::Ref<engine::GameObject>>& into);
    void ReplaceObstacle(engine::Transform* obstacle);
    void Ready();
    void Intro();
    void EndIntro();
    void PlayMusic();
    void Ended();

    std::function<void()> boardUp_;
    std::function<void()> ended_;
    std::size_t answered_ = 0;
    bool setUp_ = false;
    bool ending_ = false;
};

} // namespace RunningGame
