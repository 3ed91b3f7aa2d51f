#pragma once
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

#include <memory>

namespace engine {

class Sprite;

// A graphic that shows a sprite, whole, nine-sliced, tiled or filled (a share
// of it by fillAmount, swept by fillMethod from fillOrigin). Its layout sizes
// are the sprite's size in canvas units (sliced and tiled: the borders' size).
class Image : public MaskableGraphic, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // fillOrigin values for each fill method.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void sprite(std::shared_ptr<Sprite> value);
    // Shown in place of sprite while set.
    const std::shared_ptr<Sprite>& overrideSprite() const { return activeSprite(); }
    void overrideSprite(std::shared_ptr<Sprite> value);
    const std::shared_ptr<Sprite>& activeSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }

    Type type() const { return type_; }
    void type(Type value) { SetVisual(type_, value, true); }
    bool preserveAspect() const { return preserveAspect_; }
    void preserveAspect(bool value) { SetVisual(preserveAspect_, value, false); }
    bool fillCenter() const { return fillCenter_; }
    void fillCenter(bool value) { SetVisual(fillCenter_, value, false); }
    FillMethod fillMethod() const { return fillMethod_; }
    void fillMethod(FillMethod value);
    // Clamped to 0..1.
    float fillAmount() const { return fillAmount_; }
    void fillAmount(float value);
    bool fillClockwise() const { return fillClockwise_; }
    void fillClockwise(bool value) { SetVisual(fillClockwise_, value, false); }
    int32_t fillOrigin() const { return fillOrigin_; }
    void fillOrigin(int32_t value) { SetVisual(fillOrigin_, value, false); }
    bool useSpriteMesh() const { return useSpriteMesh_; }
    void useSpriteMesh(bool value) { SetVisual(useSpriteMesh_, value, false); }
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void pixelsPerUnitMultiplier(float value);
    // Sprite pixels per canvas unit: the sprite's pixels per unit over the canvas's reference.
    float pixelsPerUnit() const;
    bool hasBorder() const;

    std::shared_ptr<Texture> mainTexture() const override;
    // Anchors collapsed to the lower anchor and the size set to the sprite's.
    void SetNativeSize() override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override { return PreferredSize(0); }
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override { return PreferredSize(1); }
    float flexibleHeight() const override { return -1.0f; }
    int32_t layoutPriority() const override { return 0; }

private:
    template <typename T>
    void SetVisual(T& field, T value, bool affectsLayout) {
        if (field == value) return;
        field = value;
        if (affectsLayout) SetLayoutDirty();
        SetVerticesDirty();
    }
    float PreferredSize(int axis) const;

    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> overrideSprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    int32_t fillOrigin_ = 0;
    bool useSpriteMesh_ = false;
    float pixelsPerUnitMultiplier_ = 1.0f;
};

} // namespace engine
