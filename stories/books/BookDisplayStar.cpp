/*
 * Shows the controller's star count and plays the effects of a change. While the component is
 * enabled it listens to the controller's star event, and each event restarts the animation, plays
 * the sound, rewrites the number and starts the delayed splash.
 */
#include "stories/books/BookDisplayStar.h"
#include "stories/books/BookController.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Text.h"

#include <string>

namespace ESL {

namespace {

// The splash goes once it has played.
constexpr float kSplashLife = 1.0f;

} // namespace

void BookDisplayStar::OnEnable() {
    if (bc) listening_ = bc->OnIncreaseStar.Add(this, [this](std::int32_t value) { OnIncreaseStar(value); });
    // Changes made while the display was off were not heard, so the count is read afresh from the
    // controller.
    RefreshStar();
}

void BookDisplayStar::OnDisable() {
    if (bc) bc->OnIncreaseStar.Remove(listening_);
}

void BookDisplayStar::OnIncreaseStar(std::int32_t) {
    if (anim) anim->Play(kActive);
    if (SoundManager* sound = SoundManager::Instance(); sound && collectStar) sound->PlaySound(collectStar);
    RefreshStar();
    StartCoroutine(Splash());
}

void BookDisplayStar::RefreshStar() {
    if (mountText && bc) mountText->text(std::to_string(bc->StarAmount));
}

engine::IEnumerator BookDisplayStar::Splash() {
    co_await engine::WaitForSeconds(kSplashDelay);
    const engine::ObjectTemplate splash = engine::ObjectTemplate::Find(kSplash);
    // Tested after the wait, so the panel's state at that moment counts, not its state when the
    // event came.
    if (!splash || !jewelPanel) co_return;
    engine::GameObject* made = engine::Object::Instantiate(splash, jewelPanel.get());
    engine::Object::Destroy(made, kSplashLife);
}

} // namespace ESL
