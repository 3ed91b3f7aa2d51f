/*
 * Builds the lobby and the templates it is filled from. BuildLobby registers the templates, lays
 * out three tabs and three hidden pages, and stores the tabs, pages, parents and templates in a
 * LiveLobby, which it returns still inactive. The card builders only make empty widgets and store
 * them in the card's controller; the texts and pictures come later, from whoever sets up a copy.
 * Templates nest, a group holding cards and a card holding tags, and each level fetches the next
 * one by its registered name.
 */
#include "liveclass/scene/LobbyBuild.h"

#include "liveclass/cards/OnDemandRoomController.h"
#include "liveclass/cards/ScheduleRoomController.h"
#include "liveclass/lobby/LiveLobby.h"
#include "liveclass/widgets/OnDemandSubController.h"

#include "backend/localization/UILocalization.h"
#include "foundation/ui/InputSpinner.h"
#include "foundation/ui/UiBuild.h"
#include "foundation/ui/UiLayout.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <string>

namespace LiveClassLobbyBuild {
namespace {

using QuorUI::At;
using QuorUI::Fill;

// These names are the keys for both registering and finding, so a template must be registered and
// looked up through the same constant.
constexpr const char* kScheduleCard = "LiveClass/ScheduleCard";
constexpr const char* kOnDemandCard = "LiveClass/OnDemandCard";
constexpr const char* kOnDemandGroup = "LiveClass/OnDemandGroup";
constexpr const char* kTopic = "LiveClass/Topic";
constexpr const char* kTag = "LiveClass/Tag";

constexpr engine::Vector2 kScheduleCardSize{1000.0f, 120.0f};
constexpr engine::Vector2 kOnDemandCardSize{300.0f, 200.0f};
constexpr engine::Vector2 kTagSize{100.0f, 28.0f};
constexpr engine::Vector2 kStarSize{30.0f, 30.0f};
constexpr float kTabY = 300.0f;
// The week row above the schedule's cards.
constexpr float kWeekRow = 80.0f;
// BuildLobby puts the tabs at x = -300, 0 and 300, so a width of 260 leaves gaps of 40. About y =
// 300 they span 265 to 335.
constexpr engine::Vector2 kTabSize{260.0f, 70.0f};
// The pages fill the lobby below the tabs.
constexpr QuorUI::RectLayout kPage{
    .anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 1.0f}, .position = {0.0f, -50.0f}, .size = {-80.0f, -180.0f}};
// A soft lilac behind white cards; the tabs teal.
constexpr engine::Color kBackground{0.93f, 0.91f, 0.98f, 1.0f};
constexpr engine::Color kTab{0.0f, 0.73f, 0.7f, 1.0f};
constexpr engine::Color kTagColour{0.9f, 0.95f, 1.0f, 1.0f};

// A column of cards `top` below the top of `parent`, growing downwards with them.
engine::RectTransform* Column(const std::string& name, engine::Transform* parent, float top = 0.0f) {
    // Anchored to the parent's top edge and stretched across its width, with the pivot on its own
    // top edge, so added height goes downwards. y points up, hence the minus: a top of 80 puts the
    // column's upper edge 80 below the parent's.
    engine::RectTransform* column = QuorUI::MakeRect(
        name, parent,
        {.anchorMin = {0.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .pivot = {0.5f, 1.0f}, .position = {0.0f, -top}});
    QuorUI::LayOut<engine::VerticalLayoutGroup>(column->gameObject(), 12)
        ->childAlignment(engine::TextAnchor::UpperCenter);
    // Only the height is fitted to the cards; the width must stay with the anchors, or the column
    // would stop following the page.
    column->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    return column;
}

// Like the other template builders here, it makes a root without a parent; the parent is given
// when a copy is made.
engine::GameObject* BuildTag() {
    engine::Image* tag = QuorUI::MakeImage("Tag", nullptr, At({}, kTagSize));
    tag->color(kTagColour);
    QuorUI::MakeText("Text", tag->transform(), Fill())->raycastTarget(false);
    return tag->gameObject();
}

// The parts every card has: cover, teacher picture and name, title, tags and the button.
void BuildCardBase(LiveClass::InteractRoom& card, engine::Transform* root, engine::Vector2 size) {
    // Children are placed from the card's centre, so the left edge is minus half the width. For
    // the 1000-wide schedule card left is -500: the cover spans -490 to -390 and the title -320 to
    // -20.
    const float left = -size.x / 2.0f;
    card.coverImage = QuorUI::MakeWith<engine::RawImage>("Cover", root, At({left + 60.0f, 0.0f}, {100.0f, 100.0f}));
    card.profileImage = QuorUI::MakeWith<engine::RawImage>("Teacher", root, At({left + 150.0f, 20.0f}, {50.0f, 50.0f}));
    card.titleText = QuorUI::MakeText("Title", root, At({left + 330.0f, 30.0f}, {300.0f, 40.0f}));
    card.profileText = QuorUI::MakeText("TeacherName", root, At({left + 330.0f, -5.0f}, {300.0f, 30.0f}));
    card.descriptionText = QuorUI::MakeText("Description", root, At({left + 330.0f, -35.0f}, {300.0f, 30.0f}));
    engine::RectTransform* tags = QuorUI::MakeRect("Tags", root, At({left + 150.0f, -40.0f}, {120.0f, 30.0f}));
    QuorUI::LayOut<engine::HorizontalLayoutGroup>(tags->gameObject(), 4);
    card.tagParent = tags;
    // Registers the tag if it is not known yet, so a card can be built whether or not
    // RegisterTemplates ran first.
    card.tagPrefab = engine::ObjectTemplate::FindOrRegister(kTag, &BuildTag);
    // Placed from the right edge: on a 1000-wide card the centre is 500 - 110 = 390, so the button
    // spans 300 to 480 and leaves a margin of 20.
    card.joinButton = QuorUI::MakeButton("Button", root, At({size.x / 2.0f - 110.0f, 0.0f}, {180.0f, 64.0f}));
    card.buttonTxt = QuorUI::MakeText("Caption", card.joinButton->transform(), Fill());
    // The caption fills the button; without this it would take the pointer hits in place of the
    // button's own graphic.
    card.buttonTxt->raycastTarget(false);
}

// Serves the schedule page and the booking page alike, so a change here shows on both.
engine::GameObject* BuildScheduleCard() {
    engine::Image* root = QuorUI::MakeImage("ScheduleCard", nullptr, At({}, kScheduleCardSize));
    auto* card = root->gameObject()->AddComponent<LiveClass::ScheduleRoomController>();
    BuildCardBase(*card, root->transform(), kScheduleCardSize);
    // Date and time use the gap between title and button: 220 wide about x = 180 they span 70 to
    // 290, while the title ends at -20 and the button starts at 300.
    card->dateText = QuorUI::MakeText("Date", root->transform(), At({180.0f, 20.0f}, {220.0f, 36.0f}));
    card->timeText = QuorUI::MakeText("Time", root->transform(), At({180.0f, -20.0f}, {220.0f, 36.0f}));
    return root->gameObject();
}

// Places its parts itself instead of calling BuildCardBase, because this card is stacked, with the
// cover across the top and the texts below. It makes no description label.
engine::GameObject* BuildOnDemandCard() {
    engine::Image* root = QuorUI::MakeImage("OnDemandCard", nullptr, At({}, kOnDemandCardSize));
    auto* card = root->gameObject()->AddComponent<LiveClass::OnDemandRoomController>();
    card->coverImage =
        QuorUI::MakeWith<engine::RawImage>("Cover", root->transform(), At({0.0f, 50.0f}, {280.0f, 90.0f}));
    card->profileImage =
        QuorUI::MakeWith<engine::RawImage>("Teacher", root->transform(), At({-120.0f, -20.0f}, {40.0f, 40.0f}));
    card->titleText = QuorUI::MakeText("Title", root->transform(), At({20.0f, -10.0f}, {240.0f, 30.0f}));
    card->profileText = QuorUI::MakeText("TeacherName", root->transform(), At({20.0f, -40.0f}, {240.0f, 26.0f}));
    engine::RectTransform* tags = QuorUI::MakeRect("Tags", root->transform(), At({-80.0f, -75.0f}, {120.0f, 30.0f}));
    QuorUI::LayOut<engine::HorizontalLayoutGroup>(tags->gameObject(), 4);
    card->tagParent = tags;
    card->tagPrefab = engine::ObjectTemplate::FindOrRegister(kTag, &BuildTag);
    card->joinButton = QuorUI::MakeButton("Button", root->transform(), At({95.0f, -75.0f}, {100.0f, 40.0f}));
    card->buttonTxt = QuorUI::MakeText("Caption", card->joinButton->transform(), Fill());
    card->buttonTxt->raycastTarget(false);
    // The card keeps both star sprites so that a star can be switched between them; the loop below
    // starts all of them on gStarSprite.
    card->yStarSprite = engine::Resources::Load<engine::Sprite>("UI/Icons/star");
    card->gStarSprite = engine::Resources::Load<engine::Sprite>("UI/Icons/star-blank");
    for (int i = 0; i < 5; ++i) {
        // Stars stand 32 apart and are 30 wide: x = -130, -98, -66, -34 and -2. They lie over the
        // cover, so they must be made after it.
        engine::Image* star = QuorUI::MakeImage("Star" + std::to_string(i + 1), root->transform(),
                                                At({-130.0f + 32.0f * static_cast<float>(i), 80.0f}, kStarSize));
        star->sprite(card->gStarSprite);
        star->raycastTarget(false);
        // Kept in order from left to right, so stars[0] is "Star1" and stars[4] is "Star5".
        card->stars.emplace_back(star);
    }
    // Recorded classes have no camera; the icon is the card's mark of a live one.
    card->cameraIcon = QuorUI::MakeImage("Camera", root->transform(), At({125.0f, 80.0f}, kStarSize))->gameObject();
    return root->gameObject();
}

engine::GameObject* BuildTopic() { return QuorUI::MakeText("Topic", nullptr, At({}, {1000.0f, 44.0f}))->gameObject(); }

engine::GameObject* BuildOnDemandGroup() {
    // The height of 210 is only a start: OnDemandSubController::FitContent replaces it with the
    // height of the card row.
    engine::RectTransform* root = QuorUI::MakeRect("OnDemandGroup", nullptr, {1000.0f, 210.0f});
    auto* group = root->gameObject()->AddComponent<LiveClass::OnDemandSubController>();
    engine::RectTransform* rooms =
        QuorUI::MakeRect("Rooms", root, {.anchorMin = {0.0f, 1.0f}, .anchorMax = {0.0f, 1.0f}, .pivot = {0.0f, 1.0f}});
    // Fixed at the group's top left corner and fitted both ways, the row grows to the right and
    // downwards with its cards. FitContent reads its height, so the vertical fit is needed
    // although the cards stand side by side.
    QuorUI::LayOut<engine::HorizontalLayoutGroup>(rooms->gameObject(), 16);
    auto* fitter = rooms->gameObject()->AddComponent<engine::ContentSizeFitter>();
    fitter->horizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter->verticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    group->roomParent = rooms;
    group->roomPrefab = engine::ObjectTemplate::FindOrRegister(kOnDemandCard, &BuildOnDemandCard);
    // The group resizes itself: content is its own root, so a column that stacks groups can give
    // each the room it needs.
    group->content = root;
    return root->gameObject();
}

// The label's translation, whose key the caller sets.
Localization::UILocalization* Localized(engine::Text* label) {
    label->raycastTarget(false);
    return label->gameObject()->AddComponent<Localization::UILocalization>();
}

// The label is left without text; BuildLobby finds it as the tab's child and gives it a
// translation key.
engine::Toggle* Tab(const std::string& name, engine::Transform* parent, float x) {
    engine::Image* back = QuorUI::MakeImage(name, parent, At({x, kTabY}, kTabSize));
    back->color(kTab);
    auto* toggle = back->gameObject()->AddComponent<engine::Toggle>();
    toggle->targetGraphic(back);
    QuorUI::MakeText("Label", back->transform(), Fill());
    return toggle;
}

engine::GameObject* Page(const std::string& name, engine::Transform* parent) {
    // On a 1280 by 720 lobby the page is 1200 by 540 and, centred at y = -50, spans -320 to 220,
    // clear of the tabs that end at 265.
    engine::RectTransform* page = QuorUI::MakeRect(name, parent, kPage);
    page->gameObject()->SetActive(false);
    return page->gameObject();
}

engine::GameObject* EmptyText(engine::Transform* page) {
    engine::Text* empty = QuorUI::MakeText("Empty", page, At({0.0f, 0.0f}, {600.0f, 60.0f}));
    Localized(empty)->Key = "live_no_class";
    // Hidden at first, so the message does not flash up before it is known whether there are
    // classes to list.
    empty->gameObject()->SetActive(false);
    return empty->gameObject();
}

InputSpinner* WeekSpinner(engine::Transform* page) {
    engine::RectTransform* holder = QuorUI::MakeRect("Week", page, At({0.0f, 230.0f}, {500.0f, 60.0f}));
    // Inactive while the buttons, the field and the range are set; it is activated once all of
    // them are in place.
    holder->gameObject()->SetActive(false);
    auto* spinner = holder->gameObject()->AddComponent<InputSpinner>();
    spinner->minusBtn = QuorUI::MakeButton("Previous", holder, At({-220.0f, 0.0f}, {60.0f, 60.0f}));
    spinner->plusBtn = QuorUI::MakeButton("Next", holder, At({220.0f, 0.0f}, {60.0f, 60.0f}));
    // The week number itself is not shown: the label beside it names the week.
    auto* field = QuorUI::MakeWith<engine::InputField>("Value", holder, At({0.0f, 0.0f}, {0.0f, 0.0f}));
    // The input field needs a text to write to even though it has no size here; the spinner keeps
    // its value through this field.
    field->textComponent(QuorUI::MakeText("Text", field->transform(), Fill()));
    spinner->m_input = field;
    // This week and the three after it.
    spinner->MinMax = {0.0f, 3.0f};
    // Has to follow the lines that set m_input and MinMax, so the spinner does not become active
    // without its field and range.
    holder->gameObject()->SetActive(true);
    return spinner;
}

} // namespace

// Goes from the inside out: tags before the cards that use them, cards before the group that holds
// them.
void RegisterTemplates() {
    engine::ObjectTemplate::FindOrRegister(kTag, &BuildTag);
    engine::ObjectTemplate::FindOrRegister(kScheduleCard, &BuildScheduleCard);
    engine::ObjectTemplate::FindOrRegister(kOnDemandCard, &BuildOnDemandCard);
    engine::ObjectTemplate::FindOrRegister(kOnDemandGroup, &BuildOnDemandGroup);
    engine::ObjectTemplate::FindOrRegister(kTopic, &BuildTopic);
}

LiveClass::LiveLobby* BuildLobby(engine::Transform* root) {
    // Needed before the Find calls below, which only look a template up and do not build a missing
    // one.
    RegisterTemplates();
    engine::Image* back = QuorUI::MakeImage("Lobby", root, Fill());
    back->color(kBackground);
    engine::GameObject* object = back->gameObject();
    // Stays inactive on return, so the caller has to see to it that the lobby is shown.
    object->SetActive(false);
    auto* lobby = object->AddComponent<LiveClass::LiveLobby>();
    lobby->scheduleToggle = Tab("ScheduleTab", back->transform(), -300.0f);
    // The argument true includes inactive objects in the search, which matters because the whole
    // lobby is inactive at this point.
    Localized(lobby->scheduleToggle->GetComponentInChildren<engine::Text>(true))->Key = "live_tab_schedule";
    lobby->ondemandToggle = Tab("OndemandTab", back->transform(), 0.0f);
    Localized(lobby->ondemandToggle->GetComponentInChildren<engine::Text>(true))->Key = "live_tab_ondemand";
    lobby->bookingToggle = Tab("BookingTab", back->transform(), 300.0f);
    Localized(lobby->bookingToggle->GetComponentInChildren<engine::Text>(true))->Key = "live_tab_booked";

    lobby->schedulePanel = Page("SchedulePage", back->transform());
    engine::Transform* schedulePage = lobby->schedulePanel->transform();
    lobby->schedule.spinner = WeekSpinner(schedulePage);
    // Takes the same centre as the spinner. It is 360 wide, so it spans -180 to 180 and fits
    // between the arrow buttons, whose inner edges are at -190 and 190.
    lobby->schedule.timeText = QuorUI::MakeText("WeekLabel", schedulePage, At({0.0f, 230.0f}, {360.0f, 50.0f}));
    // The page's top is 270 above its centre, so the column starts at y = 190, just below the week
    // row, whose lower edge is at 200.
    lobby->schedule.liveClassParent = Column("Classes", schedulePage, kWeekRow);
    lobby->schedule.liveClassPrefab = engine::ObjectTemplate::Find(kScheduleCard);
    lobby->schedule.emptyObj = EmptyText(schedulePage);

    lobby->ondemandPanel = Page("OndemandPage", back->transform());
    // No week row on this page or the booking page, so their columns start at the very top.
    lobby->ondemand.content = Column("Groups", lobby->ondemandPanel->transform());
    lobby->ondemand.topic = engine::ObjectTemplate::Find(kTopic);
    lobby->ondemand.sub = engine::ObjectTemplate::Find(kOnDemandGroup);

    lobby->bookingPanel = Page("BookingPage", back->transform());
    lobby->booked.parent = Column("Classes", lobby->bookingPanel->transform());
    // Booked classes use the schedule card, not a template of their own.
    lobby->booked.prefab = engine::ObjectTemplate::Find(kScheduleCard);
    lobby->booked.emptyObj = EmptyText(lobby->bookingPanel->transform());
    return lobby;
}

} // namespace LiveClassLobbyBuild
