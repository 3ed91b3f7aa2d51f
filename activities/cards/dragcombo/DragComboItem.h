#pragma once
#include "activities/cards/dragcombo/DragComboData.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics2d/ICollisionHandler2D.h"
#include "engine/ui/EventInterfaces.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class BoxCollider2D;
class Image;
class Outline;
class RectTransform;
} // namespace engine
class SpriteAnimate;

namespace DragCombo {

class DragComboBoard;
class DragComboItemGroup;

// One item of a group: its container, or a choice the child drags. A real
// choice is accepted wherever it is released and plays its action; a fake
// one goes back ("Wrong" when it was over another item).
class DragComboItem : public engine::MonoBehaviour,
                      public engine::IPointerDownHandler,
                      public engine::IDragHandler,
                      public engine::IPointerUpHandler,
                      public engine::ICollisionHandler2D {
public:
    static constexpr float DEFAULT_ANIMATE_DURATION = 1.5f;

    DragComboType type = DragComboType::None;
    ComboNode::SubContainer containerData;
    ComboNode::Choice choiceData;
    engine::Ref<DragComboItemGroup> m_DragComboItemGroup;
    engine::Ref<DragComboBoard> board; // given by its group: the media, the blocker and the effects
    // Set on the template.
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Outline> outline;

    bool isCorrect = false;
    bool isEnterContainer = false;
    engine::Vector3 originalPos;
    float translateTime = 0.0f;
    bool isUse = false;

    // Becomes (or changes) the container; the callback runs once it has reached its rectangle.
    void Setup(const ComboNode::Container& data, const std::string& hex, std::function<void()> callback);
    void Setup(const ComboNode::SubContainer& data, const std::string& hex, std::function<void()> callback);
    void Setup(const ComboNode::Choice& data);
    engine::IEnumerator RectSet(ComboNode::RectData rect, std::function<void()> callback);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void SetupSize(bool isShow);
    void Show() { SetupSize(true); }
    void Hide() { SetupSize(false); }
    void ForceHide();
    bool IsShow() const;
    void DoPlayCorrectSheet(std::function<void()> callback);
    engine::RectTransform* rectTransform();

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    void SetupContainer(const ComboNode::Container& data, float glide, const std::string& hex,
                        std::function<void()> callback);
    void SetupChoiceImage(bool isClick);
    // Shows the picture of a link: its frames when it is a sheet, else its sprite.
    void ShowPicture(const std::string& link, bool isSheet, const TapSpriteSheet& sheet);
    void FitCollider();
    // A recorded sound, else the text said in the voice, else nothing.
    void Say(const std::string& soundLink, const std::string& text, const std::string& voice) const;
    SpriteAnimate* sheetAnimate();
    bool pressBound_ = false;
    bool dragBound_ = false;
    engine::Ref<SpriteAnimate> sheetAnimate_;
    engine::Ref<engine::BoxCollider2D> collider_;
    engine::Coroutine move_;
};

} // namespace DragCombo
