#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace engine {
class RectTransform;
}
class CardDisplay;
class MatchManager;

// The found-pair animation of the memory-pair game: the pair flies to the
// middle at 1.7 times its size, then settles at half size in the next slot of
// the row at the bottom, and the game checks for the win.
class MatchCardCorrect : public engine::MonoBehaviour {
public:
    engine::Ref<engine::RectTransform> correctSlot; // set in the scene
    engine::Ref<engine::RectTransform> centerStep;  // set in the scene
    engine::ObjectTemplate prefabSlot;              // set in the scene
    engine::Ref<MatchManager> matchManager;         // set in the scene: the pairs found, and the win
    std::vector<engine::Ref<engine::RectTransform>> rectList;
    engine::Vector2 tempCenterScreen;

    void InitMatchSlot(int cardDivide);
    void CorrectItemToCenter(CardDisplay* cardLeft, CardDisplay* cardRight);
    engine::Vector2 GoToCenter(CardDisplay* card);
    engine::Vector2 GoToBottom(engine::RectTransform* card);
    void CardAniCallback(engine::Ref<engine::RectTransform> cardLeft, engine::Ref<engine::RectTransform> cardRight);
    // Grows or shrinks the scale toward `size` over timeOfTravel, landing on it.
    engine::IEnumerator LerpObjectCenter(engine::Ref<engine::RectTransform> rec, float size, float timeOfTravel);
    engine::IEnumerator LerpObjectBottom(engine::Ref<engine::RectTransform> rec, float size, float timeOfTravel);

protected:
    void Awake() override;

private:
    // Tweens both holders out from their places, the right one the other way,
    // then runs `then` when the left one is done.
    static void Spread(engine::RectTransform* left, engine::Vector2 leftOffset, engine::RectTransform* right,
                       engine::Vector2 rightOffset, std::function<void()> then);
};
