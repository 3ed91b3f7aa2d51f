/*
 * Shows a pointing finger above the scene's interface at regular intervals. Start creates it
 * hidden and schedules two repeating calls with the same period, which keeps showing and hiding in
 * step: visible from 15 to 20 seconds, 30 to 35 and so on.
 */
#include "learning/EffectFinger.h"

#include "learning/Effect2DManager.h"

#include "engine/ui/Canvas.h"

namespace {
constexpr float kFirstShow = 15.0f;
constexpr float kFirstHide = 20.0f;
constexpr float kPeriod = 15.0f;
} // namespace

EffectFinger::EffectFinger() {
    // These names must match the ones Start passes to InvokeRepeating.
    RegisterInvoke("ShowEffect", [this] { ShowEffect(); });
    RegisterInvoke("HideEffect", [this] { HideEffect(); });
}

void EffectFinger::Start() {
    // Looked up before the finger exists, so the search cannot find the finger's own canvas.
    engine::Canvas* below = transform()->root()->GetComponentInChildren<engine::Canvas>();
    engine::GameObject* finger =
        engine::Object::Instantiate(Effect2DManager::Instance()->GetEffect2D(EffectKey::FingerPoint), transform());
    effect = finger;
    auto* canvas = finger->AddComponent<engine::Canvas>();
    canvas->overrideSorting(true);
    // One above the canvas found, or 1 without one.
    canvas->sortingOrder((below ? below->sortingOrder() : 0) + 1);
    finger->SetActive(false);
    InvokeRepeating("ShowEffect", kFirstShow, kPeriod);
    InvokeRepeating("HideEffect", kFirstHide, kPeriod);
}

void EffectFinger::ShowEffect() {
    if (effect) effect->SetActive(true);
}

void EffectFinger::HideEffect() {
    if (effect) effect->SetActive(false);
}
