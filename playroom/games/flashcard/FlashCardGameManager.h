#pragma once
#include "playroom/games/flashcard/FlashCardData.h"
#include "playroom/games/frame/MediaJoin.h"
#include "playroom/games/frame/PlayroomGameFrame.h"
#include "playroom/room/PlayroomMiniGame.h"

#include "foundation/ui/HomeCellGamePlayRoomData.h"

#include "engine/core/Coroutine.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
} // namespace engine

namespace FlashCardGame {

class FlashCardCharacterManage;
class FlashCardTimer;
class ItemScript;

// The flash cards: a word is shown and spoken, four picture cards are dealt, and the child taps
// the picture of the word; rounds follow each other until the one count-down runs out, and the
// score is the right taps. It plays in its own scene or over the room from a need bubble; either
// host starts it once with the end's handler.
class GameManager : public Zerezore3V::PlayroomMiniGame {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    using SpriteRef = std::shared_ptr<engine::Sprite>;
    static constexpr const char* kTemplate = "Zerezore3V/FlashCardCanvas";
    static constexpr const char* kGameKey = "FLASH_CARD";
    static constexpr const char* kTag = "easy";
    static constexpr std::int32_t kWords = 10;
    static constexpr std::size_t kCards = 4;
    static constexpr float kInputLock = 1.35f;
    static constexpr float kSchoolEnd = 2.5f;

    // The canvas of the game with its manager, as the scene and the room's bubble create it.
    static engine::ObjectTemplate Template();

    // Set in the scene.
    FlashCardData gameData;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<FlashCardTimer> flashCardTimer;
    engine::Ref<FlashCardCharacterManage> characterManage;
    engine::Ref<engine::GameObject> wordPanel;
    engine::Ref<engine::RectTransform> wordContainer;
    engine::Ref<engine::Text> wordText;
    engine::Ref<engine::RectTransform> barCorrect;
    engine::Ref<engine::Transform> barCorrectContent;
    std::vector<engine::Ref<engine::Button>> itemButtons;
    std::vector<engine::Ref<ItemScript>> itemScriptList;
    engine::Ref<engine::GameObject> panelButton;
    std::vector<SpriteRef> spriteBgList;
    engine::Ref<engine::Image> background;
    engine::ObjectTemplate correctObject, inCorrectObject; // the marks of a right and a wrong answer
    engine::Ref<engine::GameObject> panelShowCoinAlpha;
    engine::Ref<engine::Transform> panelShowCoin;
    engine::Ref<engine::Transform> coinShowObject;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::GameObject> canvasCoin;
    engine::Ref<engine::Button> backButton;
    Clip backGroundMusic, correctSfx, inCorrectSfx, cardFlip1Sfx, cardFlip2Sfx, uiShowCoinPopup;

    // State.
    HomeCellGamePlayRoomData gameDataHomeCell;
    engine::OrderedMap<std::string, SpriteRef> wordDict;
    std::vector<std::string> wordKeyList, wordList, choiceWordList, wordItemList;
    std::vector<SpriteRef> imageItemList;
    std::string wordCorrect;
    std::int32_t roundCount = 0;
    std::int32_t correctCount = 0;
    float animationTime = 0.0f;
    bool isClick = true;
    bool isEnd = false;
    bool isFirstRound = false;
    bool isHomeCell = false;
    std::function<void(std::int32_t)> OnTimeFinish;
    std::string introVoice = "flash_card_intro_word";
    Clip introVoiceAudio;
    PlayroomGameFrame::WordPictures pictures;

    std::int32_t CorrectCount() const { return correctCount; }
    const std::string& WordCorrect() const { return wordCorrect; }
    bool IsEnd() const { return isEnd; }

    void Init(std::function<void(std::int32_t score)> callback) override;
    void GetFlashCardGameDataByID(const std::string& gameId);
    void SetIntroVoice();
    void LoadBGM();
    void LoadBG();
    void LoadDict();
    engine::Task<void> GetDicPhonicsDataAsync();
    void DownLoadImage();
    void SetupData();
    void ShowPanel();
    void SetWordList();
    void ReuseChoice();
    void ShowWordRound();
    void PlayTTs(const std::string& word, const std::string& voice, std::int32_t pitch, std::function<void()> callback);
    void RandomImage();
    void SetImage();
    void ShowHideFinger(std::function<void()> callback);
    // A tap on the card at that place.
    void OnCard(std::size_t card);
    engine::IEnumerator CheckWordCorrect(std::string itemWord, engine::Ref<ItemScript> iScript);
    void ResetValue();
    // The scene's end handler: the quest, then the coins (none in school mode), and the way back.
    void EndGame(std::int32_t score);

protected:
    void Start() override;

private:
    void Entrance();
    void RandomBackground();
    void ShowMark(const engine::ObjectTemplate& mark);
    void PlayClip(const Clip& clip);
    void PayCoins(std::int32_t coins);
    SceneName Back() const;

    bool initCalled_ = false;
};

} // namespace FlashCardGame
