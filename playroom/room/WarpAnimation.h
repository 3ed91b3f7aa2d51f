#pragma once
#include "backend/scenes/SceneName.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/components/Animator.h"
#include "engine/physics3d/Collider.h"

#include <vector>

namespace Zerezore3V {

// The warp's passage: when the selected character walks into (or out of) its zone, the warp's
// animation plays and, after its current state's normalized time in seconds, the room it leads
// to is loaded through the loading screen. A load once scheduled is not scheduled again.
class WarpAnimation : public engine::MonoBehaviour {
public:
    static constexpr const char* PlayKey = "play";

    std::vector<engine::Ref<engine::Collider>> zone;
    engine::Ref<engine::Animator> anim;
    SceneName targetScene = SceneName::ZereZore3V;
    bool isZone = false;

    bool IsLoadScheduled() const { return loadScheduled_; }

protected:
    void Update() override;

private:
    engine::IEnumerator LoadAfter(float seconds);

    bool loadScheduled_ = false;
};

} // namespace Zerezore3V
