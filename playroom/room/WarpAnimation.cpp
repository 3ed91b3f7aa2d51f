/*
 * Compares the selected character's place with the zone every frame and reacts only when the
 * answer differs from isZone. The first crossing starts the animation and schedules the load;
 * later ones can only set the animation again, as loadScheduled_ is never reset here.
 */
#include "playroom/room/WarpAnimation.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/CheckZone.h"
#include "playroom/room/GameController.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/text/EnumNames.h"

namespace Zerezore3V {

void WarpAnimation::Update() {
    const CharacterBehaviour* selected = GameController::LiveSelected();
    if (!selected) return;
    const bool inZone = ::CheckZone::OnAnyZone(selected->transform()->position(), zone);
    // isZone starts false, so a character already standing in the zone at the first check counts
    // as entering.
    if (inZone == isZone) return;
    isZone = inZone;
    if (anim) anim->SetBool(PlayKey, true);
    // Entering and then leaving the zone before the load would load the room twice.
    if (loadScheduled_) return;
    loadScheduled_ = true;
    StartCoroutine(LoadAfter(anim ? anim->GetCurrentAnimatorStateInfo(0).normalizedTime : 0.0f));
}

engine::IEnumerator WarpAnimation::LoadAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    engine::Debug::Log("[WarpAnimation] loads " + engine::EnumName(targetScene));
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->LoadScene(targetScene);
}

} // namespace Zerezore3V
