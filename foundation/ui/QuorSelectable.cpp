/*
 * Keeps enabled selectables in a per-engine registry and searches it by direction. The first
 * s_SelectableCount slots are in use and the rest are spare. Disabling only marks an instance and
 * sets the dirty flag; the next enable or listing then purges the marked entries. FindSelectable
 * works on such a purged list.
 */
#include "foundation/ui/QuorSelectable.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/media/components/Animator.h"
#include "engine/core/PerEngine.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quor::UI {
namespace {

struct Registry {
    std::vector<engine::Ref<Selectable>> s_Selectables = std::vector<engine::Ref<Selectable>>(10);
    int s_SelectableCount = 0;
    bool s_IsDirty = false;
};

Registry& SharedRegistry() { return engine::PerEngineState<Registry>(); }

} // namespace

engine::Animator* Selectable::animator() const { return GetComponent<engine::Animator>(); }

void Selectable::OnEnable() {
    Registry& r = SharedRegistry();
    // The purge has to run before the mark is cleared. An instance disabled and enabled again
    // still has its old entry, which would otherwise survive and leave it registered twice.
    if (r.s_IsDirty) RemoveInvalidSelectables();
    m_WillRemove = false;
    if (r.s_SelectableCount == static_cast<int>(r.s_Selectables.size()))
        r.s_Selectables.resize(std::max<std::size_t>(1, r.s_Selectables.size() * 2));
    r.s_Selectables[r.s_SelectableCount++] = this;
    engine::Selectable::OnEnable();
}

void Selectable::OnDisable() {
    m_WillRemove = true;
    SharedRegistry().s_IsDirty = true;
    engine::Selectable::OnDisable();
}

void Selectable::RemoveInvalidSelectables() {
    Registry& r = SharedRegistry();
    // Walking down means the last entry, moved into the gap, has already been checked. With 4
    // entries and slot 1 marked, entry 3 moves to slot 1 and the count becomes 3.
    for (int i = r.s_SelectableCount - 1; i >= 0; --i) {
        Selectable* entry = r.s_Selectables[i].get();
        if (entry && !entry->m_WillRemove) continue;
        r.s_Selectables[i] = r.s_Selectables[--r.s_SelectableCount];
        r.s_Selectables[r.s_SelectableCount] = nullptr;
    }
    r.s_IsDirty = false;
}

std::vector<Selectable*> Selectable::allSelectables() {
    Registry& r = SharedRegistry();
    if (r.s_IsDirty) RemoveInvalidSelectables();
    std::vector<Selectable*> out;
    for (int i = 0; i < r.s_SelectableCount; ++i) out.push_back(r.s_Selectables[i].get());
    return out;
}

std::vector<Selectable*> Selectable::allSelectablesArray() { return allSelectables(); }

int Selectable::allSelectableCount() { return SharedRegistry().s_SelectableCount; }

int Selectable::AllSelectablesNoAlloc(std::vector<Selectable*>& array) {
    std::vector<Selectable*> all = allSelectables();
    // The array's size is the limit, not its capacity, so an empty one receives nothing; slots
    // past the returned count keep their old values.
    const int copied = static_cast<int>(std::min(array.size(), all.size()));
    std::copy_n(all.begin(), copied, array.begin());
    return copied;
}

engine::Vector3 Selectable::GetPointOnRectEdge(engine::RectTransform* rect, engine::Vector2 dir) {
    if (!rect) return engine::Vector3::zero();
    // For a 100 by 40 rectangle, (0.5, 0.25) becomes (1, 0.5), which moves the centre by (50, 10).
    if (dir != engine::Vector2::zero()) dir = dir / std::max(std::fabs(dir.x), std::fabs(dir.y));
    const engine::Rect r = rect->rect();
    const engine::Vector2 point = r.center() + engine::Vector2{r.width * dir.x * 0.5f, r.height * dir.y * 0.5f};
    return {point.x, point.y, 0.0f};
}

Selectable* Selectable::FindSelectable(engine::Vector3 direction) {
    direction = direction.magnitude() > 1e-5f ? direction.normalized() : engine::Vector3::zero();
    const engine::Vector3 local = engine::Quaternion::Inverse(transform()->rotation()) * direction;
    const engine::Vector3 start = transform()->TransformPoint(GetPointOnRectEdge(rectTransform(), {local.x, local.y}));
    Selectable* best = nullptr;
    float bestScore = -std::numeric_limits<float>::infinity();
    for (Selectable* candidate : allSelectables()) {
        if (!candidate || candidate == this || !candidate->IsInteractable()) continue;
        engine::Vector3 point = candidate->transform()->position();
        if (engine::RectTransform* rt = candidate->rectTransform()) {
            const engine::Vector2 c = rt->rect().center();
            point = rt->TransformPoint({c.x, c.y, 0.0f});
        }
        const engine::Vector3 v = point - start;
        const float dot = engine::Vector3::Dot(direction, v);
        // Drops whatever lies behind or exactly sideways. A zero direction or a zero offset also
        // gives 0 here, so the division below never has a zero divisor.
        if (dot <= 0.0f) continue;
        // The cosine of the angle divided by the distance, so both closeness and alignment count.
        // Looking along x, an offset of (4, 3) scores 4/25 = 0.16 and beats (10, 0) with 10/100 =
        // 0.1. On a tie the earlier registry entry stays.
        const float score = dot / v.sqrMagnitude();
        if (score > bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

} // namespace Quor::UI
