/*
 * Measures pictures and labels against the room they have and stores the result where layout picks
 * it up: image sizes go straight to the rectangle, width caps go to the label's LayoutElement.
 * Both width checks share one measurement, taken with the label's own generation settings, so a
 * text the label does not show is measured as if it did.
 */
#include "foundation/ui/UIExtension.h"

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/utility/QuorFunction.h"

#include <cmath>
#include <stdexcept>

namespace Quor {

namespace {
float MeasuredWidth(engine::Text* label, const std::string& text) {
    const engine::Rect rect = label->rectTransform()->rect();
    return label->cachedTextGeneratorForLayout().GetPreferredWidth(text,
                                                                   label->GetGenerationSettings({rect.width, rect.height}));
}
} // namespace

engine::Vector2 UIExtension::SizeToParent(engine::RawImage* image, float padding) {
    engine::RectTransform* rt = image->rectTransform();
    const auto& texture = image->texture();
    if (!texture) {
        rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 0.0f);
        rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, 0.0f);
        return rt->sizeDelta();
    }
    auto* parent = dynamic_cast<engine::RectTransform*>(rt->parent());
    // Without a parent rectangle there is nothing to fit into, so the size stays as it is.
    if (!parent) return rt->sizeDelta();
    const float ratio = static_cast<float>(texture->width()) / static_cast<float>(texture->height());
    const engine::Rect area = parent->rect();
    float width = area.width;
    float height = area.height;
    // Rounding absorbs float noise, so 89.9999 counts as 90, and 270 also leaves 90 after the
    // remainder. Angles such as 45 or 180 do not swap the sides.
    if (std::fmod(std::nearbyint(rt->eulerAngles().z), 180.0f) == 90.0f) std::swap(width, height);
    // Height is tried first and width has the last word. A 200 × 100 texture (ratio 2) in a 300 ×
    // 200 parent with padding 0.1 gives h = 180 and w = 360; the limit is 270, so w = 270 and h =
    // 135.
    float h = height * (1.0f - padding);
    float w = h * ratio;
    if (w > width * (1.0f - padding)) {
        w = width * (1.0f - padding);
        h = w / ratio;
    }
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, w);
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h);
    return rt->sizeDelta();
}

float UIExtension::GetRatio(const engine::Texture* texture) {
    if (!texture) throw std::invalid_argument("GetRatio: texture is null");
    return static_cast<float>(texture->width()) / static_cast<float>(texture->height());
}

float UIExtension::GetRatio(const engine::Texture2D* texture) {
    return GetRatio(static_cast<const engine::Texture*>(texture));
}

float UIExtension::GetRatio(const engine::Sprite* sprite) {
    if (!sprite) throw std::invalid_argument("GetRatio: sprite is null");
    return sprite->rect().width / sprite->rect().height;
}

bool UIExtension::LimitWidthText(engine::Text* label, float limitW) {
    const bool wider = MeasuredWidth(label, label->text()) > limitW;
    if (wider) QuorFunction::GetComponentExtensions<engine::LayoutElement>(label, true)->preferredWidth(limitW);
    return wider;
}

bool UIExtension::LimitWidthText(engine::Text* label, const std::string& text, float limitW) {
    const bool wider = MeasuredWidth(label, text) > limitW;
    // A negative preferred width switches the LayoutElement's override off, so a cap left by an
    // earlier, longer text does not linger.
    QuorFunction::GetComponentExtensions<engine::LayoutElement>(label, true)->preferredWidth(wider ? limitW : -1.0f);
    return wider;
}

} // namespace Quor
