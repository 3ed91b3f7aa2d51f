#pragma once
#include "games/runner/runner/RunnerData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CollectItemPanel;

namespace engine {
class AudioClip;
class Button;
class GameObject;
class Sprite;
class SpriteAtlas;
class SpriteRenderer;
class Texture2D;
class Transform;
} // namespace engine

namespace RunningGame {

class UIManager;

// What the two runners' managers share: the set handed over by the activity, up to three words
// picked from it, their pictures awaited one answer a picked word, the scenery dressed for the
// set's theme, a copy of its mascot, the introduction and the music. Each runner fills in its
// own set-up once every picture has arrived, and its own start on the Play button.
class RunnerBase : public engine::MonoBehaviour {
public:
    static constexpr const char* kGameKey = "RUNNINGGAME";
    static constexpr int kSelection = 3;
    static constexpr int kPictureSize = 150;

    // Set in the scene.
    engine::Ref<engine::GameObject> play_panel;
    engine::Ref<engine::Button> play_btn;
    engine::Ref<engine::GameObject> alpha_intro_panel;
    engine::Ref<CollectItemPanel> collect_item_panel;
    engine::Ref<UIManager> itemStrip;
    engine::Ref<engine::GameObject> jumpblock;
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
    bool dataIsReady = false;
    bool gameStart = false;
    bool IsLoadFailed = false;

    // What the game's activity hands over: the set, what to run once the board
    // is up (the loading screen goes) and the game's end.
    void Play(RunningGameData set, std::function<void()> boardUp, std::function<void()> ended);

    // The Play button.
    virtual void Play() = 0;
    const ItemInfo* RandomItemInfo();
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& image_uri) const;
    void CollectItem(const std::string& key);
    const std::string& GetCurrentTheme() const { return currentTheme; }
    Character CharacterSelection() const { return gameData.character; }
    // The volume bgm_volume reads as, 1 when it does not read as a number.
    float MusicVolume() const;

protected:
    void Start() override;
    // Every picked word's picture has arrived and none failed.
    virtual void SetUp() = 0;

    // Dresses the scenery with the set's theme atlas; false for a theme without an atlas.
    bool SetupTheme();
    // The current theme atlas's sprite of that name.
    std::shared_ptr<engine::Sprite> ThemeSprite(const std::string& name) const;
    // A shown copy of the set's mascot under `parent`, none when the scene has no template for it.
    engine::GameObject* CopyMascot(engine::Transform* parent);
    // The loading screen goes.
    void BoardUp();
    void Intro();
    // The game's end, once its runner is done.
    void Ended();
    static void GoHome();
    static void Show(const engine::Ref<engine::GameObject>& object, bool shown);

private:
    void Select();
    void Download();
    void PictureArrived(const std::string& image_uri, std::shared_ptr<engine::Texture2D> texture);
    void TrySetup();
    void EndIntro();
    void PlayMusic();
    const engine::ObjectTemplate* MascotTemplate() const;

    std::function<void()> boardUp_;
    std::function<void()> ended_;
    std::size_t answered_ = 0;
    bool setUp_ = false;
};

} // namespace RunningGame
