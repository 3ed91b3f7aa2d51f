/*
 * Makes a short row of children look endless by reordering them while the content shifts by one
 * slot the other way. Init has to run first: it numbers the children, measures stepSize and rests
 * the content at -stepSize. After that, each scroll change may move an end child, and childs is
 * kept in the new order so that the position alone tells which item is in the slot. The settling
 * snap and the spin share the handle routine_, so a request for either stops what is running.
 * Rotate works on its own and has no part in the list.
 */
#include "foundation/ui/ScrollRectSnapLoop.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "foundation/utility/HelperExtension.h"
#include "foundation/utility/QuorSafetyAction.h"

#include <cmath>
#include <stdexcept>

namespace Quor::Core::Component {

engine::RectTransform* ScrollRectSnapLoop::Content() const { return scrollRect ? scrollRect->content() : nullptr; }

float ScrollRectSnapLoop::currentPosition() const {
    engine::RectTransform* content = Content();
    return content ? content->anchoredPosition()[isHorizontal() ? 0 : 1] : 0.0f;
}

void ScrollRectSnapLoop::Awake() {
    scrollRect = GetComponent<engine::ScrollRect>();
    if (scrollRect) scrollRect->onValueChanged().AddListener(this, [this](engine::Vector2) { OnPositionChanged(); });
}

void ScrollRectSnapLoop::Reset() {
    childs.clear();
    SetPosition(0.0f);
}

void ScrollRectSnapLoop::SetPosition(float value) {
    engine::RectTransform* content = Content();
    if (!content) return;
    engine::Vector2 position = content->anchoredPosition();
    position[isHorizontal() ? 0 : 1] = value;
    content->anchoredPosition(position);
}

void ScrollRectSnapLoop::AddPositionValue(float value) { SetPosition(currentPosition() + value); }

void ScrollRectSnapLoop::Init() {
    if (!Content()) throw std::invalid_argument("ScrollRectSnapLoop::Init: no scroll view with a content");
    // The view stays disabled while children and position are rearranged, and is enabled again
    // only at the rest position.
    scrollRect->enabled(false);
    Reset();
    engine::RectTransform* content = Content();
    int32_t index = 0;
    for (int32_t i = 0; i < content->childCount(); ++i) {
        engine::Transform* child = content->GetChild(i);
        // Only active children are numbered, without gaps: if the second of three is inactive, the
        // others get 0 and 1.
        if (child->gameObject()->activeSelf()) childs.emplace_back(child, index++);
    }
    MoveLastToFirst();
    // The layout has to be refreshed before the rectangle is read, as the slot size is derived
    // from it.
    HelperExtension::RefreshLayoutGroup(content);
    const engine::Rect rect = content->rect();
    // A content 500 wide with five active children gives a slot of 100.
    stepSize = childs.empty() ? 0.0f : (isHorizontal() ? rect.width : rect.height) / static_cast<float>(childs.size());
    // Reset left the position at 0, so this lands on -stepSize, where the former last child lies
    // before the slot and item 0 in it.
    AddPositionValue(-stepSize);
    scrollRect->enabled(true);
}

void ScrollRectSnapLoop::MoveLastToFirst() {
    if (childs.empty()) return;
    auto last = childs.back();
    childs.pop_back();
    if (last.first) last.first->SetAsFirstSibling();
    childs.insert(childs.begin(), last);
}

void ScrollRectSnapLoop::MoveFirstToLast() {
    if (childs.empty()) return;
    auto first = childs.front();
    childs.erase(childs.begin());
    if (first.first) first.first->SetAsLastSibling();
    childs.push_back(first);
}

void ScrollRectSnapLoop::OnPositionChanged() {
    engine::RectTransform* content = Content();
    if (isDragging || childs.size() < 3 || !content || content->childCount() < 3) return;
    const float p = currentPosition();
    // The content may move freely between one and two slots back. With stepSize 100, -150 stays;
    // -90 brings the last child to the front and becomes -190; -205 sends the first child to the
    // end and becomes -105. Child move and shift cancel out, so nothing appears to jump.
    if (stepSize < std::fabs(p) && std::fabs(p) < 2.0f * stepSize) return;
    // At exactly the rest position nothing is out of place, so nothing moves.
    if (p + stepSize > 0.0f) {
        MoveLastToFirst();
        AddPositionValue(-stepSize);
    } else if (p + stepSize < 0.0f) {
        MoveFirstToLast();
        AddPositionValue(stepSize);
    }
}

int32_t ScrollRectSnapLoop::SnapingIndex() const {
    if (childs.size() < 3) return childs.empty() ? 0 : childs.front().second;
    const float p = currentPosition();
    // With stepSize 100, position -120 is 20 from the first stop and 80 from the second, so
    // childs[1] is in the slot; at -170 it is childs[2]. Reading both is why three children are
    // needed.
    return std::fabs(p + stepSize) < std::fabs(p + 2.0f * stepSize) ? childs[1].second : childs[2].second;
}

void ScrollRectSnapLoop::OnDrag(engine::PointerEventData&) { isDragging = true; }

void ScrollRectSnapLoop::OnEndDrag(engine::PointerEventData&) {
    // Cleared before the snap starts, because OnPositionChanged moves no children while it is set.
    isDragging = false;
    QuorSafetyAction::SafeInvoke(OnLoopEndDrag);
    StartSnap();
}

void ScrollRectSnapLoop::StartSnap() {
    if (routine_) StopCoroutine(routine_);
    routine_ = StartCoroutine(SnapRoutine());
}

engine::IEnumerator ScrollRectSnapLoop::SnapRoutine() {
    while (true) {
        bool settled = false;
        if (scrollRect->velocity().magnitude() < CutoffVelocity) {
            float p = currentPosition();
            const float a = std::fabs(p);
            // Chosen anew each frame, since a reorder in between can shift the content by a whole
            // slot.
            const float target = std::fabs(a - stepSize) < std::fabs(a - 2.0f * stepSize) ? stepSize : 2.0f * stepSize;
            // Each frame closes 21.6 percent of the gap: from -130 towards -100 the next position
            // is -123.52. SnapSpeed also serves as the distance at which the content counts as
            // settled.
            p += engine::Mathf::Clamp01(SnapSpeed) * (-target - p);
            settled = std::fabs(p + target) <= SnapSpeed;
            SetPosition(p);
        }
        co_yield nullptr;
        if (settled) break;
    }
    scrollRect->velocity(engine::Vector2::zero());
    routine_ = {};
    QuorSafetyAction::SafeInvoke(OnLoopSnaped, SnapingIndex());
}

void ScrollRectSnapLoop::SpinAround(int32_t targetIndex, int32_t round, float velocity, std::function<void()> callback) {
    if (routine_) StopCoroutine(routine_);
    routine_ = StartCoroutine(SpinRoutine(targetIndex, round, velocity, std::move(callback)));
}

engine::IEnumerator ScrollRectSnapLoop::SpinRoutine(int32_t targetIndex, int32_t round, float velocity,
                                                    std::function<void()> callback) {
    const engine::Vector2 spin = isHorizontal() ? engine::Vector2{velocity, 0.0f} : engine::Vector2{0.0f, velocity};
    int32_t passes = 0;
    int32_t previous = SnapingIndex();
    while (passes < round) {
        // Set again every frame, so the view's own slowing down cannot end the spin early.
        scrollRect->velocity(spin);
        const int32_t current = SnapingIndex();
        if (current != previous) {
            // Only an entry into the slot counts. If the target is already there at the start, it
            // must leave and come round again, so with five items two rounds take ten slots.
            if (current == targetIndex) ++passes;
            QuorSafetyAction::SafeInvoke(OnLoopSnaping, current);
        }
        previous = current;
        co_yield nullptr;
    }
    scrollRect->velocity(engine::Vector2::zero());
    // The settling snap takes this routine's place in the handle, so a drag
    // that ends meanwhile replaces it instead of running beside it.
    routine_ = StartCoroutine(SnapRoutine());
    // This runs once the settling snap has been started; OnLoopSnaped reports when the content has
    // come to rest.
    QuorSafetyAction::SafeInvoke(callback);
}

void Rotate::Start() { angle = transform()->eulerAngles(); }

void Rotate::Update() {
    const float delta = engine::Time::deltaTime() * 100.0f * speed;
    // The angles are kept in the field and not read back, so a rotation set elsewhere after Start
    // is overwritten. At speed 0.5 a frame of 0.02 s turns one degree.
    float& component = angle[static_cast<int>(axis)];
    component += clockwise ? -delta : delta;
    transform()->eulerAngles(angle);
}

} // namespace Quor::Core::Component
