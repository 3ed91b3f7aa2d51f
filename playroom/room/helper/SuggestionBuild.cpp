/*
 * Builds the topic list from code: an off-screen holder, a scroll view with its viewport and
 * content inside it, and a template function for the entries. The list component receives its
 * template, pool size and topics while its object is inactive, and is activated last. The holder
 * and the list are then stored on the display, which needs both to move and reach them.
 */
#include "playroom/room/helper/SuggestionBuild.h"

#include "playroom/room/InterfaceControl.h"
#include "playroom/room/helper/SuggestionScrollView.h"

#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <memory>
#include <utility>

namespace Zerezore3V {
namespace {

constexpr engine::Vector2 kTopicAnchor{1.0f, 0.5f};
// Between the room's zoom control and the pause button at the right edge; hidden 10 beyond the
// edge.
constexpr engine::Vector2 kTopicListSize{120.0f, 130.0f};
constexpr float kTopicListY = 178.0f;
constexpr float kTopicHiddenX = 10.0f;
constexpr engine::Vector2 kTopicEntry{kTopicListSize.x, 62.0f};
constexpr float kTopicSpacing = 6.0f;
constexpr engine::Vector2 kTopicPicture{34.0f, 34.0f};
constexpr engine::Vector2 kTopicLabel{kTopicListSize.x, 24.0f};
constexpr int kTopicFont = 18;
constexpr int kTopicPool = 4;

// Builds one entry: a background image carrying the SuggestionItem, with a picture above a label.
// The item's img and text must be set here, since it fills only those that are present.
engine::GameObject* BuildTopicEntry() {
    engine::Image* back = QuorUI::MakeImage("SuggestionItem", nullptr, QuorUI::At({}, kTopicEntry));
    back->sprite(engine::Resources::Load<engine::Sprite>("UI/Button"));
    auto* item = back->gameObject()->AddComponent<SuggestionItem>();
    // Offsets are from the entry's centre: (62 - 34) / 2 - 3 = 11, so the picture spans -6 to 28
    // and stops 3 below the entry's top at 31.
    auto* picture = QuorUI::MakeWith<engine::RawImage>(
        "Picture", back->transform(),
        QuorUI::At({0.0f, (kTopicEntry.y - kTopicPicture.y) / 2.0f - 3.0f}, kTopicPicture));
    // Pointer hits pass the picture and the label by and land on the background, whose object
    // carries the tap button.
    picture->raycastTarget(false);
    item->img = picture;
    // Here (24 - 62) / 2 + 1 = -18, so the label spans -30 to -6: it meets the picture's lower
    // edge and stays 1 above the entry's bottom.
    engine::Text* label = QuorUI::MakeCentredLabel(
        "Label", back->transform(), QuorUI::At({0.0f, (kTopicLabel.y - kTopicEntry.y) / 2.0f + 1.0f}, kTopicLabel),
        kTopicFont, {});
    label->raycastTarget(false);
    item->text = label;
    return back->gameObject();
}

} // namespace

SuggestionScrollView* BuildSuggestions(InterfaceControl& hud, std::vector<AiChat::SuggestionData> topics) {
    // The anchor is on the display's right edge and the pivot on the holder's left edge, so a
    // positive x puts the whole list beyond the edge.
    engine::RectTransform* parent = QuorUI::MakeRect("SuggestionParent", hud.transform(),
                                                     {.anchorMin = kTopicAnchor,
                                                      .anchorMax = kTopicAnchor,
                                                      .pivot = {0.0f, 0.5f},
                                                      .position = {kTopicHiddenX, kTopicListY},
                                                      .size = kTopicListSize});
    engine::RectTransform* view = QuorUI::MakeRect("SuggestionScroll", parent, QuorUI::Fill());
    // The list wakes once its template and records are set.
    view->gameObject()->SetActive(false);
    // Fully transparent, this image draws nothing but gives the scroll view an area that can
    // receive drags between the entries.
    view->gameObject()->AddComponent<engine::Image>()->color({1.0f, 1.0f, 1.0f, 0.0f});
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal(false);
    scroll->movementType(engine::ScrollRect::MovementType::Clamped);
    engine::RectTransform* viewport = QuorUI::MakeRect("Viewport", view, QuorUI::Fill());
    scroll->viewport(viewport);
    // The content starts with no height and is pinned by its top edge, so any height it gains
    // extends downwards and the first topic stays at the top.
    engine::RectTransform* content = QuorUI::MakeRect("Content", viewport, {kTopicListSize.x, 0.0f});
    content->anchorMin({0.5f, 1.0f});
    content->anchorMax({0.5f, 1.0f});
    content->pivot({0.5f, 1.0f});
    content->gameObject()->AddComponent<engine::VerticalLayoutGroup>()->spacing(kTopicSpacing);
    scroll->content(content);
    auto* list = view->gameObject()->AddComponent<SuggestionScrollView>();
    list->Template = engine::ObjectTemplate("SuggestionItem", &BuildTopicEntry);
    list->ElementsPoolCapacity = kTopicPool;
    list->Data = std::make_shared<std::vector<AiChat::SuggestionData>>(std::move(topics));
    view->gameObject()->SetActive(true);
    hud.suggestionParent = parent;
    hud.suggesionScroll = list;
    return list;
}

} // namespace Zerezore3V
