/*
 * Holds two ways to size a rectangle from its contents. ContentFitSize takes another rectangle's
 * size plus padding and checks again in every FixedUpdate, while UIFitSizeText works once per
 * CalculateSize call. Both look up their components in an Init that does its work on the first
 * call, so SetContent can be used before Start has run.
 */
#include "foundation/ui/ContentFitSize.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Quor {

void ContentFitSize::Init() {
    if (isInit) return;
    my = static_cast<engine::RectTransform*>(transform());
    isInit = true;
}

void ContentFitSize::SetContent(engine::RectTransform* rect) {
    Init();
    content = rect;
}

void ContentFitSize::Start() {
    Init();
    if (getPadding == GetPadding::LayoutGroup) {
        // The group's padding is read once here; with no group the padding field keeps its value.
        if (auto* group = GetComponent<engine::LayoutGroup>()) padding = group->padding();
    }
}

// The fit is applied whenever the size differs from the fitted one; comparing
// against the content's bare size would leave a padded fit unapplied.
void ContentFitSize::FixedUpdate() {
    if (!content || !my || !content->gameObject()->activeSelf()) return;
    engine::Vector2 size = my->sizeDelta();
    const engine::Vector2 source = content->sizeDelta();
    using Fit = engine::ContentSizeFitter::FitMode;
    // Content 200 wide with paddings of 10 left and right gives 220; an unconstrained axis keeps
    // its present size.
    if (horizontalFit != Fit::Unconstrained) size.x = source.x + static_cast<float>(padding.horizontal());
    if (verticalFit != Fit::Unconstrained) size.y = source.y + static_cast<float>(padding.vertical());
    if (size != my->sizeDelta()) my->sizeDelta(size);
}

void UIFitSizeText::Init() {
    if (isInit) return;
    myText = GetComponent<engine::Text>();
    layoutElm = GetComponent<engine::LayoutElement>();
    isInit = true;
}

void UIFitSizeText::CalculateSize() {
    Init();
    // The text and the layout element must both be on this object.
    x = std::max(layoutElm->minWidth(), myText->preferredWidth());
    y = std::max(layoutElm->minHeight(), myText->preferredHeight());
    // A preferred size of -1 means unset and sets no cap. The cap comes after the minimum and wins
    // over it: text 340 wide with minimum 100 and preferred 300 gives 300.
    if (layoutElm->preferredWidth() > -1.0f && x > layoutElm->preferredWidth()) x = layoutElm->preferredWidth();
    if (layoutElm->preferredHeight() > -1.0f && y > layoutElm->preferredHeight()) y = layoutElm->preferredHeight();
    myText->rectTransform()->sizeDelta({x, y});
}

} // namespace Quor
