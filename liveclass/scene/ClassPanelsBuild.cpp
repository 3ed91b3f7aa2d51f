/*
 * Builds the class room's chats, star display and dialogs in code and hands them to the
 * LiveClassRoom. BuildPanels first registers the templates, because the chats look up their row
 * template by name while they are being built, then makes each panel under the given transform and
 * stores it in one of the room's references. The panel builders share small helpers for labels,
 * captioned buttons and shaded dialogs. Each panel is switched off before its component is added
 * and its fields are filled; BuildPanels then switches on only the chat beside the stream.
 */
#include "liveclass/scene/ClassPanelsBuild.h"

#include "liveclass/chat/LiveChat.h"
#include "liveclass/panels/ConvertStarPanel.h"
#include "liveclass/panels/LiveDisplayStar.h"
#include "liveclass/panels/RateClassPanel.h"
#include "liveclass/room/LiveClassRoom.h"

#include "backend/localization/UILocalization.h"
#include "foundation/ui/UiBuild.h"
#include "foundation/ui/UiLayout.h"
#include "stories/inbox/InboxBuild.h"
#include "stories/inbox/MessageHandle.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <string>

namespace LiveClassPanelsBuild {
namespace {

using QuorUI::At;
using QuorUI::Fill;

constexpr const char* kChatRow = "LiveClass/ChatRow";
// The height is the name line plus one bubble: 20 + 40 = 60. Change it together with kBubbleSize
// and the name's height in BuildChatRow.
constexpr engine::Vector2 kChatRowSize{270.0f, 60.0f};
constexpr engine::Vector2 kBubbleSize{200.0f, 40.0f};
// The chat beside the stream, under the member list.
constexpr QuorUI::RectLayout kChat = At({480.0f, -10.0f}, {280.0f, 250.0f});
// The expanded chat covers the video area.
constexpr QuorUI::RectLayout kChatExpand = At({-160.0f, 0.0f}, {960.0f, 540.0f});
constexpr QuorUI::RectLayout kStarDisplay = At({-560.0f, 230.0f}, {140.0f, 60.0f});
constexpr engine::Vector2 kDialog{560.0f, 360.0f};
// Passed to Destroy as its delay, in seconds.
constexpr float kSplashLife = 1.0f;
constexpr engine::Color kChatBack{1.0f, 1.0f, 1.0f, 0.85f};
constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.5f};
constexpr engine::Color kOk{0.35f, 0.72f, 0.28f, 1.0f};

// Labels don't take touches, so a caption that fills its button leaves the press to the button,
// and the text of an input box leaves it to the box.
engine::Text* Label(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout) {
    engine::Text* label = QuorUI::MakeText(name, parent, layout);
    label->raycastTarget(false);
    return label;
}

// The label's translation, whose key the caller sets.
Localization::UILocalization* Localized(engine::Text* label) {
    return label->gameObject()->AddComponent<Localization::UILocalization>();
}

// Made without a parent, as it serves as a template under kChatRow. The handle gets two bubble
// sources: a hidden image inside the row and a template looked up by name.
engine::GameObject* BuildChatRow() {
    engine::RectTransform* row = QuorUI::MakeRect("ChatRow", nullptr, kChatRowSize);
    QuorUI::LayOut<engine::VerticalLayoutGroup>(row->gameObject(), 0);
    auto* handle = row->gameObject()->AddComponent<KMInbox::MessageHandle>();
    handle->nameText = Label("Name", row, At({}, {kChatRowSize.x, 20.0f}));
    engine::Image* hidden = QuorUI::MakeImage("BubbleTemplate", row, At({}, kBubbleSize));
    hidden->gameObject()->SetActive(false);
    handle->m_bubbleTemp = hidden->gameObject();
    handle->bubbleTemplate = engine::ObjectTemplate::Find("Prefabs/Chat/Bubble");
    return row->gameObject();
}

engine::GameObject* BuildSplash() {
    engine::Image* star = QuorUI::MakeWith<engine::Image>("ParticleStarSplash", nullptr, {60.0f, 60.0f});
    star->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/star-up"));
    star->raycastTarget(false);
    // The delay counts from this call, so the star built here removes itself and its holder has no
    // cleanup to do.
    engine::Object::Destroy(star->gameObject(), kSplashLife);
    return star->gameObject();
}

engine::Button* LabelledButton(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout) {
    engine::Button* button = QuorUI::MakeButton(name, parent, layout);
    Label("Label", button->transform(), Fill());
    return button;
}

// The argument asks for inactive children too. It is needed because captions are fetched while
// their panel is still switched off, and callers use the result without a null check.
engine::Text* Caption(engine::Button* button) { return button->GetComponentInChildren<engine::Text>(true); }

// A chat: its list of rows over a white back, the quick buttons and the send box.
template <typename Chat>
Chat* BuildChat(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout) {
    // Works for both chat types because it only touches members they have in common; a type passed
    // here must have the same button, input, scroll and template fields.
    engine::Image* back = QuorUI::MakeImage(name, parent, layout);
    back->color(kChatBack);
    // Off before the component is added, so the chat and the translations under it are not active
    // while their fields and keys are still unset.
    back->gameObject()->SetActive(false);
    auto* chat = back->gameObject()->AddComponent<Chat>();
    chat->messageHandleTemp = engine::ObjectTemplate::Find(kChatRow);
    // The anchors stretch with the parent, so the size is a difference from it: in the 280 by 250
    // chat the list is 270 by 160, and in the 960 by 540 one it is 950 by 450. The shift of 40
    // upwards leaves the bottom for the buttons and the send box.
    engine::RectTransform* list = QuorUI::MakeRect(
        "Scroll", back->transform(),
        {.anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 1.0f}, .position = {0.0f, 40.0f}, .size = {-10.0f, -90.0f}});
    auto* scroll = list->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal(false);
    engine::RectTransform* viewport = QuorUI::MakeRect("Viewport", list, Fill());
    scroll->viewport(viewport);
    // Anchored and pivoted at its top edge, so the content grows downwards as rows are added.
    engine::RectTransform* content = QuorUI::MakeRect(
        "Content", viewport, {.anchorMin = {0.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .pivot = {0.5f, 1.0f}});
    auto* rows = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    rows->spacing(6);
    // Rows are stretched to the list's width but keep their own height, which lets one row
    // template serve both chat sizes.
    rows->childControlWidth(true);
    rows->childControlHeight(false);
    rows->childForceExpandWidth(true);
    rows->childForceExpandHeight(false);
    // Fits the content's height to its rows, which gives the scroll its range: three rows of 60
    // with two gaps of 6 need 192, more than the smaller chat's view of 160.
    content->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->content(content);
    chat->scroll = scroll;
    // Controls are measured from the bottom left corner. The send button ends at 200 + 75 = 275,
    // inside the narrower chat's 280; in the expanded chat they keep the same size and stay at the
    // left.
    const QuorUI::RectLayout bottom{.anchorMin = {0.0f, 0.0f}, .anchorMax = {0.0f, 0.0f}, .pivot = {0.0f, 0.0f}};
    auto at = [&bottom](float x, float y, float w, float h) {
        QuorUI::RectLayout placed = bottom;
        placed.position = {x, y};
        placed.size = {w, h};
        return placed;
    };
    chat->mFAQ_Btn = LabelledButton("FAQBtn", back->transform(), at(5.0f, 45.0f, 80.0f, 30.0f));
    Localized(Caption(chat->mFAQ_Btn.get()))->Key = "live_chat_faq";
    chat->scheduleBtn = LabelledButton("ScheduleBtn", back->transform(), at(90.0f, 45.0f, 100.0f, 30.0f));
    Localized(Caption(chat->scheduleBtn.get()))->Key = "live_chat_schedule";
    engine::Image* box = QuorUI::MakeImage("Input", back->transform(), at(5.0f, 5.0f, 190.0f, 36.0f));
    box->sprite(engine::Resources::Load<engine::Sprite>("UI/Panels/Slot"));
    auto* field = box->gameObject()->AddComponent<engine::InputField>();
    field->textComponent(Label("Text", box->transform(), Fill()));
    chat->input = field;
    chat->sendBtn = LabelledButton("SendBtn", back->transform(), at(200.0f, 5.0f, 75.0f, 36.0f));
    Localized(Caption(chat->sendBtn.get()))->Key = "live_chat_send";
    return chat;
}

// A dialog over a shade that takes the touches behind it.
engine::RectTransform* Dialog(const std::string& name, engine::Transform* parent) {
    // Returns the card, for placing contents, while the shade is the object that is switched on
    // and off. Callers therefore put the panel component on the card's parent, so that showing the
    // panel shows both.
    engine::Image* shade = QuorUI::MakeImage(name, parent, Fill());
    shade->color(kShade);
    shade->gameObject()->SetActive(false);
    engine::Image* card = QuorUI::MakeImage("Card", shade->transform(), At({}, kDialog));
    card->sprite(engine::Resources::Load<engine::Sprite>("UI/Panels/Slot"));
    return static_cast<engine::RectTransform*>(card->transform());
}

LiveClass::ConvertStarPanel* BuildConvert(engine::Transform* parent) {
    engine::RectTransform* card = Dialog("ConvertStar", parent);
    auto* panel = card->parent()->gameObject()->AddComponent<LiveClass::ConvertStarPanel>();
    QuorUI::MakeImage("Star", card, At({-120.0f, 40.0f}, {90.0f, 90.0f}))
        ->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/star"));
    panel->starText = Label("StarText", card, At({-120.0f, -40.0f}, {140.0f, 50.0f}));
    QuorUI::MakeImage("Gem", card, At({120.0f, 40.0f}, {90.0f, 90.0f}))
        ->sprite(engine::Resources::Load<engine::Sprite>("Scenes/LiveClass/Gem"));
    panel->gemText = Label("GemText", card, At({120.0f, -40.0f}, {140.0f, 50.0f}));
    panel->confirmBtn = LabelledButton("Confirm", card, At({0.0f, -130.0f}, {200.0f, 64.0f}));
    Localized(Caption(panel->confirmBtn.get()))->Key = "Confirm";
    // The cast is unchecked and relies on MakeButton giving the button an Image as its target
    // graphic.
    static_cast<engine::Image*>(panel->confirmBtn->targetGraphic())->color(kOk);
    return panel;
}

LiveClass::RateClassPanel* BuildRate(engine::Transform* parent) {
    engine::RectTransform* card = Dialog("RateClass", parent);
    auto* panel = card->parent()->gameObject()->AddComponent<LiveClass::RateClassPanel>();
    Localized(Label("Title", card, At({0.0f, 140.0f}, {500.0f, 50.0f})))->Key = "live_rate_title";
    engine::RectTransform* stars = QuorUI::MakeRect("Stars", card, At({0.0f, 60.0f}, {400.0f, 80.0f}));
    // Stars sit 80 apart and are 70 wide, at x = -160, -80, 0, 80 and 160, leaving gaps of 10.
    // They are named Star1 to Star5 from left to right.
    for (int i = 0; i < 5; ++i) {
        engine::Button* star = QuorUI::MakeButton("Star" + std::to_string(i + 1), stars,
                                                  At({-160.0f + 80.0f * static_cast<float>(i), 0.0f}, {70.0f, 70.0f}));
        star->image()->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/star-blank"));
        // Covers the blank star completely, so hiding this child shows the star as blank. It takes
        // no touches, which leaves them to the button below.
        engine::Image* lit = QuorUI::MakeImage("Lit", star->transform(), Fill());
        lit->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/star"));
        lit->raycastTarget(false);
    }
    // The panel receives only the parent, so the stars' order under it and each one's Lit child
    // are part of what it is given; keep other objects out of this group.
    panel->starGroup = stars;
    engine::Image* box = QuorUI::MakeImage("Comment", card, At({0.0f, -30.0f}, {460.0f, 60.0f}));
    box->color(engine::Color::white());
    auto* field = box->gameObject()->AddComponent<engine::InputField>();
    field->textComponent(Label("Text", box->transform(), Fill()));
    panel->inputField = field;
    panel->button = LabelledButton("Submit", card, At({0.0f, -130.0f}, {200.0f, 64.0f}));
    Localized(Caption(panel->button.get()))->Key = "Confirm";
    static_cast<engine::Image*>(panel->button->targetGraphic())->color(kOk);
    return panel;
}

LiveClass::LiveDisplayStar* BuildStarDisplay(engine::Transform* parent) {
    engine::Image* back = QuorUI::MakeImage("StarDisplay", parent, kStarDisplay);
    back->color(kChatBack);
    // The back lets touches through to what lies behind it.
    back->raycastTarget(false);
    back->gameObject()->SetActive(false);
    auto* display = back->gameObject()->AddComponent<LiveClass::LiveDisplayStar>();
    QuorUI::MakeImage("Star", back->transform(), At({-40.0f, 0.0f}, {50.0f, 50.0f}))
        ->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/star"));
    display->mountText = Label("Count", back->transform(), At({25.0f, 0.0f}, {80.0f, 50.0f}));
    display->collectStar = engine::Resources::Load<engine::AudioClip>("Sounds/SFX/result_star");
    return display;
}

} // namespace

