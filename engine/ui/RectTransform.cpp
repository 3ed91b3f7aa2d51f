/*
 * Works out a rectangle and its local position from anchors, pivot, anchored position and size
 * delta. Sync does this on demand: it reads the parent's rectangle, takes in a local position set
 * from outside, writes the new one, and runs the hooks and the children when the rectangle
 * changed. Layout setters go through Modify, which syncs before and after the change, and rect()
 * and anchoredPosition() sync before they answer. The mutable fields remember the last Sync, so
 * that const getters can refresh them.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/ChangeStamp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIBehaviour.h"

#include <cstring>

namespace engine {
namespace {

Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

// Exact, without tolerance, so that even a tiny outside move is noticed.
bool SameBits(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

} // namespace

void RectTransform::Sync() const {
    if (!IsAlive() || !gameObject()) return;
    const Transform* parentNow = parent();
    const int32_t parentId = parentNow ? parentNow->GetInstanceID() : 0;
    // The id is compared as well as the pointer, so another parent at the same address still
    // counts as new.
    const bool reparented = parentNow != syncedParent_ || parentId != syncedParentId_;

    const Rect parentRect = ParentRect();
    const Vector2 anchorLow = parentRect.min() + Vector2::Scale(parentRect.size(), anchorMin_);
    const Vector2 anchorHigh = parentRect.min() + Vector2::Scale(parentRect.size(), anchorMax_);
    const Vector2 reference = Lerp(anchorLow, anchorHigh, pivot_);

    // After a re-parenting the offset is measured from the new reference point, otherwise from the
    // one used last time, because the parent's rectangle may have changed since then.
    Vector3 local = localPosition();
    // A local position that differs from the one last written was set from
    // outside (directly, or by a re-parenting that kept the world position).
    if (!SameBits(local, syncedLocal_)) anchored_ = Vector2(local) - (reparented ? reference : anchorReference_);
    local.x = reference.x + anchored_.x;
    local.y = reference.y + anchored_.y;
    auto* self = const_cast<RectTransform*>(this);
    if (!SameBits(local, localPosition())) self->localPosition(local);
    syncedLocal_ = local;
    anchorReference_ = reference;
    syncedParent_ = parentNow;
    syncedParentId_ = parentId;

    const Vector2 size = anchorHigh - anchorLow + sizeDelta_;
    // The pivot is the origin: a size of 100 with pivot 0.5 runs from -50 to 50.
    const Rect now(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
    if (now == rect_) return;
    // Stored before the hooks run: a hook that asks for rect() enters Sync again and must find the
    // rectangle unchanged, or the calls would not end.
    rect_ = now;
    NotifyDimensionsChanged();
    // Children are placed in this rectangle: bring them along.
    const std::vector<Transform*> children = this->children();
    for (Transform* child : children)
        if (auto* rt = internal::CastTo<RectTransform>(child)) rt->Sync();
}

Rect RectTransform::ParentRect() const {
    if (const auto* p = internal::CastTo<RectTransform>(parent())) return p->rect();
    return Rect();
}

void RectTransform::NotifyDimensionsChanged() const {
    // Gathered as Refs and tested just before each call, since a hook may destroy a component that
    // comes later.
    std::vector<Ref<UIBehaviour>> hooks;
    for (UIBehaviour* b : GetComponents<UIBehaviour>()) hooks.emplace_back(b);
    for (auto& hook : hooks)
        if (hook && hook->isActiveAndEnabled()) hook->OnRectTransformDimensionsChange();
}

template <typename Change>
void RectTransform::Modify(Change change) {
    // Takes in a pending outside move first; otherwise the closing Sync would overwrite a newly
    // set anchored_ with the value derived from that move.
    Sync();
    const Vector2 before[] = {anchorMin_, anchorMax_, pivot_, sizeDelta_, anchored_};
    change();
    const Vector2 after[] = {anchorMin_, anchorMax_, pivot_, sizeDelta_, anchored_};
    if (std::memcmp(before, after, sizeof(before)) != 0) {
        ChangeStamp::PlacementChanged();
        NoteChange();
    }
    Sync();
}

void RectTransform::anchorMin(Vector2 value) {
    Modify([&] { anchorMin_ = value; });
}

void RectTransform::anchorMax(Vector2 value) {
    Modify([&] { anchorMax_ = value; });
}

void RectTransform::pivot(Vector2 value) {
    Modify([&] { pivot_ = value; });
}

void RectTransform::sizeDelta(Vector2 value) {
    Modify([&] { sizeDelta_ = value; });
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return anchored_;
}

void RectTransform::anchoredPosition(Vector2 value) {
    Modify([&] { anchored_ = value; });
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

void RectTransform::anchoredPosition3D(Vector3 value) {
    anchoredPosition(Vector2(value));
    Vector3 local = localPosition();
    local.z = value.z;
    // This write bypasses Modify, so the Sync after it records the new local position as the known
    // one.
    localPosition(local);
    Sync();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }

void RectTransform::offsetMin(Vector2 value) {
    // The upper-right corner stays put. With pivot 0.5 and size 100, a shift of 10 gives size 90
    // and moves the pivot by 5: the left edge goes from -50 to -40, the right edge stays at 50.
    const Vector2 shift = value - offsetMin();
    Modify([&] {
        sizeDelta_ -= shift;
        anchored_ += Vector2::Scale(shift, Vector2::one() - pivot_);
    });
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::offsetMax(Vector2 value) {
    const Vector2 shift = value - offsetMax();
    Modify([&] {
        sizeDelta_ += shift;
        anchored_ += Vector2::Scale(shift, pivot_);
    });
}

Rect RectTransform::rect() const {
    Sync();
    return rect_;
}

void RectTransform::GetLocalCorners(std::vector<Vector3>& fourCornersArray) const {
    const Rect r = rect();
    fourCornersArray.resize(4);
    fourCornersArray[0] = {r.xMin(), r.yMin(), 0.0f};
    fourCornersArray[1] = {r.xMin(), r.yMax(), 0.0f};
    fourCornersArray[2] = {r.xMax(), r.yMax(), 0.0f};
    fourCornersArray[3] = {r.xMax(), r.yMin(), 0.0f};
}

void RectTransform::GetWorldCorners(std::vector<Vector3>& fourCornersArray) const {
    GetLocalCorners(fourCornersArray);
    for (Vector3& corner : fourCornersArray) corner = TransformPoint(corner);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const float parentSize = ParentRect().size()[i];
    // The anchors' span already supplies part of the size: in a parent 800 wide with anchors 0 and
    // 1, a size of 300 needs a delta of -500.
    Modify([&] { sizeDelta_[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]); });
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    Modify([&] {
        anchorMin_[i] = anchorMax_[i] = fromEnd ? 1.0f : 0.0f;
        sizeDelta_[i] = size;
        // Measured from the edge to the pivot: right edge, inset 10, size 100 and pivot 0.5 give
        // -60, so the rectangle spans -110 to -10.
        anchored_[i] = fromEnd ? -inset - size * (1.0f - pivot_[i]) : inset + size * pivot_[i];
    });
}

// Sync stops at a rectangle that has not changed; this walk visits the children regardless.
void RectTransform::ForceUpdateRectTransforms() {
    Sync();
    const std::vector<Transform*> children = this->children();
    for (Transform* child : children)
        if (auto* rt = internal::CastTo<RectTransform>(child)) rt->ForceUpdateRectTransforms();
}

} // namespace engine
