#pragma once
#include "engine/core/ChangeStamp.h"
#include "engine/core/Coroutine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

#include <cstdint>
#include <memory>

namespace engine {

class Camera;
class Canvas;
class CanvasRenderer;
class Material;
class Texture;

// The base of everything a canvas draws: colour, material, whether it takes
// pointer hits, its canvas and its place in the drawing order. Nothing is
// drawn; the drawn colour is color() × canvasRenderer()->GetColor().
class Graphic : public UIBehaviour {
public:
    using TaggedKind = Graphic;
    Graphic() { TagKind<Graphic>(); }

    // "UI/Default", shared by graphics without a material of their own.
    static const std::shared_ptr<Material>& defaultGraphicMaterial();

    Color color() const { return color_; }
    virtual void color(Color value);
    // The material set on the graphic, else defaultMaterial().
    virtual std::shared_ptr<Material> material() const;
    virtual void material(std::shared_ptr<Material> value);
    virtual std::shared_ptr<Material> defaultMaterial() const { return defaultGraphicMaterial(); }
    // The material the canvas draws it with: material() unless the graphic
    // modifies it (a stencil setting on a copy, say).
    virtual std::shared_ptr<Material> materialForRendering() const { return material(); }
    // The texture it draws; none for a plain graphic.
    virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }
    // Whether the event system's raycaster considers it. A transparent graphic
    // still takes hits.
    bool raycastTarget() const { return raycastTarget_; }
    void raycastTarget(bool value) {
        if (value == raycastTarget_) return;
        raycastTarget_ = value;
        ChangeStamp::SettingsChanged();
    }

    // The nearest enabled canvas above it (its own object included).
    Canvas* canvas() const;
    // Added on first use, as every graphic has one.
    CanvasRenderer* canvasRenderer() const;
    // Its index in its sorting canvas's drawing order; -1 when not drawn.
    int32_t depth() const;

    // Tweens the canvas renderer's colour (and/or alpha) towards the target over
    // the duration, frame by frame, in scaled time or ignoring the time scale.
    // A zero duration or an inactive object applies the target at once.
    void CrossFadeColor(Color targetColor, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // Change notifications. Layout dirt asks the layout system for a rebuild;
    // vertex and material dirt tell the frame renderer that the look changed
    // (ChangeStamp::Look); subclasses may react as well, calling these.
    virtual void SetAllDirty();
    virtual void SetLayoutDirty();
    virtual void SetVerticesDirty() { LookChanged(); }
    virtual void SetMaterialDirty() { LookChanged(); }
    // Sizes the rectangle to the graphic's content; nothing for a plain graphic.
    virtual void SetNativeSize() {}

    // Whether the canvas groups and masks from here up to the sorting canvas let
    // a hit at the screen point through: every raycast filter must accept it (a
    // group's, unless a nearer group ignores its parents). The rectangle test
    // itself is the raycaster's (RectTransformUtility::RectangleContainsScreenPoint).
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Canvas;
    enum class TweenMode { All, RGB, Alpha };
    IEnumerator ColorTween(Color from, Color to, float duration, bool ignoreTimeScale, TweenMode mode);
    void ApplyTween(Color from, Color to, float t, TweenMode mode) const;

    Color color_ = Color::white();
    std::shared_ptr<Material> material_;
    bool raycastTarget_ = true;
    Coroutine tween_;
    // Set by the sorting canvas when it computes its drawing order.
    mutable int32_t drawDepth_ = -1;
    mutable std::uint64_t drawStamp_ = 0;
    // The canvas renderer found while the object tree stood at the stamp (components added
    // or destroyed move it).
    mutable CanvasRenderer* renderer_ = nullptr;
    mutable std::uint64_t rendererStamp_ = 0;
};

// A graphic that masks (Mask, RectMask2D) can clip.
class MaskableGraphic : public Graphic {
public:
    bool maskable() const { return maskable_; }
    void maskable(bool value) { maskable_ = value; }

private:
    bool maskable_ = true;
};

} // namespace engine
