#pragma once
#include "engine/math/Vector2.h"

#include <string>

namespace engine {
class RawImage;
class Sprite;
class Text;
class Texture;
class Texture2D;
} // namespace engine

namespace Quor {

// Fitting pictures into their parent, aspect ratios and width caps of labels.
struct UIExtension {
    // Fits the image inside its parent rectangle less the padding share,
    // keeping the texture's aspect (a quarter-turned image swaps the parent's
    // sides), and returns the new size. No texture: the size becomes 0 × 0.
    static engine::Vector2 SizeToParent(engine::RawImage* image, float padding);
    // Width ÷ height; std::invalid_argument when given none.
    static float GetRatio(const engine::Texture* texture);
    static float GetRatio(const engine::Texture2D* texture);
    static float GetRatio(const engine::Sprite* sprite);
    // Whether the label's text is wider than limitW; when it is, the label's
    // layout element (added when missing) gets limitW as preferred width.
    static bool LimitWidthText(engine::Text* label, float limitW);
    // The same for a text the label does not show; the preferred width is
    // always set: limitW when wider, -1 otherwise.
    static bool LimitWidthText(engine::Text* label, const std::string& text, float limitW);
};

} // namespace Quor
