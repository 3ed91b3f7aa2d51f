/*
 * Hides the graphic at once on enabling, then starts a coroutine that waits and fades it in.
 * Disabling stops that coroutine, so a pending fade does not carry on.
 */
#include "foundation/ui/GradiendAlpha.h"

#include "engine/ui/Graphic.h"

void GradiendAlpha::OnEnable() {
    if (auto* graphic = GetComponent<engine::Graphic>()) graphic->CrossFadeAlpha(0.0f, 0.0f, true);
    routine = StartCoroutine(FadeIn());
}

void GradiendAlpha::OnDisable() { StopCoroutine(routine); }

engine::IEnumerator GradiendAlpha::FadeIn() {
    co_await engine::WaitForSeconds(delay);
    if (auto* graphic = GetComponent<engine::Graphic>()) graphic->CrossFadeAlpha(1.0f, kFadeDuration, true);
}
