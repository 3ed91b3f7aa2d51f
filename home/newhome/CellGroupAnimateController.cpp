/*
 * Runs a page's group change: touches are blocked, the animators are triggered one after the
 * other, their done-reports are awaited and the caller is called back. WaitChangeGroupAnimation
 * starts the ChangeGroup coroutine, which in turn starts a Sweep and watches the flag and counters
 * they share. The sweep counts its triggers in currentPlaying and the reports are counted in
 * currentShow or currentHide. The registry of animators takes no part in this, since a sweep
 * collects its cells from the children.
 */
#include "home/newhome/CellGroupAnimateController.h"

#include "home/page/CellItem.h"
#include "learning/HomeDataCenter.h"

#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

void CellGroupAnimateController::Awake() {
    // Each load of the home data resets the page animation of the scene.
    HomeDataCenter::resetCellGroupAnimation = [] {
        // The instance is looked up at each call instead of being captured, so a data load without
        // a controller in the scene does nothing.
        if (CellGroupAnimateController* controller = Instance()) controller->Reset();
    };
}

void CellGroupAnimateController::Reset() {
    _cellAnimatorList.clear();
    _playInAnim = true;
}

void CellGroupAnimateController::SetToList(engine::Animator* animator) {
    // Duplicates are not looked for: an animator added twice has two entries, and RemoveFromList
    // takes out one per call.
    auto empty = std::find_if(_cellAnimatorList.begin(), _cellAnimatorList.end(),
                              [](const engine::Ref<engine::Animator>& entry) { return !entry; });
    if (empty != _cellAnimatorList.end())
        *empty = animator;
    else
        _cellAnimatorList.emplace_back(animator);
}

void CellGroupAnimateController::RemoveFromList(engine::Animator* animator) {
    auto found = std::find_if(_cellAnimatorList.begin(), _cellAnimatorList.end(),
                              [animator](const engine::Ref<engine::Animator>& entry) { return entry.get() == animator; });
    if (found != _cellAnimatorList.end()) _cellAnimatorList.erase(found);
}

// A page of cells that leaves the screen (another page of the home scene is
// chosen) stops its group change with it; the canvas it shares with the other
// pages takes touches again.
void CellGroupAnimateController::OnDisable() {
    // A sweep stopped halfway does not reach its last line, where the flag is normally cleared.
    _sweeping = false;
    BlockClickSet(false);
}

void CellGroupAnimateController::WaitChangeGroupAnimation(bool isShow, bool fromLeft, Action callback, Action onShow,
                                                          Action onHide) {
    isFromLeft = fromLeft;
    // A page that is not on screen starts no group change, and so blocks no touches of the canvas it shares.
    if (StartCoroutine(ChangeGroup(isShow, std::move(callback), std::move(onShow), std::move(onHide))))
        BlockClickSet(true);
}

engine::IEnumerator CellGroupAnimateController::ChangeGroup(bool isShow, Action callback, Action onShow,
                                                            Action onHide) {
    co_await engine::WaitForEndOfFrame{};
    if (isShow) {
        // Runs before the sweep is started, so cells that it activates are among those StartSweep
        // collects.
        QuorSafetyAction::SafeInvoke(onShow);
        PlayShuffleIn();
    } else {
        QuorSafetyAction::SafeInvoke(onHide);
        PlayShuffleOut();
    }
    // The counters are comparable only after the sweep: with one of five cells triggered and
    // reported, 1 >= 1 would already look finished.
    co_await engine::WaitWhile([this] { return _sweeping; });
    float waited = 0.0f;
    // If nothing was triggered, 0 >= 0 holds and the run goes on without waiting.
    while (!(isShow ? IsShowAll() : IsHideAll())) {
        if (waited >= kDoneTimeOut) {
            engine::Debug::LogWarning("[CellGroupAnimateController] " + std::to_string(currentPlaying) +
                                      " animations started, " + std::to_string(isShow ? currentShow : currentHide) +
                                      " reported done; going on without the rest");
            break;
        }
        co_await engine::NextFrame{};
        waited += engine::Time::unscaledDeltaTime();
    }
    // Touches return before the callback, so a callback that starts another change can block them
    // again.
    if (isShow) BlockClickSet(false);
    QuorSafetyAction::SafeInvoke(callback);
}

