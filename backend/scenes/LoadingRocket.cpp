/*
 * Recycles smoke puffs in a loop: Release takes one from GetSmoke, places it and starts its tween,
 * and the end of the tween hands it to KeepBack, which makes it available again.
 */
#include "backend/scenes/LoadingRocket.h"

#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/ui/CanvasRenderer.h"

#include <algorithm>

void LoadingRocket::SmokeBehaviour::Awake() { img = GetComponent<engine::Image>(); }

void LoadingRocket::SmokeBehaviour::Setup(KeepBackCallback callback) {
    keepBack = std::move(callback);
    QuorTweenEctensions::TweenTranfrom(transform(), Quor::Ttype::Scale, EasingType::Linear, engine::Vector3::one(),
                                       engine::Vector3::zero(), 2.0f, 0.0f, engine::BindTo(this, [this] { EndJob(); }));
    if (img) {
        // A reused puff ended its last run with alpha 0, so it must be made opaque before it can
        // fade again.
        img->canvasRenderer()->SetAlpha(1.0f);
        img->CrossFadeAlpha(0.0f, 2.0f, true);
    }
}

void LoadingRocket::SmokeBehaviour::EndJob() { QuorSafetyAction::SafeInvoke(keepBack, this); }

void LoadingRocket::Release() {
    SmokeBehaviour* puff = GetSmoke();
    // Pooled puffs are inactive, so the puff is switched on before it is placed and started.
    puff->gameObject()->SetActive(true);
    if (target) puff->transform()->position(target->position());
    puff->Setup(engine::BindTo(this, [this](SmokeBehaviour* done) { KeepBack(done); }));
}

LoadingRocket::SmokeBehaviour* LoadingRocket::GetSmoke() {
    // Puffs destroyed from outside are dropped on the way.
    while (!poolList.empty()) {
        engine::Ref<SmokeBehaviour> puff = poolList.front();
        poolList.erase(poolList.begin());
        if (puff) return puff.get();
    }
    engine::GameObject* obj = engine::Object::Instantiate(smokePf, parent.get(), false);
    return obj->AddComponent<SmokeBehaviour>();
}

void LoadingRocket::KeepBack(SmokeBehaviour* puff) {
    if (!puff) return;
    puff->gameObject()->SetActive(false);
    // Deactivating the puff runs OnDisable, which calls EndJob and so this method again. The inner
    // call may already have pooled the puff, and a second entry would let two releases share it.
    const bool pooled = std::any_of(poolList.begin(), poolList.end(),
                                    [puff](const engine::Ref<SmokeBehaviour>& p) { return p.get() == puff; });
    if (!pooled) poolList.emplace_back(puff);
}
