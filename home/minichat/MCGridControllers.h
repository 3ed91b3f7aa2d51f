#pragma once
#include "home/minichat/MCActivityItemElement.h"
#include "home/minichat/MCLessonItemElement.h"

#include "learning/UnitInfo.h"

#include "foundation/ui/PooledGridController.h"

#include "engine/core/GameObject.h"

namespace newLearningPath {

// A grid of the mini-chat panel. It is filled only when the panel asks
// (never on its own start) and is shown and hidden as a whole.
template <typename TData, typename TElement>
class MCGridController : public Assets::Scripts::PooledScrollList::PooledGridController<TData, TElement> {
public:
    virtual void Show() { this->gameObject()->SetActive(true); }
    virtual void Hide() { this->gameObject()->SetActive(false); }

protected:
    void Start() override {}
};

// The lessons of the story-game unit.
class MCLessonGridController : public MCGridController<LessonInfo, MCLessonItemElement> {};

// The activities of the lesson chosen.
class MCActivityGridController : public MCGridController<ActivityInfo, MCActivityItemElement> {};

} // namespace newLearningPath
