#pragma once
#include "games/runner/jetpack/JetpackData.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class AudioClip;
class GameObject;
class Sprite;
class SpriteRenderer;
class Transform;
} // namespace engine

namespace JetPack {

class PlayerManager;

// The jetpack game's manager: it takes the set the activity read, downloads the backgrounds, the
// wall, the words' pictures and sounds and the music behind eight load flags, fills the collect
// panel, plays the introduction and starts the flight; it counts each collected word up to its
// required number, draws the word the spawner sends next, and once every word is done plays the
// victory, clears the sky and flies the character off, which ends the game.
class JetPackGameManager : public engine::MonoBehaviour {
public:
    static constexpr float kFlyGravity = 2.0f;

    // Set in the scene.
    engine::Ref<engine::SpriteRenderer> mainBg, subBg1, subBg2;
    engine::Ref<engine::GameObject> character;
    engine::Ref<engine::GameObject> alphaIntroPanel;
    engine::Ref<engine::GameObject> spawner;
    engine::Ref<engine::Transform> centerPoint;
    engine::Ref<PlayerManager> playerManager;
    engine::Ref<engine::GameObject> blockControl;
    engine::Ref<engine::Transform> collectPanel; // where the collect panel's entries go
    engine::ObjectTemplate collectItem;
    std::shared_ptr<engine::AudioClip> victorySFX;
    std::shared_ptr<engine::AudioClip> bgm; // the scene's own music unless the set names one

    // The game's state.
    JetpackGameData gameData;
    bool isLoadFailed = true;
    bool loadMusicIntro = false, loadBgm = false, loadBg = false, loadSubBg1 = false, loadSubBg2 = false,
         loadObstacle = false, loadItemImg = false, loadItemSound = false;
    std::shared_ptr<engine::AudioClip> introVoice;
    std::shared_ptr<engine::Sprite> mainBgSprite, subBg1Sprite, subBg2Sprite, obstacleSprite;
    std::map<std::string, std::shared_ptr<engine::Sprite>> itemDict;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> itemSfxDict;
    std::map<std::string, int> itemCollectDict;
    std::map<std::string, bool> itemCheckDict;
    bool startGame = false;
    int currentIndex = 0;

    // Plays `set` (already found playable): `ready` runs once it is set up, `gameOver` once the
    // character has flown off.
    void Play(JetpackGameData set, std::function<void()> ready, std::function<void()> gameOver);

    // A word was collected `amount` times.
    void ItemIncrease(const std::string& word, int amount);
    // A word still to send, drawn at random; none when every word has gone.
    std::optional<ItemInfo> RandomItemInfo();
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& word) const;
    std::shared_ptr<engine::Sprite> GetImgObstacle() const;
    // The end test: every word left is done.
    void CheckItemCount();
    // The word's collect sound, or none.
    std::shared_ptr<engine::AudioClip> SoundOf(const std::string& word) const;
    int GetSFXCount() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void DownLoad();
    void LoadPicture(const std::string& url, const std::string& missing, std::shared_ptr<engine::Sprite>& into,
                     bool& flag);
    void LoadClip(const std::string& url, std::shared_ptr<engine::AudioClip>& into, bool& flag);
    void LoadItems();
    bool LoadCheck();
    void SetupData();
    void SetItem();
    void Introduce();
    void CheckBGM();
    void SetStart();
    void EndGame();
    engine::IEnumerator FlyOff();
    engine::IEnumerator Glide(engine::Vector3 to);

    std::function<void()> ready_;
    std::function<void()> gameOver_;
    bool failed_ = false;
    bool setUp_ = false;
    bool ended_ = false;
};

} // namespace JetPack
