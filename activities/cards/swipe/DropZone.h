#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class GameObject;
class ParticleSystem;
} // namespace engine
class SwipeManager;

// One answer zone of the swipe game: the card hovering over it shows whether
// the answer would be right, a drop or a tap on it answers.
class DropZone : public engine::MonoBehaviour,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IDropHandler {
public:
    bool isCorrect = false;                        // set in the scene: the zone means "true"
    bool isRight = false;                          // set in the scene: the right-hand zone
    engine::Ref<engine::GameObject> blockRayCast;  // set in the scene
    engine::Ref<SwipeManager> swipeManager;        // set on the template
    engine::Ref<engine::ParticleSystem> fxCorrect; // set in the scene

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnDrop(engine::PointerEventData& eventData) override;
    // The zone's button.
    void ClickButton();

private:
    void BlockRayCast(bool takesHits);
};
