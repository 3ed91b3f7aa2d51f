#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Selectable.h"

#include <vector>

namespace engine {
class Animator;
class RectTransform;
} // namespace engine

namespace Quor::UI {

// The utility library's own selectable: the toolkit's five states and four
// transitions, plus a registry of every enabled instance and a search for
// the nearest instance in a direction over the whole registry (there are no
// navigation settings).
//
// Entries of disabled instances are only marked on disable and cleared
// lazily (last entry moved into the gap), so the registry's order is not the
// order of enabling.
class Selectable : public engine::Selectable {
public:
    // The animation controller on the component's own object.
    engine::Animator* animator() const;

    // The registered selectable nearest in `direction` from the edge of this
    // one's rectangle, or nullptr (always for a zero direction).
    Selectable* FindSelectable(engine::Vector3 direction);
    // The centre of the rectangle moved to its edge along dir (dir scaled so
    // its larger component is 1); zero without a rectangle.
    static engine::Vector3 GetPointOnRectEdge(engine::RectTransform* rect, engine::Vector2 dir);

    static std::vector<Selectable*> allSelectablesArray();
    static std::vector<Selectable*> allSelectables();
    // Entries in use, marked ones included.
    static int allSelectableCount();
    // Copies as many selectables as fit into the array; returns how many.
    static int AllSelectablesNoAlloc(std::vector<Selectable*>& array);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void RemoveInvalidSelectables();

    bool m_WillRemove = false;
};

} // namespace Quor::UI
