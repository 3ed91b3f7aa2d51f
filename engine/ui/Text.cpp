/*
 * Hands the string and its settings to two generators. GetGenerationSettings bundles the fields
 * with a box size; cachedTextGenerator populates one generator for the current rectangle on each
 * call, while the preferred sizes question the other, so measuring leaves the first one's layout
 * alone.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"

namespace engine {

Text::Text() : font_(Font::GetDefault()) {
    // Texts start dark grey, as in toolkits of this kind.
    color({50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f});
}

void Text::text(std::string value) { SetText(text_, std::move(value)); }

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
    TextGenerationSettings settings;
    settings.font = font_;
    settings.fontSize = fontSize_;
    settings.fontStyle = fontStyle_;
    settings.lineSpacing = lineSpacing_;
    settings.richText = supportRichText_;
    settings.textAnchor = alignment_;
    settings.horizontalOverflow = horizontalOverflow_;
    settings.verticalOverflow = verticalOverflow_;
    settings.generationExtents = extents;
    const RectTransform* rt = rectTransform();
    // Without a RectTransform there is no pivot to read, so the centre stands in.
    settings.pivot = rt ? rt->pivot() : Vector2(0.5f, 0.5f);
    settings.resizeTextForBestFit = resizeTextForBestFit_;
    settings.resizeTextMinSize = resizeTextMinSize_;
    settings.resizeTextMaxSize = resizeTextMaxSize_;
    return settings;
}

TextGenerator& Text::cachedTextGenerator() const {
    const RectTransform* rt = rectTransform();
    generator_.Populate(text_, GetGenerationSettings(rt ? rt->rect().size() : Vector2::zero()));
    return generator_;
}

float Text::preferredWidth() const {
    return layoutGenerator_.GetPreferredWidth(text_, GetGenerationSettings(Vector2::zero()));
}

float Text::preferredHeight() const {
    const RectTransform* rt = rectTransform();
    // The height is the unknown, so only the width is passed: a rectangle 200 wide gives extents
    // (200, 0).
    return layoutGenerator_.GetPreferredHeight(text_,
                                               GetGenerationSettings({rt ? rt->rect().width : 0.0f, 0.0f}));
}

} // namespace engine
