/*
 * Arranges the cards of two games and judges their results. In the memory-pair game
 * FlipAllCardAtBegin shows and shuffles the cards, then AddStackList sends taps to
 * CalMatchFirstCard or CalMatchingCard, which open and compare them. In the connect-node game
 * AddCardDrag arms a dragged tile's partner, and ResultCardCorrect starts a wobble that ends in
 * CancelAllList and the end-of-game check. Both games hold the current two cards in cardStart and
 * cardEnd, which the coroutines share across their waits and so test again before use.
 */
#include "activities/cards/match/CardBoardManager.h"
#include "activities/cards/match/CardDisplay.h"
#include "activities/cards/match/CardLoader.h"
#include "activities/cards/match/ConnectNodeCorrect.h"
#include "activities/cards/match/ConnectNodeDragDrop.h"
#include "activities/cards/match/MatchCardCorrect.h"
#include "activities/cards/match/MatchManager.h"
#include "activities/cards/match/SuffleCards.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/ui/DynamicGridLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace {

// The memory-pair start: faces shown, shuffled, then the first finger.
constexpr float kShowFaces = 2.5f;
constexpr float kBeforeShuffleSound = 0.5f;
constexpr float kShuffle = 3.0f;
constexpr float kFacesOpen = 2.0f;
constexpr float kAfterFaces = 2.5f;
// A pair: the first card opens for this long; a judged pair shows for this long.
constexpr float kFirstCardOpen = 0.5f;
constexpr float kJudgeDelay = 0.5f;
constexpr float kCloseScale = 0.8f;
// The wobble of a connected partner.
constexpr int kWobble = 10;
constexpr float kFirstTurn = 0.2f;
constexpr float kTickTurn = 0.1f;
constexpr float kTickPause = 0.1f;
// The grids of the two boards.
constexpr int kMatchGrid = 2;
constexpr engine::Vector2 kMatchBoardMin{0.1f, 0.1f};
constexpr engine::Vector2 kMatchBoardMax{0.9f, 0.9f};

void SetGrid(DynamicGridLayoutGroup* grid, int column, int row) {
    if (!grid) return;
    grid->column = column;
    grid->row = row;
    grid->Recompute();
}

// A disabled layout group stops placing its children, so the cards keep their spots and can be
// moved freely.
void SwitchGrid(DynamicGridLayoutGroup* grid) {
    if (!grid) return;
    if (auto* layout = grid->GetComponent<engine::GridLayoutGroup>()) layout->enabled(false);
}

void Anchor(engine::RectTransform* rect, engine::Vector2 min, engine::Vector2 max) {
    if (!rect) return;
    rect->anchorMin(min);
    rect->anchorMax(max);
}

} // namespace

// Each half gets a 2 by 2 grid, eight cells in all. The halves meet at 0.5 of the width and leave
// the lowest tenth of the board free.
void CardBoardManager::SetUpLayoutMatchCard() {
    SetGrid(dynamicLayoutLeft.get(), kMatchGrid, kMatchGrid);
    SetGrid(dynamicLayoutRight.get(), kMatchGrid, kMatchGrid);
    Anchor(GetComponent<engine::RectTransform>(), kMatchBoardMin, kMatchBoardMax);
    Anchor(boardLeft.get(), {0.0f, 0.1f}, {0.5f, 1.0f});
    Anchor(boardRight.get(), {0.5f, 0.1f}, {1.0f, 1.0f});
}

void CardBoardManager::SetUpLayoutMatchConnectNode(int nodeLeft, int nodeRight) {
    engine::Debug::Log("SetUpLayoutConnectNode");
    SetGrid(dynamicLayoutLeft.get(), 1, nodeLeft);
    SetGrid(dynamicLayoutRight.get(), 1, nodeRight);
}

void CardBoardManager::StopLayoutGroup() {
    SwitchGrid(dynamicLayoutLeft.get());
    SwitchGrid(dynamicLayoutRight.get());
    SwitchGrid(dynamicLayoutMC.get());
}

void CardBoardManager::SwitchTopDownBoard(bool isRight) {
    engine::RectTransform* half = isRight ? boardRight.get() : boardLeft.get();
    if (half) half->SetAsLastSibling();
}

