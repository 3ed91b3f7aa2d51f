/*
 * Keeps the counts of the match game and decides when it is won. MatchMcAlready or MatchCnAlready
 * sets the target, lays out the slots and then has the loader create the cards. CheckEndGame
 * compares the pairs made with that target, and a win runs EndGame after a short delay, where
 * OnEventCompleted tells the listeners.
 */
#include "activities/cards/match/MatchManager.h"
#include "activities/cards/match/CardBoardManager.h"
#include "activities/cards/match/CardLoader.h"
#include "activities/cards/match/ConnectNodeCorrect.h"
#include "activities/cards/match/MatchCardCorrect.h"

#include "backend/storage/DownloadFuntion.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "learning/WaitExtention.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace {

// The win sound plays this long before the celebration.
constexpr float kEndDelay = 0.2f;

} // namespace

void MatchManager::MatchMcAlready(const MatchDeck& myDeck) {
    _cardCount = static_cast<int32_t>(myDeck.cards.size());
    if (!myDeck.background_uri.empty()) {
        // The load may end after the board is gone or bring no sprite; the picture then stays as
        // it was.
        engine::Ref<engine::Image> board = bgBoard;
        DownloadFuntion::Instance()->LoadSprite(myDeck.background_uri, [board](std::shared_ptr<engine::Sprite> sprite) {
            if (board && sprite) board->sprite(sprite);
        });
    }
    // 8 cards make 4 pairs; an odd count would leave the earlier target in place.
    if (_cardCount % 2 == 0) MatchCardCount = _cardCount / 2;
    if (matchCardCorrect) matchCardCorrect->InitMatchSlot(MatchCardCount);
    cardLoader->CreateCard(myDeck, _cardCount, gameModeType, std::nullopt);
}

void MatchManager::MatchCnAlready(const MatchDeck& myDeck, const CNNodes& nodes) {
    _cardCount = static_cast<int32_t>(myDeck.cards.size());
    if (bgBoard) bgBoard->gameObject()->SetActive(true);
    CardLoader* loader = cardLoader.get();
    // The loader's column counts must be set by now. With 3 and 4 tiles a match_count of 2 asks
    // for 2 connections, and 0 asks for 3.
    MatchCardCount =
        nodes.match_count >= 1 ? nodes.match_count : std::min(loader->nodeLeftCount, loader->nodeRightCount);
    if (connectNodeCorrect) connectNodeCorrect->InitNodeSlot(MatchCardCount);
    loader->CreateCard(myDeck, _cardCount, gameModeType, nodes);
}

void MatchManager::PlaySoundEffect(SoundEffectType soundEffectType, float volumn) {
    const char* key = nullptr;
    switch (soundEffectType) {
    case SoundEffectType::open: key = "Open"; break;
    case SoundEffectType::correct: key = "Correct"; break;
    case SoundEffectType::wrong: key = "Wrong"; break;
    case SoundEffectType::winner: key = "Win"; break;
    default: return;
    }
    const std::shared_ptr<SFXData>& set = gameModeType == ::GameModeType::ConnectNode ? cnGame : mcGame;
    if (!set) return;
    if (auto clip = set->GetSound(key))
        if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(clip, volumn);
}

void MatchManager::CheckEndGame() {
    // The board is freed even while pairs remain. The test below is for equality, so a pair must
    // be counted exactly once.
    IsWaitAniCardEnd = false;
    if (CountCorrectMatching != MatchCardCount) return;
    if (charaterOut)
        if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(charaterOut);
    WaitExtention::Wait(this, kEndDelay, engine::BindTo(this, [this] { EndGame(); }));
}

void MatchManager::EndGame() {
    if (cardLoader && cardLoader->blurFilterImg) cardLoader->blurFilterImg->enabled(false);
    // The connected pairs, placed hidden, show once the game is won.
    if (gameModeType == ::GameModeType::ConnectNode && connectNodeCorrect)
        connectNodeCorrect->SetActiveAtConnenetNodeEndGame();
    // Comes last, so listeners find the veil off and the connected pairs showing.
    OnEventCompleted.Invoke();
}
