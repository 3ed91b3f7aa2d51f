/*
 * Provides a test canvas that stays inactive until Wake, and animated cells to put on it. The
 * canvas fixture wraps whichever base fixture a test needs, so the same setup works with or
 * without a server or a loaded page. Tests build under root first, call Wake, then step frames and
 * read animator states or whether touches are blocked.
 */
#pragma once
#include "home/newhome/CellGroupAnimateController.h"
#include "home/newhome/NewHomeBuilders.h"
#include "home/page/CellItem.h"

#include "engine/core/GameObject.h"
#include "engine/media/components/AnimationEventReceiver.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SceneBuilders.h"

#include <string>

namespace newhome_testing {

// Looks at layer 0 only; a state playing on another layer is not seen.
inline bool InState(engine::Animator* animator, const std::string& state) {
    return animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

// A root canvas with its touch raycaster, built inactive so fields can be set
// before anything wakes; Wake activates it.
template <typename Base = testing_support::EngineFixture>
class CanvasFixture : public Base {
protected:
    CanvasFixture() {
        root = testing_support::MakeObject("Canvas", nullptr, false);
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        raycaster = root->AddComponent<engine::GraphicRaycaster>();
    }

    void Wake() { root->SetActive(true); }
    // Reads the raycaster's own enabled flag, so a canvas that is still inactive does not count as
    // blocked.
    bool Blocked() const { return !raycaster->enabled(); }

    // A cell under `parent`; without a controller its animator never reports.
    static engine::Animator* AddCell(engine::Transform* parent, const std::string& name, bool reports = true) {
        engine::GameObject* obj = testing_support::MakeObject(name, parent);
        obj->AddComponent<engine::RectTransform>();
        auto* animator = obj->AddComponent<engine::Animator>();
        if (reports) animator->runtimeAnimatorController(NewHomeBuilders::GroupAnimationController());
        // The item is given its animator by hand, before Wake when the parent is still inactive.
        obj->AddComponent<::CellItem>()->m_Animator = animator;
        return animator;
    }

    engine::GameObject* root = nullptr;
    engine::Ref<engine::GraphicRaycaster> raycaster;
};

} // namespace newhome_testing
