#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

#include <vector>

// Components that hand each drag event on to the first element under the
// pointer, below them, that handles the same kind of event (a scroll view
// under a picture, say), so a drag that starts on them still reaches it.
class DragPassThrough : public engine::MonoBehaviour,
                        public engine::IInitializePotentialDragHandler,
                        public engine::IBeginDragHandler,
                        public engine::IEndDragHandler,
                        public engine::IDragHandler {
public:
    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

protected:
    // Objects under the pointer to pass over; none by default.
    virtual const std::vector<engine::Ref<engine::GameObject>>* Ignores() const { return nullptr; }

private:
    template <typename Handler>
    void Pass(engine::PointerEventData& eventData, void (Handler::*send)(engine::PointerEventData&));
};

// Passes drags on, skipping the objects in `ignores`.
class PassThroughEvent : public DragPassThrough {
public:
    std::vector<engine::Ref<engine::GameObject>> ignores;

protected:
    const std::vector<engine::Ref<engine::GameObject>>* Ignores() const override { return &ignores; }
};

// Passes drags on without a list to skip.
class ESLPassEvent : public DragPassThrough {};

// Passes drags on, skipping its own object and its first child (which it
// expects to have) besides the objects in `ignores`.
class ControlTouch : public DragPassThrough {
public:
    std::vector<engine::Ref<engine::GameObject>> ignores;

protected:
    void Start() override;
    const std::vector<engine::Ref<engine::GameObject>>* Ignores() const override { return &ignores; }
};
