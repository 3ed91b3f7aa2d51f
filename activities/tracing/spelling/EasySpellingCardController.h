#pragma once
#include "activities/tracing/spelling/ChoiceData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/EventInterfaces.h"

#include <memory>
#include <string>

namespace engine {
class CanvasGroup;
class Image;
class Text;
class Transform;
} // namespace engine

namespace MixAndMatch {

class EasySpellingGameManager;

// One letter card: picked up (half size, its prompt played), dragged under the
// finger and dropped on a slot of the word row, then back to its place.
class EasySpellingCardController : public engine::MonoBehaviour,
                                   public engine::IBeginDragHandler,
                                   public engine::IDragHandler,
                                   public engine::IEndDragHandler {
public:
    ChoiceData choiceData;
    // Set on the template.
    engine::Ref<engine::Text> displayText;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Transform> cardParent;
    engine::Ref<EasySpellingGameManager> gameManager; // cards move only while it lets them
    std::shared_ptr<engine::AudioClip> endDragSound;
    std::shared_ptr<engine::AudioClip> startDragSound;
    engine::Vector3 OriginPosition;
    engine::Vector3 OriginScale{1.0f, 1.0f, 1.0f};

    void Setting(const ChoiceData& data);
    void Hide();
    const std::string& Word() const { return choiceData.word; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    void PlayPrompt();
};

} // namespace MixAndMatch
