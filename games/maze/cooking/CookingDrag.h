#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"

#include <string>

namespace engine {
class Canvas;
class GameObject;
class CanvasGroup;
class Image;
class RectTransform;
class Transform;
} // namespace engine

namespace CookingGame {

class CookingGameManager;
class Drop;

// A picture the child drags: a table item (which leaves a copy in its place),
// an ingredient lying in the microwave, or a dish. It moves by the pointer's
// delta in canvas units; let go outside any zone, a table item goes, an
// ingredient taken out of the microwave goes, and a dish returns. Held 60 to
// 150 units from the bin, it opens the bin.
class Drag : public engine::MonoBehaviour,
             public engine::IBeginDragHandler,
             public engine::IDragHandler,
             public engine::IEndDragHandler {
public:
    std::string word;
    bool isProduct = false;
    bool good = false;
    bool isStayInMicrowave = false;
    // Set on the template.
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Image> image;
    engine::Ref<CookingGameManager> manager;
    engine::Ref<engine::Transform> dragGroup;
    // Where it was dropped, if on a zone, during this drag.
    engine::Ref<Drop> droppedOn;
    engine::Ref<engine::GameObject> binObj; // found by its tag when the component starts

    static constexpr float kBinNear = 60.0f;
    static constexpr float kBinFar = 150.0f;
    // Whether the bin opens for an object that far from it.
    static bool BinOpens(float distance) { return distance >= kBinNear && distance <= kBinFar; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    engine::Ref<engine::Transform> from_;
    engine::Vector2 startPos_;
};

// A drop zone: the microwave, the mascot or the bin.
class Drop : public engine::MonoBehaviour, public engine::IDropHandler {
public:
    enum class Zone { Microwave, Character, Bin };
    Zone zone = Zone::Microwave;
    engine::Ref<engine::Transform> pointDrop;
    engine::Ref<CookingGameManager> manager;

    void OnDrop(engine::PointerEventData& eventData) override;
};

} // namespace CookingGame
