/*
 * Keeps a queue of layout roots and rebuilds each in four walks: horizontal sizes bottom-up,
 * horizontal placement top-down, then the same vertically. MarkLayoutForRebuild() only queues;
 * RebuildPending() empties the queue and hands the roots that are still active to
 * ForceRebuildLayoutImmediate(), which can also be called directly. The queue and the rebuild
 * counter are one shared state without a lock, so calls belong on one thread.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/EngineServices.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct RebuildState {
    std::vector<Ref<RectTransform>> queue;
    // A count, not a flag, so a nested rebuild leaves IsRebuildingLayout() true until the outer
    // one ends.
    int rebuilding = 0;
};

RebuildState& SharedRebuilds() {
    static RebuildState state;
    return state;
}

// The interface components of type T on the rectangle that are enabled.
template <typename T>
std::vector<T*> Active(const RectTransform* rect) {
    std::vector<T*> out;
    for (Component* c : rect->GetComponents<Component>()) {
        T* item = dynamic_cast<T*>(c);
        const auto* behaviour = dynamic_cast<const Behaviour*>(c);
        // A component that is no Behaviour has no enabled state and counts as enabled.
        if (item && (!behaviour || behaviour->isActiveAndEnabled())) out.push_back(item);
    }
    return out;
}

template <typename Action>
void CalculateBottomUp(RectTransform* rect, Action action) {
    if (!rect) return;
    const auto elements = Active<ILayoutElement>(rect);
    // Below an object with neither elements nor a group nothing is laid out
    // from here: deeper controllers are roots of their own.
    if (elements.empty() && !rect->GetComponent<ILayoutGroup>()) return;
    for (int i = 0; i < rect->childCount(); ++i)
        CalculateBottomUp(internal::CastTo<RectTransform>(rect->GetChild(i)), action);
    // Children come first because the sizes of a parent may depend on those they have just
    // computed.
    for (ILayoutElement* e : elements) action(e);
}

template <typename Action>
void ControlTopDown(RectTransform* rect, Action action) {
    if (!rect) return;
    const auto controllers = Active<ILayoutController>(rect);
    if (controllers.empty()) return;
    // Self controllers go first, so the rectangle has its own size before a group places the
    // children in it.
    for (ILayoutController* c : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c)) action(c);
    for (ILayoutController* c : controllers)
        if (!dynamic_cast<ILayoutSelfController*>(c)) action(c);
    for (int i = 0; i < rect->childCount(); ++i)
        ControlTopDown(internal::CastTo<RectTransform>(rect->GetChild(i)), action);
}

int ParentCount(const Transform* t) {
    int n = 0;
    for (const Transform* p = t->parent(); p; p = p->parent()) ++n;
    return n;
}

} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || !rect->IsAlive()) return;
    RectTransform* root = rect;
    for (auto* parent = internal::CastTo<RectTransform>(rect->parent()); parent;
         parent = internal::CastTo<RectTransform>(parent->parent())) {
        // With enabled groups on A and B, marking C in A > B > C queues A; a parent without one
        // ends the chain even if a group sits higher.
        if (Active<ILayoutGroup>(parent).empty()) break;
        root = parent;
    }
    // If the walk moved up, the root is known to have an enabled group, so only a rectangle that
    // stayed its own root needs this test.
    if (root == rect && Active<ILayoutController>(rect).empty()) return;
    auto& queue = SharedRebuilds().queue;
    if (std::none_of(queue.begin(), queue.end(), [&](const Ref<RectTransform>& r) { return r.get() == root; }))
        queue.emplace_back(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (!layoutRoot || !layoutRoot->IsAlive()) return;
    ++SharedRebuilds().rebuilding;
    CalculateBottomUp(layoutRoot, [](ILayoutElement* e) { e->CalculateLayoutInputHorizontal(); });
    ControlTopDown(layoutRoot, [](ILayoutController* c) { c->SetLayoutHorizontal(); });
    // Heights may depend on the widths just set, as with wrapped text, so the vertical walks must
    // follow the horizontal ones.
    CalculateBottomUp(layoutRoot, [](ILayoutElement* e) { e->CalculateLayoutInputVertical(); });
    ControlTopDown(layoutRoot, [](ILayoutController* c) { c->SetLayoutVertical(); });
    --SharedRebuilds().rebuilding;
}

void LayoutRebuilder::RebuildPending() {
    std::vector<Ref<RectTransform>> roots;
    // Swapping leaves an empty queue for marks made during the loop and keeps them from changing
    // the list being walked.
    roots.swap(SharedRebuilds().queue);
    std::stable_sort(roots.begin(), roots.end(), [](const Ref<RectTransform>& a, const Ref<RectTransform>& b) {
        // A root with 1 ancestor goes before one with 3, as its layout may resize the deeper one.
        // Empty references count as 0 and are skipped below.
        return (a ? ParentCount(a.get()) : 0) < (b ? ParentCount(b.get()) : 0);
    });
    for (auto& root : roots)
        if (root && root->gameObject()->activeInHierarchy()) ForceRebuildLayoutImmediate(root.get());
}

bool LayoutRebuilder::IsRebuildingLayout() { return SharedRebuilds().rebuilding > 0; }

void LayoutRebuilder::Reset() { SharedRebuilds() = {}; }

namespace {

[[maybe_unused]] const bool layoutRebuilderRegistered =
    EngineServices::Register({.name = "LayoutRebuilder", .order = 100, .reset = &LayoutRebuilder::Reset});

} // namespace

} // namespace engine
