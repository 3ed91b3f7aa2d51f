#pragma once
#include "activities/cards/slidepuzzle/SlideCard.h"

#include "foundation/ui/DragDirection.h"
#include "foundation/utility/EasingType.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"

#include <functional>
#include <optional>

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace SlidePuzzle {

class SlidePuzzleManager;

using Direction4 = Direction::DragDirection::DirectionType;

// One tile of the board: slides into the blank when tapped or swiped toward it.
class SlideCardController : public engine::MonoBehaviour,
                            public engine::IPointerClickHandler,
                            public engine::IPointerUpHandler,
                            public engine::IPointerDownHandler,
                            public engine::IDragHandler {
public:
    engine::Ref<engine::Image> iconImage; // set on the template
    engine::Ref<engine::Image> m_Image;   // set on the template: the background, which takes the taps
    engine::Ref<engine::RectTransform> rectTransform;
    std::optional<SlideCard> m_SlideCard;
    EasingType moveType = EasingType::EaseOutQuad; // set on the template
    std::optional<Direction4> dragPosition;        // the pending swipe
    engine::Vector2 dragStartPosition;
    engine::Vector2 dragEndPosition;
    std::optional<Direction4> moveDirecton; // toward the blank, when next to it
    bool isSwaping = false;
    engine::Ref<SlidePuzzleManager> manager; // the puzzle that made the tile

    void Init(SlideCard card);
    void Setup();
    void CardSetting();
    void SetBgCard(engine::Color colour);
    // Slides into the blank: smoothly with the tap sound for a child's slide, at once for the shuffle.
    void SwapCard(bool isSmoothMove);
    void MoveTo(engine::Vector2 destination, std::function<void()> callback);
    void RefreshCardMoveDirection();
    // The blank's piece fades in to opaque white in 1 s; then the callback.
    void ShowImage(std::function<void()> callback);

    engine::Vector2 LocalPosition() const;
    void LocalPosition(engine::Vector2 value);

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

private:
    void FinishSwap();
};

} // namespace SlidePuzzle
