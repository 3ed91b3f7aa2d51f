#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"

#include <functional>
#include <string>

namespace engine {
class ParticleSystem;
class RectTransform;
} // namespace engine
class CardBoardManager;
class CardDisplay;
class MatchManager;

// The drag of one connect-node tile: its picture follows the finger; dropped
// in range of its partner it snaps beside it and the pair is connected,
// dropped elsewhere it slides back home.
class ConnectNodeDragDrop : public engine::MonoBehaviour,
                            public engine::IBeginDragHandler,
                            public engine::IDragHandler,
                            public engine::IEndDragHandler {
public:
    engine::Ref<CardBoardManager> cardBoardManager; // given by its card
    engine::Ref<MatchManager> matchManager;
    engine::Ref<CardDisplay> cardDrag;
    engine::Ref<engine::RectTransform> childCard;
    bool isCorrect = false;
    engine::Ref<engine::ParticleSystem> cardFx, cardFxStarRight, cardFxStarLeft;
    bool isRight = false;
    bool check = false;
    engine::Vector2 tempStart;
    float currentTime = 0.0f;
    float normalizedValue = 0.0f;
    float distance = 0.0f;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    // Called every frame by the armed partner while the dragged picture is in range.
    void CorrectMatchCard(CardDisplay* dragged, CardDisplay* cardSelect);
    engine::IEnumerator LerpRec(engine::Ref<engine::RectTransform> rec, engine::Ref<engine::RectTransform> rec2,
                                std::function<void(std::string)> callback);
    void EndAni(const std::string& text);

private:
    // The drag is this tile's own and still live.
    bool Dragging() const;
};
