/*
 * Builds the stacking columns and scroll views that templates are made of, creating the objects
 * and layout components in code. Rows is a new rectangle passed through StackRows, while
 * ScrollContent nests view, viewport and content and hands back only the innermost.
 */
#include "speechscreens/lab/LabLayouts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace LabLayouts {

void StackRows(engine::RectTransform* rect, float spacing) {
    auto* layout = rect->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing(spacing);
    layout->childControlHeight(false);
    layout->childControlWidth(false);
}

engine::RectTransform* Rows(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& at,
                            float spacing) {
    engine::RectTransform* rows = QuorUI::MakeRect(name, parent, at);
    StackRows(rows, spacing);
    return rows;
}

engine::RectTransform* ScrollContent(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& at) {
    engine::RectTransform* view = QuorUI::MakeRect(name, parent, at);
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal(false);
    engine::RectTransform* viewport = QuorUI::MakeRect("Viewport", view, QuorUI::Fill());
    scroll->viewport(viewport);
    // Both anchors lie on the viewport's top edge, so the content follows its width but not its
    // height. Pivot y 1 makes it grow downward as rows add height.
    engine::RectTransform* content = QuorUI::MakeRect(
        "Content", viewport, {.anchorMin = {0.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .pivot = {0.5f, 1.0f}});
    scroll->content(content);
    return content;
}

} // namespace LabLayouts
