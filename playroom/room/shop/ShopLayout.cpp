/*
 * Shared building blocks of the shop's bar: a row that scrolls sideways, a labelled button, and
 * the search for an object's place among its siblings. The two builders return components that are
 * fully wired and parented, and the caller only adds cells or listeners.
 */
#include "playroom/room/shop/ShopLayout.h"

#include "foundation/ui/CentredLabel.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace ShopLayout {

engine::ScrollRect* MakeRow(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout,
                            float spacing) {
    engine::RectTransform* view = QuorUI::MakeRect(name, parent, layout);
    // The transparent image gives the row a surface, so a drag that begins in a gap between cells
    // is still caught.
    view->gameObject()->AddComponent<engine::Image>()->color({1.0f, 1.0f, 1.0f, 0.0f});
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->vertical(false);
    scroll->movementType(engine::ScrollRect::MovementType::Clamped);
    // The cells scrolled out of the row are clipped at its edges.
    engine::RectTransform* viewport = QuorUI::MakeRect("Viewport", view, QuorUI::Fill());
    viewport->gameObject()->AddComponent<engine::RectMask2D>();
    scroll->viewport(viewport);
    // With the pivot on the left edge, a wider content grows to the right and the first cell keeps
    // its place.
    engine::RectTransform* content = QuorUI::MakeRect(
        "Content", viewport, {.anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 1.0f}, .pivot = {0.0f, 0.5f}});
    auto* row = content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing(spacing);
    row->childAlignment(engine::TextAnchor::MiddleLeft);
    // With size control and expansion off, the cells keep their own width and height and the group
    // only places them.
    row->childControlWidth(false);
    row->childControlHeight(false);
    row->childForceExpandWidth(false);
    row->childForceExpandHeight(false);
    scroll->content(content);
    return scroll;
}

engine::Button* LabelButton(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout,
                            const std::string& label, engine::Color colour) {
    engine::Button* button = QuorUI::MakeButton(name, parent, layout);
    auto* image = static_cast<engine::Image*>(button->targetGraphic());
    image->sprite(engine::Resources::Load<engine::Sprite>("UI/Button"));
    image->color(colour);
    engine::Text* text = QuorUI::MakeCentredLabel("Text", button->transform(), QuorUI::Fill(), 26, label);
    text->color(engine::Color::white());
    return button;
}

// Compares by identity and counts inactive children too, so a hidden template at the head of a row
// takes index 0 and the cell after it is 1. Gives -1 for a null argument or an object that is not
// a direct child.
std::int32_t ChildIndex(const engine::Transform* parent, const engine::GameObject* target) {
    if (!parent || !target) return -1;
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->GetChild(i)->gameObject() == target) return i;
    return -1;
}

} // namespace ShopLayout
