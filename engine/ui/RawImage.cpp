/*
 * Holds a texture and the part of it to show, and marks the graphic dirty only when a setter
 * really changes one of them.
 */
#include "engine/ui/RawImage.h"

#include "engine/graphics/Texture.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

void RawImage::texture(std::shared_ptr<Texture> value) {
    if (value == texture_) return;
    texture_ = std::move(value);
    SetVerticesDirty();
    SetMaterialDirty();
}

void RawImage::uvRect(Rect value) {
    if (value == uvRect_) return;
    uvRect_ = value;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!texture_ || !rt) return;
    const float w = std::round(static_cast<float>(texture_->width()) * uvRect_.width);
    const float h = std::round(static_cast<float>(texture_->height()) * uvRect_.height);
    // With both anchors at one point the parent adds nothing, so sizeDelta becomes the whole size.
    rt->anchorMax(rt->anchorMin());
    rt->sizeDelta({w, h});
}

} // namespace engine