void CardBoardManager::AddMatchCard(CardDisplay* card) { cardList.emplace_back(card); }

void CardBoardManager::RandomCard() {
    for (const auto& card : cardList)
        if (card && boardTemp) card->transform()->SetParent(boardTemp->transform());
    std::vector<engine::Ref<CardDisplay>> shuffled;
    while (!cardList.empty()) {
        // Draws without replacement: with 4 cards the index runs from 0 to 3, the drawn entry
        // leaves the list, and the next draw runs from 0 to 2.
        const auto at = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(cardList.size())));
        shuffled.push_back(cardList[at]);
        cardList.erase(cardList.begin() + static_cast<std::ptrdiff_t>(at));
    }
    cardList = std::move(shuffled);
    engine::Transform* grid = dynamicLayoutMC ? dynamicLayoutMC->transform() : nullptr;
    for (const auto& card : cardList)
        if (card && grid) {
            card->transform()->SetParent(grid, false);
            // Moving each card to the end in list order makes the sibling order, which the grid
            // follows, equal to cardList.
            card->transform()->SetAsLastSibling();
        }
}

void CardBoardManager::PlayFlip(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(clip);
}

// Both paths end by opening the game to taps. With closeAll the faces show before the shuffle,
// about 2.5 + 0.5 + 3 = 6 seconds. Otherwise they show after it, about 0.5 + 3 + 2 + 2.5 = 8
// seconds.
engine::IEnumerator CardBoardManager::FlipAllCardAtBegin(bool closeAll) {
    engine::Ref<MatchManager> manager = matchManager;
    auto shuffleSound = [manager] {
        if (manager->card_shuffle_sfx)
            if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(manager->card_shuffle_sfx);
    };
    if (closeAll) {
        StartCoroutine(OptionCardAtBegin(FlipAtBeginType::open_close));
        // Longer than the 2 seconds OptionCardAtBegin holds the faces open, so the cards turn back
        // before the shuffle starts.
        co_await engine::WaitForSeconds(kShowFaces);
        if (suffleCards) suffleCards->SuffleAllCard(cardLoader->cardSizeCount);
        co_await engine::WaitForSeconds(kBeforeShuffleSound);
        shuffleSound();
        co_await engine::WaitForSeconds(kShuffle);
        RandomCard();
    } else {
        StartCoroutine(OptionCardAtBegin(FlipAtBeginType::close));
        if (suffleCards) suffleCards->SuffleAllCard(cardLoader->cardSizeCount);
        co_await engine::WaitForSeconds(kBeforeShuffleSound);
        shuffleSound();
        co_await engine::WaitForSeconds(kShuffle);
        RandomCard();
        PlayFlip(sfxCardFlip1);
        StartCoroutine(OptionCardAtBegin(FlipAtBeginType::open_close));
        co_await engine::WaitForSeconds(kFacesOpen);
        PlayFlip(sfxCardFlip2);
        co_await engine::WaitForSeconds(kAfterFaces);
    }
    // HandleClick ignores taps until this flag is set, so it comes after the last wait.
    manager->IsWaitStartGame = true;
    CardLoader* loader = cardLoader.get();
    if (loader->tempMatch1 && loader->tempMatch1->fingerMatchCard) loader->tempMatch1->fingerMatchCard->SetActive(true);
}

// With open, every card is turned and stays open; with open_close just the active ones are, and
// they close after 2 seconds; close touches none.
engine::IEnumerator CardBoardManager::OptionCardAtBegin(FlipAtBeginType flipAtBeginType) {
    optionSelect = flipAtBeginType;
    if (flipAtBeginType == FlipAtBeginType::close) co_return;
    const bool all = flipAtBeginType == FlipAtBeginType::open;
    for (const auto& card : cardList)
        if (card && (all || card->gameObject()->activeInHierarchy())) card->FilpOpen(false);
    if (all) co_return;
    co_await engine::WaitForSeconds(kFacesOpen);
    for (const auto& card : cardList)
        if (card && card->gameObject()->activeInHierarchy()) FilpCloseCard(card.get());
}

void CardBoardManager::FilpOpenCard(CardDisplay* card) { card->FilpOpen(true); }

void CardBoardManager::FilpCloseCard(CardDisplay* card) {
    card->ScaleingDownImageCard(kCloseScale, 0.0f);
    card->FilpBack();
}