// Runs on every BuildPanels call, hence find-or-register for the names. The row must be registered
// before BuildChat asks for it, and the splash goes under the name that LiveDisplayStar itself
// defines.
void RegisterTemplates() {
    KMInbox::RegisterInboxTemplates();
    engine::ObjectTemplate::FindOrRegister(kChatRow, &BuildChatRow);
    engine::ObjectTemplate::FindOrRegister(LiveClass::LiveDisplayStar::kSplash, &BuildSplash);
}

// The room must outlive this call only as the holder of the references; the objects themselves
// hang under the given transform. The star display and both dialogs are stored through their base
// types, so the room works with them as general panels.
void BuildPanels(engine::Transform* panel, LiveClass::LiveClassRoom& room) {
    RegisterTemplates();
    room.liveDisplayStar = BuildStarDisplay(panel);
    room.liveChat = BuildChat<LiveClass::LiveChat>("Chat", panel, kChat);
    // The expanded chat, the dialogs and the star display stay switched off until something else
    // shows them.
    room.liveChat->gameObject()->SetActive(true);
    room.liveChatExpand = BuildChat<LiveClass::LiveChatExpand>("ChatExpand", panel, kChatExpand);
    room.convertStar = BuildConvert(panel);
    room.rateClass = BuildRate(panel);
}

} // namespace LiveClassPanelsBuild
