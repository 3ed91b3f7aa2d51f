#pragma once
#include "engine/graphics/Font.h"
#include "engine/graphics/TextGenerator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

#include <memory>
#include <string>

namespace engine {

// A graphic that shows a text, measured with its font. Its preferred width is
// the widest line without wrapping; its preferred height that of all lines
// wrapped to the rectangle's width. cachedTextGenerator() holds the layout of
// the text in its rectangle (wrapping, truncation, best fit);
// cachedTextGeneratorForLayout() is free for measuring any string with
// GetGenerationSettings(extents).
class Text : public MaskableGraphic, public ILayoutElement {
public:
    Text();

    const std::string& text() const { return text_; }
    virtual void text(std::string value);
    const std::shared_ptr<Font>& font() const { return font_; }
    void font(std::shared_ptr<Font> value) { SetText(font_, std::move(value)); }
    int32_t fontSize() const { return fontSize_; }
    void fontSize(int32_t value) { SetText(fontSize_, value); }
    FontStyle fontStyle() const { return fontStyle_; }
    void fontStyle(FontStyle value) { SetText(fontStyle_, value); }
    TextAnchor alignment() const { return alignment_; }
    void alignment(TextAnchor value) { SetText(alignment_, value); }
    bool alignByGeometry() const { return alignByGeometry_; }
    void alignByGeometry(bool value) { SetText(alignByGeometry_, value); }
    float lineSpacing() const { return lineSpacing_; }
    void lineSpacing(float value) { SetText(lineSpacing_, value); }
    bool supportRichText() const { return supportRichText_; }
    void supportRichText(bool value) { SetText(supportRichText_, value); }
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void horizontalOverflow(HorizontalWrapMode value) { SetText(horizontalOverflow_, value); }
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void verticalOverflow(VerticalWrapMode value) { SetText(verticalOverflow_, value); }
    bool resizeTextForBestFit() const { return resizeTextForBestFit_; }
    void resizeTextForBestFit(bool value) { SetText(resizeTextForBestFit_, value); }
    int32_t resizeTextMinSize() const { return resizeTextMinSize_; }
    void resizeTextMinSize(int32_t value) { SetText(resizeTextMinSize_, value); }
    int32_t resizeTextMaxSize() const { return resizeTextMaxSize_; }
    void resizeTextMaxSize(int32_t value) { SetText(resizeTextMaxSize_, value); }

    // The settings the text is laid out with in a box of the given size.
    TextGenerationSettings GetGenerationSettings(Vector2 extents) const;
    // Laid out in the current rectangle.
    TextGenerator& cachedTextGenerator() const;
    TextGenerator& cachedTextGeneratorForLayout() const { return layoutGenerator_; }

    std::shared_ptr<Texture> mainTexture() const override { return nullptr; }

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int32_t layoutPriority() const override { return 0; }

private:
    // Every text setting changes what is drawn and how much room it needs.
    template <typename T>
    void SetText(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        SetVerticesDirty();
        SetLayoutDirty();
    }

    std::string text_;
    std::shared_ptr<Font> font_;
    int32_t fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool alignByGeometry_ = false;
    float lineSpacing_ = 1.0f;
    bool supportRichText_ = true;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit_ = false;
    int32_t resizeTextMinSize_ = 10;
    int32_t resizeTextMaxSize_ = 40;
    mutable TextGenerator generator_;
    mutable TextGenerator layoutGenerator_;
};

} // namespace engine
