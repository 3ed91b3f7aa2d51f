#pragma once
#include "activities/cards/match/MatchData.h"

#include "foundation/core/Singleton.h"
#include "foundation/sound/SFXData.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/text/EnumNames.h"

#include <memory>
#include <optional>

namespace engine {
class Animator;
class Image;
class Sprite;
class Text;
} // namespace engine
class CardBoardManager;
class CardLoader;
class ConnectNodeCorrect;
class MatchCardCorrect;

enum class GameModeType { MatchCard = 0, ConnectNode = 1 };
ENGINE_ENUM_NAMES(GameModeType, {GameModeType::MatchCard, "MatchCard"}, {GameModeType::ConnectNode, "ConnectNode"})

enum class SoundEffectType { open = 0, correct, wrong, cardOn, cardOff, winner, Fx, CardFlip1, CardFlip2 };

// The state of the match scene's game: which game it plays, how many pairs or
// connections it needs and has, its sound effects, and the end of the game.
class MatchManager : public Singleton<MatchManager> {
public:
    int32_t _cardCount = 0;
    engine::Ref<engine::Image> bgBoard; // set in the scene
    engine::Ref<CardBoardManager> cardBoardManager;
    engine::Ref<CardLoader> cardLoader;
    engine::Ref<ConnectNodeCorrect> connectNodeCorrect;
    engine::Ref<MatchCardCorrect> matchCardCorrect;
    std::shared_ptr<engine::AudioClip> charaterIn, charaterOut, card_shuffle_sfx;
    std::shared_ptr<SFXData> mcGame, cnGame; // each holds "Open", "Correct", "Wrong" and "Win"
    bool isDrag = false;                     // a connect-node drag may begin
    engine::Event<> OnEventCompleted;
    engine::Ref<engine::Animator> popup_text;
    engine::Ref<engine::Text> text_popup;

    bool IsWaitAniCardEnd = false;
    int32_t CountCorrectMatching = 0;
    int32_t MatchCardCount = 0;
    bool IsWaitStartGame = false;
    ::GameModeType gameModeType = ::GameModeType::MatchCard;
    ::GameModeType GameModeType() const { return gameModeType; }
    void ChangeGameMode(::GameModeType changeMode) { gameModeType = changeMode; }

    // Counts the pairs, fills the slots and builds the board of the set.
    void MatchMcAlready(const MatchDeck& myDeck);
    void MatchCnAlready(const MatchDeck& myDeck, const CNNodes& nodes);
    void PlaySoundEffect(SoundEffectType soundEffectType, float volumn);
    // The board is free again; the game is won once every pair or connection is made.
    void CheckEndGame();
    void EndGame();
};
