/*
 * Holds the look of a canvas element and reports changes to it: setters compare first, then mark
 * vertices or material dirty. Fades leave color() alone and write to the canvas renderer's colour
 * through a coroutine. The renderer and the drawing depth are cached against change stamps, so
 * they are checked for age before use. Raycast walks up the parents and asks their filters whether
 * a hit may pass.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/graphics/Material.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

const std::shared_ptr<Material>& Graphic::defaultGraphicMaterial() {
    return CanvasUpdateRegistry::DefaultGraphicMaterial();
}

void Graphic::color(Color value) {
    if (value == color_) return;
    color_ = value;
    SetVerticesDirty();
}

std::shared_ptr<Material> Graphic::material() const { return material_ ? material_ : defaultMaterial(); }

void Graphic::material(std::shared_ptr<Material> value) {
    if (value == material_) return;
    material_ = std::move(value);
    SetMaterialDirty();
}

Canvas* Graphic::canvas() const { return Canvas::NearestEnabled(transform()); }

// The cached pointer counts only while the hierarchy stamp is unchanged, as the component may
// since have been destroyed. The stamp is stored after AddComponent, which moves it; stored
// earlier, the cache would be stale at once.
CanvasRenderer* Graphic::canvasRenderer() const {
    if (renderer_ && rendererStamp_ == ChangeStamp::Hierarchy()) return renderer_;
    CanvasRenderer* renderer = GetComponent<CanvasRenderer>();
    renderer_ = renderer ? renderer : gameObject()->AddComponent<CanvasRenderer>();
    rendererStamp_ = ChangeStamp::Hierarchy();
    return renderer_;
}

// A stamp that is still old after the order was refreshed means the last ordering left this
// graphic out, so its stored depth is worthless and -1 is returned.
int32_t Graphic::depth() const {
    const Canvas* own = canvas();
    if (!own || !isActiveAndEnabled()) return -1;
    own->DrawnGraphics(); // brings the group's order, and so drawDepth_, up to date
    return drawStamp_ == CanvasRegistry::DrawOrderStamp() ? drawDepth_ : -1;
}

void Graphic::CrossFadeColor(Color targetColor, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    if (!useRGB && !useAlpha) return;
    const Color current = canvasRenderer()->GetColor();
    // Stopped before the equality test: a running fade would otherwise carry the colour away from
    // a target it happens to equal now.
    StopCoroutine(tween_);
    tween_ = {};
    if (current == targetColor) return;
    const TweenMode mode = useRGB && useAlpha ? TweenMode::All : (useRGB ? TweenMode::RGB : TweenMode::Alpha);
    if (!gameObject()->activeInHierarchy()) {
        ApplyTween(current, targetColor, 1.0f, mode);
        return;
    }
    tween_ = StartCoroutine(ColorTween(current, targetColor, duration, ignoreTimeScale, mode));
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor({1.0f, 1.0f, 1.0f, alpha}, duration, ignoreTimeScale, true, false);
}

IEnumerator Graphic::ColorTween(Color from, Color to, float duration, bool ignoreTimeScale, TweenMode mode) {
    // The first step counts the frame the fade starts in, as frame-driven tweens do.
    float elapsed = 0.0f;
    // A duration of 0.1 with frames of 0.04 gives t = 0.4, 0.8 and 1 (clamped from 1.2). A zero
    // duration skips the loop and so the division.
    while (elapsed < duration) {
        elapsed += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
        ApplyTween(from, to, Mathf::Clamp01(elapsed / duration), mode);
        co_yield nullptr;
    }
    ApplyTween(from, to, 1.0f, mode);
}

// Channels outside the mode keep their starting value: fading only alpha from (1, 0, 0, 1) to 0
// gives (1, 0, 0, 0.75) at t = 0.25.
void Graphic::ApplyTween(Color from, Color to, float t, TweenMode mode) const {
    Color now = Color::Lerp(from, to, t);
    if (mode == TweenMode::Alpha) now = {from.r, from.g, from.b, now.a};
    if (mode == TweenMode::RGB) now.a = from.a;
    canvasRenderer()->SetColor(now);
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetLayoutDirty() {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::OnEnable() { SetAllDirty(); }

// Calls the rebuilder directly, as SetLayoutDirty does nothing for an inactive graphic.
void Graphic::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!isActiveAndEnabled()) return false;
    bool groupsIgnored = false;
    for (const Transform* t = transform(); t; t = t->parent()) {
        bool lastLevel = false;
        for (Component* c : t->GetComponents<Component>()) {
            // Only marks the level as last; the remaining filters on this object are still asked
            // before the walk ends.
            if (auto* nested = internal::CastTo<Canvas>(c); nested && nested->overrideSorting()) lastLevel = true;
            auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(c);
            if (!filter) continue;
            if (auto* group = internal::CastTo<CanvasGroup>(c)) {
                if (!group->enabled() || groupsIgnored) continue;
                // The group that ignores its parents is itself still asked below. Groups met after
                // it are skipped, while other filters, such as masks, keep their say.
                groupsIgnored = group->ignoreParentGroups();
            }
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
        if (lastLevel) break;
    }
    return true;
}

} // namespace engine