void CellGroupAnimateController::StartSweep(bool isShow) {
    // The animators of the active home cells below, in the order found.
    AnimatorList cells;
    for (CellItem* cell : GetComponentsInChildren<CellItem>())
        if (cell->m_Animator) cells.push_back(cell->m_Animator);
    (isShow ? currentShow : currentHide) = 0;
    currentPlaying = 0;
    // An earlier sweep still running would add its triggers to the new run's count.
    if (_sweep) StopCoroutine(_sweep);
    // Set before the start, because a sweep without cells may finish within it and clear the flag.
    _sweeping = true;
    _sweep = StartCoroutine(Sweep(std::move(cells), isShow));
    if (!_sweep) _sweeping = false;  // an inactive controller sweeps nothing
}

void CellGroupAnimateController::Trigger(engine::Animator* animator, const std::string& trigger) {
    animator->SetTrigger(trigger);
    ++currentPlaying;
}

engine::IEnumerator CellGroupAnimateController::Sweep(AnimatorList cells, bool isShow) {
    // The key is stored as a hide key and reused by number for a show: POP_OUT is 1, which gives
    // "POP_IN".
    const auto keyName = [isShow](std::int32_t key) {
        return isShow ? engine::EnumName(static_cast<CellAnimateInKey>(key))
                      : engine::EnumName(static_cast<CellAnimateOutKey>(key));
    };
    if (isShuffle) {
        // Only the cells take part, each with a random key.
        const auto keys = static_cast<std::int32_t>(engine::EnumCount<CellAnimateOutKey>());
        while (!cells.empty()) {
            // The upper bound is exclusive, so three cells give 0, 1 or 2. The picked cell is
            // removed and so is triggered once.
            const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(cells.size())));
            engine::Ref<engine::Animator> cell = cells[pick];
            cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(pick));
            // The sweep spans many frames, and a cell may have been destroyed since it was
            // collected.
            if (!cell) continue;
            Trigger(cell.get(), keyName(engine::Random::Range(0, keys)));
            co_await engine::WaitForSeconds(customAnimateDelay);
        }
    } else {
        const std::string trigger = keyName(static_cast<std::int32_t>(customAnimateKey));
        // From the left the order is previous button, cells, next button; from the right it is
        // next button, cells reversed, previous button.
        engine::Ref<engine::Animator> first = isFromLeft ? previousButtonAnimator : nextButtonAnimator;
        engine::Ref<engine::Animator> last = isFromLeft ? nextButtonAnimator : previousButtonAnimator;
        if (!isFromLeft) std::reverse(cells.begin(), cells.end());
        AnimatorList order;
        if (first) order.push_back(first);
        order.insert(order.end(), cells.begin(), cells.end());
        if (last) order.push_back(last);
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (!order[i]) continue;
            Trigger(order[i].get(), trigger);
            // No delay follows the closing button. Without one, the delay also runs after the last
            // cell.
            if (last && i + 1 == order.size()) break;
            co_await engine::WaitForSeconds(customAnimateDelay);
        }
    }
    _sweeping = false;
}

void CellGroupAnimateController::PlaySmoke(engine::Transform* at) {
    if (!smokeParticleSystem || !at) return;
    engine::Transform* parent = smokeParent ? smokeParent.get() : transform();
    engine::GameObject* smoke = engine::Object::Instantiate(smokeParticleSystem, parent);
    // Set as a world position, since the smoke's parent need not be the parent of the given
    // transform.
    smoke->transform()->position(at->position());
    if (auto* particles = smoke->GetComponent<engine::ParticleSystem>()) particles->Play();
}

void CellGroupAnimateController::BlockClickSet(bool isBlock) {
    // The raycaster is looked up once and kept; as long as none is found, each call searches
    // again. Going up to the root canvas makes a nested canvas block the whole page.
    if (!m_GraphicRaycaster) {
        auto* canvas = GetComponentInParent<engine::Canvas>(true);
        if (canvas) canvas = canvas->rootCanvas();
        if (canvas) m_GraphicRaycaster = canvas->GetComponent<engine::GraphicRaycaster>();
    }
    if (m_GraphicRaycaster) m_GraphicRaycaster->enabled(!isBlock);
}
