#pragma once
#include "activities/conversation/minichat/menu/MCItemElements.h"

#include "learning/UnitInfo.h"

#include "foundation/ui/PooledLayoutController.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace MiniChat {

// A recycled list of the side panel. It is filled only when the panel asks
// (never on its own start) and shows and hides as a whole.
template <typename TData, typename TElement>
class MCLayoutController : public Assets::Scripts::PooledScrollList::PooledLayoutController<TData, TElement> {
public:
    virtual void Show() { this->gameObject()->SetActive(true); }
    virtual void Hide() { this->gameObject()->SetActive(false); }

protected:
    void Start() override {}
};

// The lessons of the story-game unit; a tap on one is raised as OnSelectLesson.
class MCLessonLayoutController : public MCLayoutController<LessonInfo, MCLessonItemElement> {
public:
    engine::Event<const LessonInfo*> OnSelectLesson;

protected:
    MCLessonItemElement* CreateElement(int index) override {
        MCLessonItemElement* element = MCLayoutController::CreateElement(index);
        element->selected = engine::BindTo(this, [this](const LessonInfo* lesson) { OnSelectLesson.Invoke(lesson); });
        return element;
    }
};

// The activities of the chosen lesson. The spacer in front of the live
// elements also takes its length as its rectangle's, so that a list laid out
// without the spacer's preferred size still starts after it.
class MCActivityLayoutController : public MCLayoutController<ActivityInfo, MCActivityItemElement> {
protected:
    void AdjustSpaceElement(float size) override {
        MCLayoutController::AdjustSpaceElement(size);
        if (!this->_spaceElement) return;
        auto* rect = static_cast<engine::RectTransform*>(this->_spaceElement->transform());
        engine::Vector2 delta = rect->sizeDelta();
        if (this->IsVertical()) delta.y = this->_spaceElement->minHeight();
        else delta.x = this->_spaceElement->minWidth();
        rect->sizeDelta(delta);
    }
};

} // namespace MiniChat
