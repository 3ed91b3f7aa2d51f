#pragma once
#include "foundation/core/Singleton.h"

#include "engine/core/Coroutine.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/text/EnumNames.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Animator;
class GraphicRaycaster;
class Transform;
} // namespace engine

// Trigger names of the cell animators; a key of one enumeration selects the
// key of the same number in the other.
enum class CellAnimateInKey : std::int32_t { FADE_IN = 0, POP_IN = 1 };
ENGINE_ENUM_NAMES(CellAnimateInKey, {CellAnimateInKey::FADE_IN, "FADE_IN"}, {CellAnimateInKey::POP_IN, "POP_IN"})
enum class CellAnimateOutKey : std::int32_t { FADE_OUT = 0, POP_OUT = 1 };
ENGINE_ENUM_NAMES(CellAnimateOutKey, {CellAnimateOutKey::FADE_OUT, "FADE_OUT"}, {CellAnimateOutKey::POP_OUT, "POP_OUT"})

// Animates a page of home cells in or out one after the other, counts the
// done-reports of the animators it triggered and blocks touches on the whole
// canvas while a page changes. A run waits only for the animators it really
// triggered, and gives up waiting after kDoneTimeOut seconds of real time, so
// a cell that never reports cannot leave the canvas blocked.
class CellGroupAnimateController : public Singleton<CellGroupAnimateController> {
public:
    using Action = std::function<void()>;
    using AnimatorList = std::vector<engine::Ref<engine::Animator>>;

    // Real seconds a run waits for its done-reports once every trigger is set.
    static constexpr float kDoneTimeOut = 3.0f;

    // Set in the scene.
    CellAnimateOutKey customAnimateKey = CellAnimateOutKey::FADE_OUT;
    float customAnimateDelay = 0.1f;
    bool isShuffle = false;
    engine::ObjectTemplate smokeParticleSystem;
    engine::Ref<engine::Transform> smokeParent;  // where smoke copies go; the controller itself when unset

    bool isFromLeft = false;
    std::int32_t currentShow = 0;
    std::int32_t currentHide = 0;
    std::int32_t currentPlaying = 0;
    engine::Ref<engine::Animator> previousButtonAnimator;
    engine::Ref<engine::Animator> nextButtonAnimator;

    // Empties the registry; the next page enters with the group animation.
    void Reset();
    bool playInAnim() const { return _playInAnim; }
    void SetPlayInAnimate(bool value) { _playInAnim = value; }

    const AnimatorList& cellAnimatorList() const { return _cellAnimatorList; }
    // Takes the first empty entry (its animator destroyed), else appends.
    void SetToList(engine::Animator* animator);
    void RemoveFromList(engine::Animator* animator);
    void ClearList() { _cellAnimatorList.clear(); }

    // Blocks touches, plays the page's show or hide, then calls back. A show
    // unblocks; after a hide the touches stay blocked for the show that follows.
    void WaitChangeGroupAnimation(bool isShow, bool fromLeft, Action callback, Action onShow = {}, Action onHide = {});
    void PlayShuffleIn() { StartSweep(true); }
    void PlayShuffleOut() { StartSweep(false); }

    void ShowDone() { ++currentShow; }
    void HideDone() { ++currentHide; }
    // Every animator the run triggered has reported.
    bool IsShowAll() const { return currentShow >= currentPlaying; }
    bool IsHideAll() const { return currentHide >= currentPlaying; }
    bool IsSweeping() const { return _sweeping; }

    // A smoke puff at the transform's world position.
    void PlaySmoke(engine::Transform* at);
    // Turns the root canvas's touch raycaster off (true) or on (false).
    void BlockClickSet(bool isBlock);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void StartSweep(bool isShow);
    engine::IEnumerator Sweep(AnimatorList cells, bool isShow);
    engine::IEnumerator ChangeGroup(bool isShow, Action callback, Action onShow, Action onHide);
    // Sets the trigger and counts the animator as playing.
    void Trigger(engine::Animator* animator, const std::string& trigger);

    bool _playInAnim = true;
    bool _sweeping = false;
    AnimatorList _cellAnimatorList;
    engine::Ref<engine::GraphicRaycaster> m_GraphicRaycaster;
    engine::Coroutine _sweep;
};
