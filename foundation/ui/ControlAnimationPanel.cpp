/*
 * Turns each kind of slide into a call of Run, which tweens a panel's anchored position along x.
 * The slides between markers take both ends from the scene, so a panel starts at the marker
 * wherever it was before; RunOut starts from the panel's present x instead. Markers are read when
 * a slide is requested, so moving one later does not change that slide.
 */
#include "foundation/ui/ControlAnimationPanel.h"

#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/ui/RectTransform.h"

namespace {

// The cast is unchecked, so the object must be an interface element with a RectTransform.
engine::RectTransform* RectOf(engine::GameObject* obj) { return static_cast<engine::RectTransform*>(obj->transform()); }

void SetX(engine::GameObject* obj, float x) {
    engine::RectTransform* rect = RectOf(obj);
    rect->anchoredPosition({x, rect->anchoredPosition().y});
}

} // namespace

void ControlAnimationPanel::Run(engine::GameObject* objRun, float fromX, float toX, float duration, float delay,
                                Quor::Tweener::Callback callback) {
    engine::RectTransform* rect = RectOf(objRun);
    // The present y serves for both ends, which keeps the path level.
    const float y = rect->anchoredPosition().y;
    QuorTweenEctensions::TweenRectTrans(rect, Quor::Rtype::AnchoredPosition, EasingType::EaseInSine, {fromX, y},
                                        {toX, y}, duration, delay, std::move(callback));
}

void ControlAnimationPanel::RunInToMid(engine::GameObject* objRun, float duration, float delay,
                                       Quor::Tweener::Callback callback) {
    Run(objRun, inPos->anchoredPosition().x, middlePos->anchoredPosition().x, duration, delay, std::move(callback));
}

void ControlAnimationPanel::RunInToLeftMid(engine::GameObject* objRun, float duration, float delay,
                                           Quor::Tweener::Callback callback) {
    Run(objRun, inPos->anchoredPosition().x, midLeftPos->anchoredPosition().x, duration, delay, std::move(callback));
}

void ControlAnimationPanel::RunInToRightMid(engine::GameObject* objRun, float duration, float delay,
                                            Quor::Tweener::Callback callback) {
    Run(objRun, inPos->anchoredPosition().x, midRightPos->anchoredPosition().x, duration, delay, std::move(callback));
}

void ControlAnimationPanel::RunMidToMidLeft(engine::GameObject* objRun, float duration, float delay,
                                            Quor::Tweener::Callback callback) {
    // Starts from the middle marker, where RunInToMid brings a panel.
    Run(objRun, middlePos->anchoredPosition().x, midLeftPos->anchoredPosition().x, duration, delay,
        std::move(callback));
}

void ControlAnimationPanel::RunOut(engine::GameObject* objRun, float duration, float delay,
                                   Quor::Tweener::Callback callback) {
    // An inactive panel is put at x -2000 itself, whereas an active one moves by 2000 from where
    // it is, for example from 150 to -1850.
    if (!objRun->activeInHierarchy()) {
        SetX(objRun, -kOutDistance);
        return;
    }
    const float x = RectOf(objRun)->anchoredPosition().x;
    Run(objRun, x, x - kOutDistance, duration, delay, std::move(callback));
}

// Changes the position alone; the object's active state stays as it was.
void ControlAnimationPanel::SetDisableObj(engine::GameObject* rectObj) { SetX(rectObj, kParkedX); }
