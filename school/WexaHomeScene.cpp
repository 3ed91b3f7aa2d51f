// The school home's scene: the top bar (the group picker's button, the way back, joining by
// code and the side menu), the row of cards, the assignment panel and the join popup.
#include "school/AssignmentPanel.h"
#include "school/HomeUIControl.h"
#include "school/PopupJoinAssignment.h"
#include "school/StudyGroupPanel.h"
#include "school/StudyItem.h"
#include "school/WexaCanvas.h"
#include "school/WexaHome.h"
#include "school/WexaHomePanel.h"

#include "account/onboarding/PageBuild.h"
#include "account/panels/SettingPanel.h"
#include "foundation/ui/QRScan.h"
#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace WEXA {

namespace {

constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
constexpr QuorUI::RectLayout kGroupButton = QuorUI::At({0.0f, 300.0f}, {360.0f, 70.0f});
constexpr QuorUI::RectLayout kBackButton = QuorUI::At({-560.0f, 300.0f}, {120.0f, 70.0f});
constexpr QuorUI::RectLayout kMenuButton = QuorUI::At({560.0f, 300.0f}, {100.0f, 70.0f});
constexpr QuorUI::RectLayout kJoinButton = QuorUI::At({400.0f, 300.0f}, {180.0f, 70.0f});
constexpr QuorUI::RectLayout kGroupList = QuorUI::At({0.0f, 100.0f}, {400.0f, 320.0f});
constexpr QuorUI::RectLayout kRow = QuorUI::At({0.0f, -40.0f}, {1200.0f, 280.0f});
constexpr engine::Vector2 kCard{220.0f, 240.0f};
// Five cards take 5 * 220 + 4 * 20 = 1180 units and fit the row's width of 1200; a sixth brings it
// to 1420 and past the edge.
constexpr float kCardSpacing = 20.0f;
constexpr QuorUI::RectLayout kPanel = QuorUI::At({0.0f, 0.0f}, {760.0f, 560.0f});
// The same size as kCard, because the panel's card and the row's cards both come from
// StudyItem::Card.
constexpr QuorUI::RectLayout kPanelCard = QuorUI::At({-200.0f, 40.0f}, {220.0f, 240.0f});
constexpr QuorUI::RectLayout kStudentName = QuorUI::At({160.0f, 120.0f}, {300.0f, 64.0f});
constexpr QuorUI::RectLayout kStudentList = QuorUI::At({160.0f, -60.0f}, {300.0f, 280.0f});
constexpr QuorUI::RectLayout kPlay = QuorUI::At({160.0f, -200.0f}, {240.0f, 80.0f});
constexpr QuorUI::RectLayout kClose = QuorUI::At({330.0f, 230.0f}, {70.0f, 70.0f});
constexpr QuorUI::RectLayout kPopup = QuorUI::At({0.0f, 0.0f}, {640.0f, 420.0f});
constexpr QuorUI::RectLayout kCodeInput = QuorUI::At({0.0f, 60.0f}, {420.0f, 80.0f});
constexpr QuorUI::RectLayout kAccept = QuorUI::At({0.0f, -80.0f}, {240.0f, 80.0f});
constexpr QuorUI::RectLayout kQr = QuorUI::At({0.0f, -170.0f}, {120.0f, 60.0f});
// Must stay narrower than both lists, which are 400 and 300 wide. At a height of 56, five items
// without spacing fill the student list's 280 exactly.
constexpr engine::Vector2 kListItem{280.0f, 56.0f};
constexpr const char* kCardTemplate = "Wexa/StudyItem";
constexpr const char* kListItemTemplate = "Wexa/ListItem";

// Shared by the group list and the student list through one key, so a change to the item shows in
// both.
engine::ObjectTemplate ListItem() {
    return engine::ObjectTemplate::FindOrRegister(kListItemTemplate, [] {
        engine::Button* item = QuorUI::MakeButton("Item", nullptr, QuorUI::At({}, kListItem));
        QuorUI::MakeText("Label", item->transform(), QuorUI::At({}, kListItem));
        return item->gameObject();
    });
}

// A drop-down list under parent, hidden until shown.
template <typename List>
List* MakeList(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout) {
    // List has to be a component with the members itemPf, defaultValue and itemParent, as
    // StudyGroupPanel and SelectStudentPanel are used here.
    engine::Image* frame = QuorUI::MakeImage(name, parent, layout);
    frame->color({0.0f, 0.0f, 0.0f, 0.5f});
    auto* list = frame->gameObject()->AddComponent<List>();
    list->itemPf = ListItem();
    // The home and the panel choose the entry themselves, without the event a user's pick raises.
    list->defaultValue = false;
    auto* items = QuorUI::MakeWith<engine::VerticalLayoutGroup>("Items", frame->transform(), QuorUI::Fill());
    // The group only stacks the items: they keep their own height of 56, and a short list is not
    // spread over the whole frame.
    items->childControlHeight(false);
    items->childForceExpandHeight(false);
    list->itemParent = items->transform();
    // Hidden only after it is wired up. The picker's button brings the group list back through
    // Show.
    frame->gameObject()->SetActive(false);
    return list;
}

engine::Button* Labelled(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout) {
    return Onboarding::PageBuild::MakeLabelledButton(name, parent, layout);
}

WexaHomePanel* BuildRow(engine::Transform* canvas) {
    engine::RectTransform* view = QuorUI::MakeRect("AssignmentRow", canvas, kRow);
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    // The row moves sideways only, which is why WexaHomePanel animates just the horizontal
    // position.
    scroll->vertical(false);
    engine::RectTransform* viewport = QuorUI::MakeRect("Viewport", view, QuorUI::Fill());
    scroll->viewport(viewport);
    auto* content = QuorUI::MakeWith<engine::HorizontalLayoutGroup>("Content", viewport, QuorUI::Fill());
    content->spacing(kCardSpacing);
    // Cards keep the size given by kCard; with these switches on, the layout group would resize or
    // spread them to fit the row.
    content->childControlWidth(false);
    content->childControlHeight(false);
    content->childForceExpandWidth(false);
    scroll->content(static_cast<engine::RectTransform*>(content->transform()));
    auto* panel = view->gameObject()->AddComponent<WexaHomePanel>();
    // WexaHomePanel needs all three references: AddAssignment instantiates tempItem under
    // itemParent, and ScrollToEnd moves scrollRect.
    panel->scrollRect = scroll;
    panel->itemParent = content->transform();
    panel->tempItem = engine::ObjectTemplate::FindOrRegister(kCardTemplate, [] {
        engine::GameObject* card = StudyItem::Card(nullptr, QuorUI::At({}, kCard));
        // Only the row's cards get this button, since they open the assignment panel. The card
        // inside that panel is built without this step.
        card->GetComponent<StudyItem>()->m_btn = card->AddComponent<engine::Button>();
        // The template itself stays inactive, so AddAssignment has to activate each copy it makes.
        card->SetActive(false);
        return card;
    });
    return panel;
}

AssignmentPanel* BuildAssignmentPanel(engine::Transform* canvas) {
    engine::Image* page = QuorUI::MakeImage("AssignmentPanel", canvas, kPanel);
    auto* panel = page->gameObject()->AddComponent<AssignmentPanel>();
    // The card is a child of the page, like the controls below, so hiding the page hides them
    // together.
    panel->studyItem = StudyItem::Card(page->transform(), kPanelCard)->GetComponent<StudyItem>();
    panel->studentName = Labelled("StudentName", page->transform(), kStudentName);
    panel->playBtn = Labelled("Play", page->transform(), kPlay);
    panel->closeBtn = Labelled("Close", page->transform(), kClose);
    // Made last among the page's children, because later siblings are drawn on top: the open list
    // reaches down over the Play button.
    panel->studentPanel = MakeList<Home::SelectStudentPanel>("StudentList", page->transform(), kStudentList);
    page->gameObject()->SetActive(false);
    return panel;
}

PopupJoinAssignment* BuildJoinPopup(engine::Transform* canvas) {
    engine::Image* page = QuorUI::MakeImage("PopupJoinAssignment", canvas, kPopup);
    auto* popup = page->gameObject()->AddComponent<PopupJoinAssignment>();
    popup->input = Onboarding::PageBuild::MakeInput("Code", page->transform(), kCodeInput);
    popup->acceptBtn = Labelled("Accept", page->transform(), kAccept);
    popup->closeBtn = Labelled("Close", page->transform(), kClose);
    engine::RectTransform* qr = QuorUI::MakeRect("QRScan", page->transform(), kQr);
    popup->qrScan = qr->gameObject()->AddComponent<QRScan>();
    // The popup waits hidden until WexaHome::ShowJoinAssignmentPanel calls its Show.
    page->gameObject()->SetActive(false);
    return popup;
}

} // namespace