// The queue decides the route. If it is empty, the tap is the first card. If it is filled and
// isStartStack is off, the first card is open and this tap is its partner. If isStartStack is on,
// the first card is still opening, so the tap is kept for CalMatchFirstCard. Taps are dropped
// while a pair is being judged.
void CardBoardManager::AddStackList(CardDisplay* card) {
    if (matchManager->IsWaitAniCardEnd) return;
    if (stackQueueList.empty()) {
        stackQueueList.emplace_back(card);
        StartCoroutine(CalMatchFirstCard());
    } else if (!isStartStack) {
        StartCoroutine(CalMatchingCard(engine::Ref<CardDisplay>(card)));
    } else {
        stackQueueList.emplace_back(card);
    }
}

engine::IEnumerator CardBoardManager::CalMatchFirstCard() {
    if (matchManager->IsWaitAniCardEnd) co_return;
    PlayFlip(sfxCardFlip1);
    if (cardStart) co_return;
    isStartStack = true;
    cardStart = stackQueueList.front();
    if (cardStart) {
        cardStart->ShowEffectSelectCard();
        FilpOpenCard(cardStart.get());
        cardStart->PlaySound(false);
    }
    co_await engine::WaitForSeconds(kFirstCardOpen);
    // Only the first queued tap on another card counts; the others are dropped.
    const auto other = std::find_if(stackQueueList.begin(), stackQueueList.end(), [this](const auto& queued) {
        return queued && cardStart && queued->gameObject()->name() != cardStart->gameObject()->name();
    });
    if (other != stackQueueList.end()) {
        // CalMatchingCard takes its Ref by value, so clearing the queue does not take the card
        // from it.
        StartCoroutine(CalMatchingCard(*other));
        stackQueueList.clear();
    }
    // If no second card came, the queue still holds the first, so the next tap goes straight to
    // CalMatchingCard.
    isStartStack = false;
}

engine::IEnumerator CardBoardManager::CalMatchingCard(engine::Ref<CardDisplay> card) {
    // A second tap on the open first card ends here before any state changes, and the card stays
    // open.
    if (!card || card.get() == cardStart.get() || !cardStart) co_return;
    // Runs SetIsTap on the cards: the finger hints vanish and tapping no longer depends on them.
    OnHandleClick.Invoke();
    engine::Ref<MatchManager> manager = matchManager;
    cardEnd = card;
    cardStart->HideSelectCard();
    // Blocks further taps in AddStackList. This routine clears the flag itself just for a wrong
    // pair; a match goes on to matchCardCorrect or the end check with it still set.
    manager->IsWaitAniCardEnd = true;
    const bool pair = cardStart->matchKey == cardEnd->matchKey;
    PlayFlip(sfxCardFlip2);
    FilpOpenCard(cardEnd.get());
    // A matching second card stays silent here because PlayPopUpTextCorrect speaks it after the
    // delay.
    if (pair) {
        if (SoundManager* sounds = SoundManager::Instance()) sounds->LowMusicVolume();
    } else {
        cardEnd->PlaySound(false);
    }
    co_await engine::WaitForSeconds(kJudgeDelay);
    if (cardStart && cardEnd) {
        if (pair) {
            manager->PlaySoundEffect(SoundEffectType::correct, 1.0f);
            cardEnd->PlayPopUpTextCorrect();
            cardStart->CancelAniCard();
            cardEnd->CancelAniCard();
            cardStart->isCorrectMC = true;
            cardEnd->isCorrectMC = true;
            ++manager->CountCorrectMatching;
            if (matchCardCorrect) matchCardCorrect->CorrectItemToCenter(cardStart.get(), cardEnd.get());
            else manager->CheckEndGame();
        } else {
            manager->PlaySoundEffect(SoundEffectType::wrong, 1.0f);
            FilpCloseCard(cardStart.get());
            FilpCloseCard(cardEnd.get());
            manager->IsWaitAniCardEnd = false;
        }
    }
    cardStart = nullptr;
    cardEnd = nullptr;
    stackQueueList.clear();
}

