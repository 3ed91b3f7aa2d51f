#pragma once
#include "games/maze/claw_machine/ClawMachineData.h"

#include "foundation/core/Singleton.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class AudioClip;
class Sprite;
class Button;
class GameObject;
class GraphicRaycaster;
class Image;
class RectTransform;
class Text;
} // namespace engine

class ResultParticleManage;

namespace ClawMachine {

class ClawMachineTimer;

// The claw machine's spine: up to ten dictionary words of the tag "easy" with their pictures
// and points (1 to 3), the introduction and the music of the game data (or the scene's own), the
// tutorial button that starts the introduction and then the timer, the large display of each
// caught word (spoken), and the end: the score paid as coins, the playroom character's Fun need
// raised, the quest tracker told, and the way back to the playroom.
class ClawMachineGameManager : public Singleton<ClawMachineGameManager> {
public:
    // Its own key in the remote configuration, so that the rocket drive's key keeps one scene.
    static constexpr const char* kGameKey = "CLAW_MACHINE";
    static constexpr const char* kTag = "easy";
    static constexpr int kWords = 10;
    static constexpr int kRequests = 2;
    static constexpr int kMostPoints = 3;
    static constexpr const char* kQuestGame = "CLAW_MACHINE";
    static constexpr int kQuestScore = 5;
    static constexpr float kFingerSeconds = 3.0f;
    static constexpr float kClickFingerSeconds = 2.0f;

    // What a prize shows when it pops up: its word, its points and its picture.
    struct ClawMachineItem {
        std::string name;
        std::int32_t score = 0;
        std::shared_ptr<engine::Sprite> itemSprite;
    };

    // Set in the scene.
    engine::Ref<engine::Text> scoreTotalText;
    engine::Ref<ClawMachineTimer> clawMachineTimer;
    int time = 60;
    engine::Ref<ResultParticleManage> result;
    engine::Ref<engine::GameObject> alpha, alphaBlock, coinShowObject, endConditionPanel;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Text> itemWord;
    engine::Ref<engine::RectTransform> itemPanelRect;
    std::shared_ptr<engine::AudioClip> bgmDefault;
    engine::Ref<engine::GraphicRaycaster> controllRaycast;
    engine::Ref<engine::Button> tutorialButton, backButton;
    engine::Ref<engine::GameObject> fingerObj, fingerObjClick, blockImage;
    ClawMachineData gameData; // the scene's own until the game data replaces it

    // The game's state.
    std::int32_t scoreTotal = 0;
    ClawMachineDict gameDict;
    std::vector<std::pair<std::string, std::shared_ptr<engine::Sprite>>> wordDict; // in arrival order
    std::vector<std::int32_t> scoreList;                                           // the points of each entry
    std::size_t wordDictCount = 0;
    int wordRequests = 0;
    bool isLoaded = false, isSpeak = false, isFinish = false, isItemShowWord = false;

    // Whether a screen of that aspect ratio shows the extra frame.
    static bool ShowsBlockImage(float aspect);
    // Plays with the game data (from the server, or the scene's own from the playroom); `ended`
    // runs once the coins have been paid.
    void Play(ClawMachineData data, std::function<void()> ended);
    // Played from the playroom: the activity is timed and the scene's own record plays.
    void PlayFromPlayroom(std::function<void()> ended);
    // A catch of the claw; ignored once the time is up.
    void SetScore(std::int32_t score, std::shared_ptr<engine::Sprite> itemSprite, const std::string& itemWord);
    // A word drawn for a prize; the same record each time, refilled.
    const ClawMachineItem& GetRandomClawMachineItem();
    bool IsConditionTrue() const { return isItemShowWord; }
    // The end, once the timer runs out.
    void TimeUp();

protected:
    void Start() override;

private:
    void LoadBGM();
    void RequestWords();
    void WordsArrived(const std::string& reply);
    void DownLoadImage();
    void PictureArrived(const DicPhonicsData& word, std::shared_ptr<engine::Sprite> picture);
    void Ready();
    void StartTutorial();
    void IntroductionSpoken();
    engine::IEnumerator ShowCaught(int shown);
    engine::IEnumerator EndWhenShown();
    void PayCoins();
    // The faulty-content dialog, whose OK leads back to the playroom.
    static void Refuse(const std::string& what);

    ClawMachineItem itemRandom_;
    int shown_ = 0; // the catches shown so far
    std::function<void()> ended_;
};

} // namespace ClawMachine
