#pragma once
#include "games/maze/arrow_path/SequenceGameData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/json/OrderedMap.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class Sprite;
class Texture2D;
} // namespace engine

namespace ArrowPath {

class SPUIGameManager;
class SqCollectItem;
class TileMap;

// The look of one theme: the character's vehicle, the obstacles and the vehicle's engine sound.
struct SequenceGameAssetRef {
    SQTheme theme = SQTheme::Forest;
    engine::ObjectTemplate OBJplayer;
    std::vector<engine::ObjectTemplate> ref_Obstacles;
    std::shared_ptr<engine::AudioClip> moveSfx;
};

// The arrow path game's spine: it takes the set the activity read, picks the
// round items, downloads their pictures (one answer per round item, so two
// items of one picture still complete the set-up), sets the theme and the
// board up, plays the introduction and the music, and answers the other
// pieces' questions about the rounds.
class SPGameManager : public engine::MonoBehaviour {
public:
    static constexpr const char* kGameKey = "SEQUENCEGAME";
    static constexpr int kRoundItems = 3;
    static constexpr int kPictureSide = 256;
    static constexpr float kMusicVolume = 0.25f;

    // Set in the scene.
    std::vector<SequenceGameAssetRef> RefData; // indexed by theme
    std::vector<std::shared_ptr<engine::AudioClip>> bgmList;
    engine::Ref<TileMap> map;
    engine::Ref<SqCollectItem> collectItem;
    engine::Ref<SPUIGameManager> ui;

    // The game's state.
    std::vector<SqItemInfo> current_item;
    SequenceGameData gameData;
    engine::OrderedMap<std::string, std::shared_ptr<engine::Sprite>> itemDict;
    bool isGameReady = false;
    bool isLoadFailed = false;
    std::vector<std::function<void()>> onReady;

    // Plays `set` (one the activity found playable: it has items, the first of up to three with
    // its word): `boardShown` runs once its content has passed the media check (the loading
    // screen may go), `finished` at the end of the last round. A second call while a set loads
    // or plays is dropped.
    void SetData(SequenceGameData set, std::function<void()> boardShown, std::function<void()> finished);

    void CheckItemlistCount();
    void Download();
    void SetUpData();
    void CheckSoundIntroVoice();
    void CheckBackgroundMusic();

    // Runs `callback` once the set-up is done: at once when it is.
    void GetAvailable(std::function<void()> callback);

    const std::string& ItemInfo(int round) const;
    const std::string& GetNameItem(int round) const;
    const std::string& TTsString(int round) const;
    int GetItemInfoCount() const { return static_cast<int>(current_item.size()); }
    // The picture of the address; none (with a warning) for an address not downloaded.
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& image_uri) const;
    // The item of `round`'s `scale` text.
    const std::string& ItemScaleText(int round) const;

    SQTheme GetTheme() const { return gameData.theme; }
    Difficulty GetDifficulty() const { return gameData.difficulty; }
    SPControl GetGameControl() const;
    engine::ObjectTemplate Getplayer() const;
    engine::ObjectTemplate GetObstacleSpr() const;
    void SetMoveSfx();

    // The game's end, told by the screen after the last round.
    void Finished();

protected:
    void Start() override;

private:
    void PictureArrived(const std::string& address, std::shared_ptr<engine::Texture2D> texture);
    void LoadClip(const std::string& address, std::function<void(std::shared_ptr<engine::AudioClip>)> arrived);
    void IntroArrived(std::shared_ptr<engine::AudioClip> clip);
    void IntroEnded();
    static void AudioFailed();
    const SequenceGameAssetRef* ThemeAssets() const;

    bool started_ = false;
    std::size_t picturesIn_ = 0;
    std::function<void()> boardShown_;
    std::function<void()> finished_;
};

} // namespace ArrowPath
