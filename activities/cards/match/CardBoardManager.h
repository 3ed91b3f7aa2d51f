#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/text/EnumNames.h"

#include "foundation/core/Singleton.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class GameObject;
class RectTransform;
} // namespace engine
class CardDisplay;
class CardLoader;
class ConnectNodeCorrect;
class DynamicGridLayoutGroup;
class MatchCardCorrect;
class MatchManager;
class SuffleCards;

enum class FlipAtBeginType { open_close = 0, close = 1, open = 2 };

// The cards on the match scene's board: their grids, the flip-and-shuffle
// start of the memory-pair game, the judging of two tapped cards, and the drag
// state of the connect-node game with the wobble of a connected partner.
class CardBoardManager : public Singleton<CardBoardManager> {
public:
    // Set in the scene.
    engine::Ref<SuffleCards> suffleCards;
    engine::Ref<engine::GameObject> boardTemp;
    engine::Ref<MatchCardCorrect> matchCardCorrect;
    engine::Ref<MatchManager> matchManager;
    std::vector<engine::Ref<CardDisplay>> cardList;
    engine::Ref<engine::RectTransform> boardLeft, boardRight;
    engine::Ref<DynamicGridLayoutGroup> dynamicLayoutLeft, dynamicLayoutRight, dynamicLayoutMC;
    engine::Ref<ConnectNodeCorrect> correctNode;
    engine::Ref<CardLoader> cardLoader;
    std::shared_ptr<engine::AudioClip> sfxCardFlip1, sfxCardFlip2;

    engine::Ref<CardDisplay> cardStart, cardEnd;
    bool isDrag = false;
    bool isDragable = true;
    std::string cardDraging;
    engine::Event<> OnHandleClick;
    bool isStartStack = false;
    std::vector<engine::Ref<CardDisplay>> stackQueueList;
    bool isTicktok = false;
    float centerRotation = 0.0f;
    engine::Quaternion goalRotation;
    FlipAtBeginType optionSelect = FlipAtBeginType::close;

    void SetUpLayoutMatchCard();
    void SetUpLayoutMatchConnectNode(int nodeLeft, int nodeRight);
    void StopLayoutGroup();
    void SwitchTopDownBoard(bool isRight);
    void AddMatchCard(CardDisplay* card);
    // Re-orders the card positions at random.
    void RandomCard();

    engine::IEnumerator FlipAllCardAtBegin(bool closeAll);
    engine::IEnumerator OptionCardAtBegin(FlipAtBeginType flipAtBeginType);
    void FilpOpenCard(CardDisplay* card);
    void FilpCloseCard(CardDisplay* card);

    // Every tap a card accepts comes here.
    void AddStackList(CardDisplay* card);
    engine::IEnumerator CalMatchFirstCard();
    engine::IEnumerator CalMatchingCard(engine::Ref<CardDisplay> card);

    void AddCardDrag(CardDisplay* card);
    void CancelAllList();
    void ResultCardCorrect();
    engine::IEnumerator LerpRot(engine::Ref<engine::RectTransform> objRotation, engine::Ref<engine::RectTransform> to);
    engine::IEnumerator LerpRotTickTok();
    int RandomRangeCorrect(bool tickTok);

private:
    // Slerps the local rotation to goalRotation over `seconds`, landing on it exactly.
    engine::IEnumerator TurnTo(engine::Ref<engine::RectTransform> rect, float seconds);
    void PlayFlip(const std::shared_ptr<engine::AudioClip>& clip);
};
