#pragma once
#include "engine/app/Input.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "tests/engine/ui/CanvasFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// Writes "<object>:<event>" for every pointer event it gets into a shared log.
class EventRecorder : public engine::MonoBehaviour,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler,
                      public engine::IDropHandler {
public:
    std::shared_ptr<std::vector<std::string>> log;
    // The dragged object each drop carried.
    std::vector<engine::GameObject*> dropped;

    void OnPointerEnter(engine::PointerEventData&) override { Write("enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Write("exit"); }
    void OnPointerDown(engine::PointerEventData&) override { Write("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Write("up"); }
    void OnPointerClick(engine::PointerEventData&) override { Write("click"); }
    void OnDrop(engine::PointerEventData& data) override {
        Write("drop");
        dropped.push_back(data.pointerDrag());
    }

protected:
    void Write(const char* event) {
        if (log) log->push_back(name() + ":" + event);
    }
};

// Records the drag events too, so it is a drag target.
class DragRecorder : public EventRecorder,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    void OnBeginDrag(engine::PointerEventData&) override { Write("begin"); }
    void OnDrag(engine::PointerEventData&) override { Write("drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Write("end"); }
};

// A 1000 × 600 overlay canvas with a raycaster and an event system; pointer
// input goes through engine::Input, one frame per step.
class EventSystemFixture : public CanvasFixture {
protected:
    EventSystemFixture() {
        canvas = MakeCanvas();
        canvas->gameObject()->AddComponent<engine::GraphicRaycaster>();
        eventSystem = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        Step();
    }

    // A hit target: a graphic of the given size with its centre at `center`
    // (screen pixels, as the canvas is unscaled and its lower-left corner is 0, 0).
    engine::RectTransform* MakeTarget(const std::string& name, engine::Transform* parent, engine::Vector2 center,
                                      engine::Vector2 size) {
        engine::RectTransform* rt = MakeRect(name, parent ? parent : canvas->transform(), size);
        rt->position({center.x, center.y, 0});
        Add<engine::Graphic>(rt);
        return rt;
    }
    template <typename Recorder = EventRecorder>
    Recorder* Record(engine::RectTransform* rt) {
        auto* recorder = Add<Recorder>(rt);
        recorder->log = log;
        return recorder;
    }

    void MoveTo(engine::Vector2 p) {
        engine::Input::SetMousePosition({p.x, p.y, 0});
        Step();
    }
    // The pointer arrives at p in one frame and presses in the next.
    void Press(engine::Vector2 p) {
        MoveTo(p);
        engine::Input::PressMouseButton(0);
        Step();
    }
    void Release() {
        engine::Input::ReleaseMouseButton(0);
        Step();
    }
    // Press at `from`, move to `to` in `steps` frames, release there.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 4) {
        Press(from);
        for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
        Release();
    }
    std::vector<std::string> Events(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& e : *log)
            if (e.rfind(prefix + ":", 0) == 0) out.push_back(e.substr(prefix.size() + 1));
        return out;
    }

    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    engine::Canvas* canvas = nullptr;
    engine::EventSystem* eventSystem = nullptr;
};

} // namespace testing_support
