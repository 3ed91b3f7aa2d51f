#pragma once
#include "games/runner/rocket_drive/RocketDriveData.h"
#include "games/runner/runner/CollectItemPanel.h"
#include "games/runner/runner/RunnerData.h"

#include "foundation/core/Singleton.h"

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace RunningGame {
class UIManager;
}

namespace engine {
class AudioClip;
class Button;
class GameObject;
class Sprite;
class Texture2D;
} // namespace engine

// The rocket drive's spine: it dresses the scene for the content's theme (the
// character in the vehicle, the atlas sorted into obstacle, tile and layer
// pictures, the engine sound, the obstacle templates), draws the words,
// downloads their pictures, plays the introduction and the music, and runs
// the callbacks waiting for the game to be ready once all five readiness
// flags are set.
class RDGameManager : public Singleton<RDGameManager> {
public:
    static constexpr const char* kGameKey = "DRIVINGGAME";
    static constexpr int kSelection = 3;
    static constexpr int kPictureSize = 256;
    static constexpr float kTouchSeconds = 2.0f;
    static constexpr float kMusicVolume = 0.3f;

    // Set in the scene.
    std::vector<RocketDriveData> rdGameData; // index = the content's theme
    std::string unmove_obstacle = "obstacle";
    std::string move_obstacle = "moveObs";
    std::string move_obstacle_custom = "costomObs";
    std::string bg_game = "bg";
    std::string bg_layer = "layer";
    std::string vehicle = "vehicle";
    std::vector<std::shared_ptr<engine::AudioClip>> bgmList;
    engine::Ref<engine::GameObject> playerGameObject;
    engine::Ref<engine::GameObject> alphaPanel;
    engine::Ref<engine::GameObject> panelDia;
    engine::Ref<engine::Button> okButton;
    engine::Ref<CollectItemPanel> collect_item_panel;
    engine::Ref<RunningGame::UIManager> itemStrip; // the introduction dialog's pictures

    // The game's state.
    std::map<std::string, std::shared_ptr<engine::Sprite>> itemDict;
    RunningGame::RunningGameData gameData;
    bool IsLoadFailed = false;
    std::vector<std::shared_ptr<engine::Sprite>> unmoveObstacle_, moveObstacle_, moveObstacle_custom, _layer;
    std::vector<ItemInfo> current_item;
    bool onHit = false;
    std::function<void()> OnDisableFinger;
    int CurrentmaxScore = 0;
    bool touching = false;
    bool isLoadTextureReady = false, isAtlasReady = false, isSoundReady = false, isObstacleReady = false,
         isObstacleMoveReady = false;
    std::vector<engine::ObjectTemplate> obstaclesObject, obstaclesMoveObject;
    engine::ObjectTemplate obstacle_backhole;
    int countObs = 0, countObsMove = 0;
    std::function<void()> onReady;

    // What the game's activity hands over: the checked set, what runs once the game is ready
    // (the loading screen goes) and the game's end. A second call is ignored.
    void SetData(RunningGame::RunningGameData set, std::function<void()> ready, std::function<void()> ended);

    // Runs the callback now when the pictures, the atlas and the sound are ready, else once the game is.
    void GetAvailable(std::function<void()> callback);
    const ItemInfo* RandomItemInfo() const;
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& image_uri) const;
    engine::ObjectTemplate GetObstacleObject() const;
    engine::ObjectTemplate GetObstacleMoveObject() const;
    engine::ObjectTemplate GetObstacleBlackHole() const { return obstacle_backhole; }
    std::shared_ptr<engine::Sprite> getSpriteObstacle() const;
    std::shared_ptr<engine::Sprite> getBackGroundLayer() const;
    // A custom picture when the draw of 0 to 99 is above 60 or the theme is 0.
    std::shared_ptr<engine::Sprite> getSpriteMoveObstacle(bool& isCustom) const;
    int getTheme() const { return static_cast<int>(gameData.theme); }
    engine::Vector3 GetPlayerPosition() const;
    // The vehicle flashes for 2 s.
    void Touch();
    bool getTouch() const { return touching; }
    void setMaxScore();
    int getMaxScore() const { return CurrentmaxScore; }
    // The round's end: the celebration and the next activity.
    void Ended();

    // The atlas's sprites sorted by the name parts (a sprite lands in every list it matches);
    // the tile picture is the last sprite naming bg_game.
    void SortAtlas(const std::vector<std::shared_ptr<engine::Sprite>>& sprites);
    std::shared_ptr<engine::Sprite> tilePicture;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetUpThemeData();
    void CheckItemlistCount();
    void Download();
    void PictureArrived(const std::string& image_uri, std::shared_ptr<engine::Texture2D> texture);
    void SetUpData();
    void PrepareDataOnReady();
    void CheckSoundIntroVoice();
    void CheckBackgroundMusic();
    void HideAlpha();
    void CloseIntroduction();

    std::function<void()> ready_;
    std::function<void()> ended_;
    std::size_t answered_ = 0;
    bool entered_ = false;
    bool readied_ = false;
};
