#pragma once
#include "activities/cards/match/CardDisplay.h"
#include "activities/cards/match/MatchData.h"
#include "activities/cards/match/MatchManager.h"

#include "foundation/core/Singleton.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class GameObject;
class Image;
class Sprite;
class SpriteAtlas;
} // namespace engine
class CardBoardManager;

// Turns the picked content set into the board: dresses the scene's memory-pair
// cards or creates the connect-node tiles, starts their downloads and the
// introduction, and once the sounds are in starts the game.
class CardLoader : public Singleton<CardLoader> {
public:
    // Set in the scene.
    std::shared_ptr<engine::SpriteAtlas> bgAtlas, bgSpliteAtlas;
    engine::Ref<engine::GameObject> blockWaitPiraSpeak;
    engine::Ref<CardBoardManager> cardBoardManager;
    engine::Ref<MatchManager> matchManager;
    engine::ObjectTemplate cardTempPrefab;
    engine::Ref<engine::GameObject> panelLeftBoard, panelRightBoard, panelMCBoard;
    engine::Ref<engine::Image> bgBoardImg, bgBoardTileImg, blurFilterImg;
    std::shared_ptr<engine::Sprite> leftJigsaw, rightJigsaw, leftJigsawShadow, rightJigsawShadow;
    std::vector<std::shared_ptr<engine::AudioClip>> soundMCDefault, soundCNDefault;

    std::vector<std::shared_ptr<engine::AudioClip>> soundclipList;
    std::vector<engine::Ref<CardDisplay>> matchCardList;
    engine::Ref<CardDisplay> tempMatch1, tempMatch2;
    engine::Event<const std::string&> OnTapCard;
    int32_t openCardCount = 0;
    engine::Ref<CardDisplay> tempConnectNode;
    int32_t nodeLeftCount = 0, nodeRightCount = 0;
    bool isCloseDeck = false;
    MatchDeck matchDeck;
    CNNodes cnNodeDeck;
    int32_t cardSoundUnload = 0;
    int32_t cardImgUnLoad = 0;
    bool isIntroSound = false;
    int32_t cardSizeCount = 0;

    // The cards in random order; cardList is left empty.
    static std::vector<Match::CardData> RandomCard(std::vector<Match::CardData>& cardList);
    static std::vector<Match::CardData> RandomAddCardSide(std::vector<Match::CardData>& leftNode,
                                                          std::vector<Match::CardData>& rightNode);

    void CreateCard(const MatchDeck& tempMatchingDeck, int32_t cardSpriteCount, GameModeType gameModeType,
                    const std::optional<CNNodes>& cnNode);
    void SetBG();
    void SetupIntroSound(const std::string& introSound);
    engine::IEnumerator CheckImgAndSoundEnd();
    void CheckMCBgMusic();
    void CheckCNBgMusic();
    void MatctGameAfterNPCSpeak();
    void ConnectNodeAfterNPCSpeak();
    void DeleteSoundDataFromGame();

private:
    // The card's kind from its type text; an "image_sound" card fetches its sound.
    DataTypeImageAndSound SetupCardSound(CardDisplay* card, const Match::CardData& data, bool keepClip);
    void BuildConnectNode(const CNNodes& node);
    void BuildMatchCard();
    // Once the loading screen is gone: the introduction of the game played, then the game.
    void BeginAfterLoading();
    // The introduction, recorded or spoken, then the music and `begin`.
    void Introduce(const std::string& introduction, const std::string& tts_message, const std::string& voice_name,
                   std::function<void()> music, std::function<void()> begin);
    void PlayMusic(const std::string& bgm_uri, const std::vector<std::shared_ptr<engine::AudioClip>>& defaults,
                   float fetchedVolume);
    void SetPauseExit();
    // Fetches the picture and hands it on when it arrives not empty, while the loader lives.
    void FetchSprite(const std::string& link, std::function<void(std::shared_ptr<engine::Sprite>)> use);
};