void WexaHome::BuildScene(engine::Scene) {
    // Without an event system in the scene the buttons would receive no clicks.
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Canvas* canvas = QuorUI::MakeCanvas("WexaHomeCanvas", kLayout, 0);
    engine::Transform* root = canvas->transform();
    // The references below must be filled in before WexaHome::Start runs, because Initialize
    // attaches the listeners there. It skips a reference that is null, so one forgotten here gives
    // a button that does nothing rather than an error.
    auto* home = canvas->gameObject()->AddComponent<WexaHome>();
    home->homePanel = BuildRow(root);
    home->studyGroupBtn = Labelled("StudyGroup", root, kGroupButton);
    home->backButton = Labelled("Back", root, kBackButton);
    home->joinAssignmentButton = Labelled("JoinAssignment", root, kJoinButton);
    // Made after the row, which it overlaps, so the open list is drawn over the cards.
    home->studyGroupPanel = MakeList<StudyGroupPanel>("StudyGroupList", root, kGroupList);
    // The panel and the popup follow the top bar and the list, so that they cover both when open.
    home->assignmentPanel = BuildAssignmentPanel(root);
    home->joinAssignmentPopup = BuildJoinPopup(root);
    auto* control = canvas->gameObject()->AddComponent<Home::HomeUIControl>();
    control->sideMunuBtn = Labelled("SideMenu", root, kMenuButton);
    control->canvasUI = root;
    control->settingPanel = newUI::SettingPanel::Build(root);
    // Left to the end because it does not belong to this canvas: the overlay outlives the scene,
    // and on a later visit the call finds it already there. Its sorting order of 40 keeps it above
    // this canvas, made with 0.
    WexaCanvas::Create();
}

} // namespace WEXA
