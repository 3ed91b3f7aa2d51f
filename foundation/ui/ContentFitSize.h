#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Quor {

// Keeps its own rectangle the size of another rectangle plus a padding, on
// the axes whose fit mode is not unconstrained, every physics step.
class ContentFitSize : public engine::MonoBehaviour {
public:
    enum class GetPadding { Inspecter = 0, LayoutGroup = 1 };

    engine::Ref<engine::RectTransform> content;
    engine::RectOffset padding;
    GetPadding getPadding = GetPadding::Inspecter;
    engine::ContentSizeFitter::FitMode horizontalFit = engine::ContentSizeFitter::FitMode::Unconstrained;
    engine::ContentSizeFitter::FitMode verticalFit = engine::ContentSizeFitter::FitMode::Unconstrained;
    engine::Ref<engine::RectTransform> my;
    bool isInit = false;

    void SetContent(engine::RectTransform* rect);

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void Init();
};

// Sizes a text label to its text, within the minimum and preferred sizes of
// the layout element on the same object.
class UIFitSizeText : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> myText;
    engine::Ref<engine::LayoutElement> layoutElm;
    bool isInit = false;
    float x = 0.0f;
    float y = 0.0f;

    void CalculateSize();

private:
    void Init();
};

} // namespace Quor
