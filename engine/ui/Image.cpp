/*
 * Holds the state behind a sprite graphic: setters that mark what must be rebuilt, and the size
 * queries that layout uses. Everything reads the sprite through activeSprite(), so an override
 * changes texture, borders and sizes together. Sizes in sprite pixels become canvas units by
 * dividing by pixelsPerUnit().
 */
#include "engine/ui/Image.h"

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void Image::sprite(std::shared_ptr<Sprite> value) {
    if (value == sprite_) return;
    sprite_ = std::move(value);
    SetAllDirty();
}

void Image::overrideSprite(std::shared_ptr<Sprite> value) {
    if (value == overrideSprite_) return;
    overrideSprite_ = std::move(value);
    SetAllDirty();
}

void Image::fillMethod(FillMethod value) {
    if (value == fillMethod_) return;
    fillMethod_ = value;
    // Origin numbers mean different edges or corners in each method, and the linear ones define
    // only 0 and 1, so an old origin can't carry over.
    fillOrigin_ = 0;
    SetVerticesDirty();
}

void Image::fillAmount(float value) { SetVisual(fillAmount_, Mathf::Clamp01(value), false); }

void Image::pixelsPerUnitMultiplier(float value) { SetVisual(pixelsPerUnitMultiplier_, std::max(0.01f, value), true); }

float Image::pixelsPerUnit() const {
    // Both defaults are 100, so without a sprite and a canvas the ratio is 1. A sprite at 200 on a
    // reference of 100 gives 2, and 64 pixels then measure 32 units.
    const float spritePixels = activeSprite() ? activeSprite()->pixelsPerUnit() : 100.0f;
    const Canvas* own = canvas();
    const float reference = own ? own->referencePixelsPerUnit() : 100.0f;
    return spritePixels / reference;
}

bool Image::hasBorder() const {
    if (!activeSprite()) return false;
    const Vector4 b = activeSprite()->border();
    return b.x != 0.0f || b.y != 0.0f || b.z != 0.0f || b.w != 0.0f;
}

std::shared_ptr<Texture> Image::mainTexture() const {
    return activeSprite() ? activeSprite()->texture() : nullptr;
}

float Image::PreferredSize(int axis) const {
    const auto& shown = activeSprite();
    if (!shown) return 0.0f;
    if (type_ == Type::Sliced || type_ == Type::Tiled) {
        // The borders: the smallest size a nine-slice can take.
        const Vector4 b = shown->border();
        return (axis == 0 ? b.x + b.z : b.y + b.w) / pixelsPerUnit();
    }
    return shown->rect().size()[axis] / pixelsPerUnit();
}

void Image::SetNativeSize() {
    const auto& shown = activeSprite();
    RectTransform* rt = rectTransform();
    if (!shown || !rt) return;
    // The anchors must meet first, since sizeDelta is the full size only when they coincide.
    rt->anchorMax(rt->anchorMin());
    rt->sizeDelta(shown->rect().size() / pixelsPerUnit());
    SetAllDirty();
}

} // namespace engine
