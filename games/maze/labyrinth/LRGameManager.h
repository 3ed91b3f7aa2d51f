#pragma once
#include "games/maze/labyrinth/LabyrinthData.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class Sprite;
class SpriteRenderer;
class Texture2D;
} // namespace engine

class LRAddFinger;
class LRShowCollectItem;
class LRUIManager;
class MazeGenerator;

// The labyrinth scene's manager: it takes the set the activity read, downloads
// its pictures, chooses the rounds, fills the item panel, builds the first maze
// once every download has answered, plays the introduction and the music, and
// answers the other components' questions about the chosen rounds. Its end (after
// the last maze) is one call that the activity turns into the guide's cheer and
// the next activity.
class LRGameManager : public engine::MonoBehaviour {
public:
    static constexpr const char* kGameKey = "LABYRINTH";
    static constexpr float kMusicVolume = 0.25f;
    static constexpr float kFloorPixels = 100.0f;

    // Set in the scene.
    engine::Ref<LRUIManager> uiManager;
    engine::Ref<MazeGenerator> mazeGenerator;
    engine::Ref<LRShowCollectItem> showItem;
    engine::Ref<LRAddFinger> addFinger;
    engine::Ref<engine::SpriteRenderer> backGround;
    std::shared_ptr<engine::Sprite> cellSpriteDefault;
    std::shared_ptr<engine::Sprite> wallSpriteDefault;
    std::shared_ptr<engine::Sprite> headSpriteDefault;
    std::shared_ptr<engine::Sprite> bodySpriteDefault;
    std::shared_ptr<engine::Sprite> neckSpriteDefault;

    // The game's state.
    LabyrinthGameData gameData;
    std::vector<LRGameRound> tempGameData;
    engine::OrderedMap<std::string, std::shared_ptr<engine::Sprite>> itemDict;
    std::shared_ptr<engine::AudioClip> collectSfx;
    bool isLoadItemFailed = false;
    bool isLoadBackgroundFailed = false;
    bool isLoadCellTileFailed = false;
    bool isLoadCharacterFailed = false;

    // Plays `set`; `gameOver` runs once, after the last maze.
    void Play(LabyrinthGameData set, std::function<void()> gameOver);

    const std::vector<LRGameRound>& TempGameData() const { return tempGameData; }
    LRPointPosition GetStartPoint(std::int32_t round) const { return tempGameData.at(Index(round)).start_point; }
    LRPointPosition GetEndPoint(std::int32_t round) const { return tempGameData.at(Index(round)).end_point; }
    const LRItemInfo& GetItemInfo(std::int32_t round) const { return tempGameData.at(Index(round)).items_info; }
    std::shared_ptr<engine::Sprite> GetSpriteItem(std::int32_t round) const;
    void Setpanel(bool isActive);
    // The input-blocking panel is up: the head takes no press.
    bool Blocked() const;
    const std::shared_ptr<engine::Sprite>& GetCellSprite() const { return cellSpriteDefault; }
    const std::shared_ptr<engine::Sprite>& GetWallSprite() const { return wallSpriteDefault; }
    const std::shared_ptr<engine::Sprite>& GetHeadSprite() const { return headSpriteDefault; }
    const std::shared_ptr<engine::Sprite>& GetBodySprite() const { return bodySpriteDefault; }
    const std::shared_ptr<engine::Sprite>& GetNeckSprite() const { return neckSpriteDefault; }
    std::shared_ptr<engine::AudioClip> CollectSfx() const { return collectSfx; }

    // The rounds a game plays of `rounds`: three drawn without repetition from 4 or more, else
    // all in order; none when there is nothing to collect (no round, or an empty first word).
    static std::vector<LRGameRound> ChooseRounds(std::vector<LRGameRound> rounds);

    // The item panel was closed: the introduction's speech was stopped with it, so its end no
    // longer comes to release the maze, and the panel is released here instead.
    void IntroCut();
    // The last maze is done: the music pauses, the shared buttons hide and the game ends.
    void GameOver();

protected:
    void Awake() override;
    void Start() override;

private:
    static std::size_t Index(std::int32_t round) { return static_cast<std::size_t>(round); }
    void DownLoad();
    void LoadBackground();
    void LoadTile(const std::string& url, std::shared_ptr<engine::Sprite>& into);
    void LoadCharacter(const std::string& url, std::shared_ptr<engine::Sprite>& into, bool& failed);
    void LoadItems();
    // Counts one request out and one answer in; the set-up runs with the last answer.
    void Requested() { ++pending_; }
    void Answered();
    void SetUp();
    void Intro();
    void PlayIntroClip(std::shared_ptr<engine::AudioClip> clip);
    engine::IEnumerator WaitIntro(float seconds);
    void IntroEnded();
    void PlayMusic();

    std::function<void()> gameOver_;
    int pending_ = 0;
    bool introPending_ = false;
};