void CardBoardManager::AddCardDrag(CardDisplay* dragged) {
    for (const auto& card : cardList) {
        // A partner has the same key, lies on the other side and is not connected yet: dragging a
        // left tile with key 2 arms a right tile with key 2.
        if (!card || card->matchKey != dragged->matchKey || card->isRightCard == dragged->isRightCard) continue;
        if (card->cnDragDrop && card->cnDragDrop->isCorrect) continue;
        card->targetObj = dragged;
        card->isCheckDistance = true;
        cardEnd = card;
    }
}

void CardBoardManager::CancelAllList() {
    // The distance checks are switched off first, because the cards can't be reached through these
    // members once they are cleared.
    if (cardStart) cardStart->isCheckDistance = false;
    if (cardEnd) {
        cardEnd->isCheckDistance = false;
        cardEnd = nullptr;
    }
    cardStart = nullptr;
    isDragable = true;
}

void CardBoardManager::ResultCardCorrect() {
    if (!cardStart || !cardEnd) return;
    // Marked before the wobble, so that the partner's Update stops measuring and AddCardDrag
    // passes over connected tiles.
    if (cardStart->cnDragDrop) cardStart->cnDragDrop->isCorrect = true;
    if (cardEnd->cnDragDrop) cardEnd->cnDragDrop->isCorrect = true;
    StartCoroutine(LerpRot(cardEnd->rect, cardEnd->cardObj));
}

// The start is fixed but goalRotation is read on every frame, so turns that overlap would steer
// towards the same goal. The rect is tested each frame too, as it may be gone after a wait.
engine::IEnumerator CardBoardManager::TurnTo(engine::Ref<engine::RectTransform> rect, float seconds) {
    const engine::Quaternion from = rect ? rect->localRotation() : engine::Quaternion::identity();
    float elapsed = 0.0f;
    while (rect && elapsed < seconds) {
        rect->localRotation(engine::Quaternion::Slerp(from, goalRotation, elapsed / seconds));
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    if (rect) rect->localRotation(goalRotation);
}

// Offsets the turn by the inner card's tilt: a tilt of 3 and a random 4 give a goal of 4 - 3 = 1
// degree. The tilt stays in centerRotation for the ticks.
engine::IEnumerator CardBoardManager::LerpRot(engine::Ref<engine::RectTransform> objRotation,
                                              engine::Ref<engine::RectTransform> to) {
    const float z = to ? to->eulerAngles().z : 0.0f;
    const int r = RandomRangeCorrect(false);
    goalRotation = engine::Quaternion::Euler(0.0f, 0.0f, static_cast<float>(r) - z);
    centerRotation = z;
    co_await TurnTo(objRotation, kFirstTurn);
    StartCoroutine(LerpRotTickTok());
}

// Starting with isTicktok off, it runs twice. For a centre of 3 the first pass turns to -3 - 10 =
// -13 degrees and starts the second, which turns to -3 and finishes the connection.
engine::IEnumerator CardBoardManager::LerpRotTickTok() {
    co_await engine::WaitForSeconds(kTickPause);
    const int o = RandomRangeCorrect(true);
    goalRotation = engine::Quaternion::Euler(0.0f, 0.0f, -std::fabs(centerRotation) + static_cast<float>(o));
    const engine::Ref<engine::RectTransform> partner = cardEnd ? cardEnd->rect : engine::Ref<engine::RectTransform>();
    co_await TurnTo(partner, kTickTurn);
    if (isTicktok) {
        StartCoroutine(LerpRotTickTok());
        co_return;
    }
    if (correctNode && cardStart && cardEnd) {
        CardDisplay* right = cardStart->isRightCard ? cardStart.get() : cardEnd.get();
        CardDisplay* left = right == cardStart.get() ? cardEnd.get() : cardStart.get();
        correctNode->AddCorrectCard(left, right);
    }
    // Comes after the pair is handed to correctNode, because it empties cardStart and cardEnd.
    CancelAllList();
    matchManager->CheckEndGame();
}

// With tickTok each call flips isTicktok and returns -10 when it turns on, 0 when it turns off.
// Otherwise it draws from -10 up to 9 and leaves the flag alone.
int CardBoardManager::RandomRangeCorrect(bool tickTok) {
    if (!tickTok) return engine::Random::Range(-kWobble, kWobble);
    isTicktok = !isTicktok;
    return isTicktok ? -kWobble : 0;
}
