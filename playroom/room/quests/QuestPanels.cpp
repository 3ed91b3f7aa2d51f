// The quest panels of the 3D playroom on a 1280 × 720 layout: the login calendar, the daily quest
// panel with its reward track, the reward pop-up, the chest panel, the quick list and the badges.
#include "playroom/room/quests/QuestPanels.h"

#include "foundation/ui/UiLayout.h"
#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"
#include "learning/PaperShootCelebrate.h"
#include "playroom/room/InterfaceControl.h"
#include "playroom/room/quests/AlertDailyLogin.h"
#include "playroom/room/quests/NewUIDailyManager.h"
#include "playroom/room/quests/QuickQuestsPanel.h"
#include "playroom/room/quests/RotatePanel.h"
#include "playroom/room/quests/UIDailyManager.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"

#include <memory>
#include <string>

namespace Zerezore3V {
namespace {

using QuorUI::At;
using QuorUI::RectLayout;
using UIDaily::DailyQuestItem;
using UIDaily::QuestRewardItem;

constexpr int kFont = 26;
constexpr int kSmallFont = 20;
constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.55f};
constexpr engine::Color kBoard{0.99f, 0.93f, 0.78f, 1.0f};
constexpr engine::Color kTextColour{0.25f, 0.2f, 0.15f, 1.0f};
constexpr engine::Color kGlow{1.0f, 0.85f, 0.2f, 0.7f};
constexpr engine::Color kBarBack{0.75f, 0.7f, 0.6f, 1.0f};
constexpr engine::Color kBarFill{0.95f, 0.55f, 0.1f, 1.0f};
constexpr engine::Color kRowColour{1.0f, 1.0f, 1.0f, 1.0f};
// Lies over a card with alpha 0.6, so the card shows through; the chest rows use it as their
// highlight as well.
constexpr engine::Color kRowDone{1.0f, 0.9f, 0.45f, 0.6f};
constexpr engine::Color kBadge{0.9f, 0.2f, 0.2f, 1.0f};
// The chest rows' outlines: open and done.
constexpr engine::Color kRowOutline{0.1f, 0.25f, 0.45f, 1.0f};
constexpr engine::Color kRowCorrect{0.15f, 0.55f, 0.2f, 1.0f};

// The calendar: seven days in a row on a board.
constexpr RectLayout kCalendarBoard = At({0.0f, 0.0f}, {1120.0f, 420.0f});
// Wider than a day's 145, which leaves 10 between neighbours; seven days span 1075 of the board's
// 1120.
constexpr float kDayStep = 155.0f;
constexpr engine::Vector2 kDaySize{145.0f, 260.0f};
// Larger than the 90-wide icon at the same centre, so a rim of 22.5 shows around it.
constexpr RectLayout kDayRay = At({0.0f, 30.0f}, {135.0f, 135.0f});
constexpr RectLayout kDayIcon = At({0.0f, 30.0f}, {90.0f, 90.0f});
// The calendar takes just the size from here; the label's place is set relative to the icon in
// BuildDayReward.
constexpr RectLayout kDayAmount = At({0.0f, -60.0f}, {120.0f, 34.0f});
constexpr RectLayout kDayTitle = At({0.0f, -100.0f}, {140.0f, 40.0f});
constexpr RectLayout kCalendarClose = At({540.0f, 190.0f}, {70.0f, 70.0f});

// The daily panel: the track at the top, the list below it.
constexpr RectLayout kDailyBoard = At({0.0f, -10.0f}, {1120.0f, 640.0f});
constexpr RectLayout kStatus = At({-330.0f, 285.0f}, {400.0f, 44.0f});
constexpr RectLayout kTrackBar = At({0.0f, 215.0f}, {900.0f, 22.0f});
// Its lower edge is at 135 and the list's upper edge at 75, so 60 units stay free between track
// and list.
constexpr RectLayout kTrack = At({0.0f, 200.0f}, {900.0f, 130.0f});
constexpr RectLayout kStep = At({0.0f, 0.0f}, {120.0f, 130.0f});
constexpr RectLayout kStepIcon = At({0.0f, 20.0f}, {56.0f, 56.0f});
constexpr RectLayout kStepText = At({0.0f, -18.0f}, {100.0f, 30.0f});
constexpr RectLayout kStepClaim = At({0.0f, -50.0f}, {56.0f, 40.0f});
constexpr RectLayout kList = At({0.0f, -85.0f}, {1040.0f, 320.0f});
// Leaves 20 at either side of the 1040-wide list. Its parts follow from left to right without
// overlap: icon to -405, title from -390 to 50, bar from 90 to 310, button from 380.
constexpr RectLayout kRow = At({0.0f, 0.0f}, {1000.0f, 100.0f});
constexpr RectLayout kRowIcon = At({-440.0f, 0.0f}, {70.0f, 70.0f});
constexpr RectLayout kRowTitle = At({-170.0f, 20.0f}, {440.0f, 36.0f});
constexpr RectLayout kRowDescription = At({-170.0f, -18.0f}, {440.0f, 30.0f});
constexpr RectLayout kRowBar = At({200.0f, 0.0f}, {220.0f, 18.0f});
// The go, claim and claimed buttons share this rectangle, because a row shows one of them at a
// time.
constexpr RectLayout kRowButton = At({420.0f, 0.0f}, {80.0f, 70.0f});
// Inside the board, clear of the pause button in the screen's top right corner.
constexpr RectLayout kPanelClose = At({480.0f, 260.0f}, {70.0f, 70.0f});

// The pop-up: the rewards in a row over its claim button.
constexpr RectLayout kPopupBoard = At({0.0f, 0.0f}, {600.0f, 360.0f});
constexpr RectLayout kPopupRow = At({0.0f, 40.0f}, {560.0f, 160.0f});
// Four of these take 480 of the row's 560 before any spacing; a fifth would not fit.
constexpr RectLayout kPopupItem = At({0.0f, 0.0f}, {120.0f, 150.0f});
constexpr RectLayout kPopupClaim = At({0.0f, -120.0f}, {140.0f, 70.0f});

// The chest panel: three rows at the left, the chest at the right.
constexpr RectLayout kChestBoard = At({0.0f, 0.0f}, {1000.0f, 520.0f});
// The three rows are centred at 140, 0 and -140; at 120 high they leave gaps of 20 and end 60
// inside the board's edges.
constexpr float kChestRowTop = 140.0f;
constexpr float kChestRowStep = 140.0f;
constexpr engine::Vector2 kChestRowSize{560.0f, 120.0f};
constexpr RectLayout kChestRowNumber = At({-230.0f, 0.0f}, {60.0f, 60.0f});
constexpr RectLayout kChestRowTitle = At({10.0f, 0.0f}, {380.0f, 44.0f});
constexpr RectLayout kChestRowMark = At({230.0f, 0.0f}, {70.0f, 70.0f});
// Used twice, for the closed chest and for the button that takes its place, so both stand in the
// same spot.
constexpr RectLayout kChest = At({300.0f, 20.0f}, {240.0f, 240.0f});
// Reaches over the chest's lower edge: its top is at -75, the chest's bottom at -100.
constexpr RectLayout kHand = At({360.0f, -120.0f}, {90.0f, 90.0f});
constexpr RectLayout kChestClose = At({490.0f, 250.0f}, {70.0f, 70.0f});

// The quick list to the right of the quick-quest button, and the badges at the buttons' corners.
constexpr RectLayout kQuickList{.anchorMin = {1.0f, 1.0f},
                                .anchorMax = {1.0f, 1.0f},
                                .pivot = {0.0f, 1.0f},
                                .position = {10.0f, 0.0f},
                                .size = {320.0f, 150.0f}};
constexpr RectLayout kQuickRow = At({0.0f, 0.0f}, {320.0f, 44.0f});
constexpr RectLayout kQuickTitle = At({20.0f, 0.0f}, {270.0f, 40.0f});
constexpr RectLayout kQuickMark = At({-140.0f, 0.0f}, {34.0f, 34.0f});
// Counted from the button's centre: on a button 64 by 64 the dot's centre falls on the upper right
// corner.
constexpr RectLayout kBadgeAt = At({32.0f, 32.0f}, {26.0f, 26.0f});

// The chest panel opens in 0.3 s and closes in 0.5 s; the closing state hides the object at its
// end, after the chest's claim and a quest's destination, which come 0.4 s after their buttons.
constexpr const char* kChestPanelController =
    R"({"name":"NewUIDaily","parameters":[{"name":"isShow","type":"Bool"}],)"
    R"("clips":[{"name":"Open","length":0.3},{"name":"Close","length":0.5,"events":[{"time":0.5,"function":"HideObject"}]}],)"
    R"("layers":[{"name":"Base","defaultState":"Show","states":[)"
    R"({"name":"Show","clip":"Open","transitions":[{"to":"Hide","conditions":[{"mode":"IfNot","parameter":"isShow"}]}]},)"
    R"({"name":"Hide","clip":"Close","transitions":[{"to":"Show","conditions":[{"mode":"If","parameter":"isShow"}]}]}]}]})";
// The chest waits in "idle" and shakes once in "play".
constexpr const char* kChestController =
    R"({"name":"Chest","clips":[{"name":"Idle","length":1.0,"loop":true},{"name":"Shake","length":1.0}],)"
    R"("layers":[{"name":"Base","defaultState":"idle","states":[{"name":"idle","clip":"Idle"},{"name":"play","clip":"Shake"}]}]})";

std::shared_ptr<engine::Sprite> Sprite(const char* name) { return engine::Resources::Load<engine::Sprite>(name); }

engine::Text* Label(const std::string& name, engine::Transform* parent, const RectLayout& layout, int font) {
    engine::Text* label = QuorUI::MakeCentredLabel(name, parent, layout, font, {});
    label->color(kTextColour);
    return label;
}

engine::Image* Picture(const std::string& name, engine::Transform* parent, const RectLayout& layout,
                       const char* sprite) {
    engine::Image* image = QuorUI::MakeImage(name, parent, layout);
    image->sprite(Sprite(sprite));
    // A picture often lies on a button; without raycasts it lets the tap through to the button
    // below.
    image->raycastTarget(false);
    return image;
}

engine::Button* IconButton(const std::string& name, engine::Transform* parent, const RectLayout& layout,
                           const char* icon) {
    engine::Button* button = QuorUI::MakeButton(name, parent, layout);
    // The cast is unchecked: MakeButton has to give the button an Image as its target graphic.
    static_cast<engine::Image*>(button->targetGraphic())->sprite(Sprite("UI/Button"));
    // The icon takes 70 percent of the button and sits at its centre: 49 by 49 on a 70 by 70
    // button.
    Picture("Icon", button->transform(), At({0.0f, 0.0f}, layout.size * 0.7f), icon);
    return button;
}

engine::Animator* Animated(engine::GameObject* object, const char* controllerJson) {
    auto* animator = object->AddComponent<engine::Animator>();
    // JSON that does not parse leaves the animator without a controller, and the build goes on.
    if (auto controller = engine::AnimatorController::FromJson(controllerJson))
        animator->runtimeAnimatorController(std::make_shared<engine::AnimatorController>(*controller));
    return animator;
}

// A full-screen panel of T over a shade, with its board; hidden until shown.
template <typename T>
T* Panel(const std::string& name, engine::Transform* canvas, const RectLayout& board, engine::Image*& boardImage) {
    engine::RectTransform* root = QuorUI::MakeRect(name, canvas, QuorUI::Fill());
    auto* panel = root->gameObject()->AddComponent<T>();
    // Children are drawn in the order they are made, so the shade comes before the board to lie
    // behind it.
    engine::Image* shade = QuorUI::MakeImage("Shade", root, QuorUI::Fill());
    shade->color(kShade);
    // Compiled just for panels with this base; for other types the member need not exist.
    if constexpr (std::is_base_of_v<UIPanelBehaviour, T>) panel->blockScreen = shade;
    boardImage = QuorUI::MakeImage("Board", root, board);
    boardImage->sprite(Sprite("UI/Panels/Card"));
    boardImage->color(kBoard);
    // Inactive from the start, so a component's Start does not run until the panel is first shown;
    // wiring needed earlier has to be done in Build.
    root->gameObject()->SetActive(false);
    return panel;
}

engine::Image* Bar(const std::string& name, engine::Transform* parent, const RectLayout& layout) {
    // The back has the same rectangle and is made first, so the unfilled part of the bar shows it.
    QuorUI::MakeImage(name + "Back", parent, layout)->color(kBarBack);
    engine::Image* bar = QuorUI::MakeImage(name, parent, layout);
    bar->color(kBarFill);
    bar->type(engine::Image::Type::Filled);
    bar->fillMethod(engine::Image::FillMethod::Horizontal);
    // Empty until the owner sets a fraction: 0.25 on the 900-wide track bar would fill 225.
    bar->fillAmount(0.0f);
    bar->raycastTarget(false);
    return bar;
}

// A reward's picture with its "x{0}" label, as the calendar's days show them.
engine::GameObject* BuildDayReward() {
    engine::Image* icon = Picture("Icon", nullptr, kDayIcon, "UI/Icons/coin");
    // A child of the icon, so its offset adds to the icon's: 30 - 90 puts the label at -60 within
    // the day.
    Label("Amount", icon->transform(), At({0.0f, -90.0f}, kDayAmount.size), kFont);
    return icon->gameObject();
}

engine::ObjectTemplate DayRewardTemplate() {
    return engine::ObjectTemplate::FindOrRegister("Zerezore3V/DailyLoginReward", &BuildDayReward);
}

UIDaily::UIDailyLogin* BuildCalendar(engine::Transform* canvas) {
    engine::Image* board = nullptr;
    auto* login = Panel<UIDaily::UIDailyLogin>("DailyLogin", canvas, kCalendarBoard, board);
    login->gameObject()->AddComponent<UIDaily::RotatePanel>();
    // Index 3 is the middle day: index 0 lands at 155 * -3 = -465, index 3 at 0 and index 6 at
    // 465. The 3.0 holds for seven days and has to change with DayOfWeek.
    for (int day = 0; day < QuestDataManager::DayOfWeek; ++day) {
        engine::Button* button = QuorUI::MakeButton("Day" + std::to_string(day + 1), board->transform(), kDaySize,
                                                    {kDayStep * (static_cast<float>(day) - 3.0f), 0.0f});
        auto* item = button->gameObject()->AddComponent<UIDaily::UIDailyLoginItem>();
        item->m_btn = button;
        item->bgImg = static_cast<engine::Image*>(button->targetGraphic());
        item->bgSprites = {Sprite("UI/Panels/Slot"), Sprite("UI/Button"), Sprite("UI/Panels/CardBack")};
        // Made before the icon so that it glows from behind.
        engine::Image* ray = Picture("Ray", button->transform(), kDayRay, "UI/Panels/Round");
        ray->color(kGlow);
        item->ray = ray->gameObject();
        item->iconPf = DayRewardTemplate();
        // The icon comes from the same template the item keeps in iconPf, so both have the same
        // parts, an image with an amount label beneath.
        engine::GameObject* icon = engine::Object::Instantiate(item->iconPf, button->transform());
        icon->name("Icon");
        item->icon = icon->GetComponent<engine::Image>();
        item->text = Label("Title", button->transform(), kDayTitle, kSmallFont);
        item->text->gameObject()->AddComponent<engine::Shadow>();
        // Made after the icon, whose rectangle it shares, so the tick covers it.
        item->correctIcon = Picture("Claimed", button->transform(), kDayIcon, "UI/Panels/Yes")->gameObject();
        // Called once the parts are assigned, so a day looks locked until real data sets its
        // stage.
        item->SetStageUI(UIDaily::Stage::Lock);
        login->lists.emplace_back(item);
    }
    login->closeBtn = IconButton("Close", board->transform(), kCalendarClose, "UI/Icons/close");
    return login;
}

engine::GameObject* BuildStep() {
    engine::Image* bg = QuorUI::MakeImage("RewardStep", nullptr, kStep);
    auto* step = bg->gameObject()->AddComponent<QuestRewardItem>();
    step->bgImg = bg;
    // SetStageUI picks index 0 for a locked step and 1 for a reached or claimed one, so the order
    // matters.
    step->bgSprites = {Sprite("UI/Panels/Slot"), Sprite("UI/Button")};
    // Glow, icon and tick share one rectangle; this order puts the glow behind and the tick on
    // top.
    engine::Image* glow = Picture("Reached", bg->transform(), kStepIcon, "UI/Panels/Round");
    glow->color(kGlow);
    step->activeOnPoint = glow->gameObject();
    step->img = Picture("Icon", bg->transform(), kStepIcon, "UI/Icons/coin");
    step->text = Label("Amount", bg->transform(), kStepText, kSmallFont);
    step->claimBtn = IconButton("Claim", bg->transform(), kStepClaim, "UI/Icons/coin");
    step->activeOnClaim = Picture("Claimed", bg->transform(), kStepIcon, "UI/Panels/Yes")->gameObject();
    return bg->gameObject();
}

engine::GameObject* BuildRow() {
    engine::Image* card = QuorUI::MakeImage("DailyQuestItem", nullptr, kRow);
    card->sprite(Sprite("UI/Button"));
    card->color(kRowColour);
    auto* row = card->gameObject()->AddComponent<DailyQuestItem>();
    // Lies above the card but below the icon and texts made after it, so the tint does not cover
    // them.
    engine::Image* done = QuorUI::MakeImage("Done", card->transform(), QuorUI::Fill());
    done->color(kRowDone);
    done->raycastTarget(false);
    row->activeBg = done;
    row->img = Picture("Icon", card->transform(), kRowIcon, "UI/Icons/star");
    row->titleText = Label("Title", card->transform(), kRowTitle, kFont);
    row->descriptionText = Label("Description", card->transform(), kRowDescription, kSmallFont);
    row->progressBar = Bar("Progress", card->transform(), kRowBar);
    // Until SetStageUI has run the three buttons are active together, so a copy needs its Setup
    // before it is shown.
    row->goBtn = IconButton("Go", card->transform(), kRowButton, "UI/Icons/play");
    row->claimBtn = IconButton("Claim", card->transform(), kRowButton, "UI/Icons/coin");
    row->claimedBtn = IconButton("Claimed", card->transform(), kRowButton, "UI/Panels/Yes");
    row->claimedBtn->interactable(false);
    return card->gameObject();
}

engine::GameObject* BuildRewardRow() {
    engine::RectTransform* root = QuorUI::MakeRect("UIRewardItem", nullptr, kPopupItem);
    auto* item = root->gameObject()->AddComponent<UIDaily::UIRewardItem>();
    item->img = Picture("Icon", root, At({0.0f, 20.0f}, {90.0f, 90.0f}), "UI/Icons/coin");
    item->text = Label("Amount", root, At({0.0f, -55.0f}, {110.0f, 36.0f}), kFont);
    return root->gameObject();
}

UIDaily::UIPopupReward* BuildPopup(engine::Transform* canvas) {
    engine::Image* board = nullptr;
    auto* popup = Panel<UIDaily::UIPopupReward>("PopupReward", canvas, kPopupBoard, board);
    engine::RectTransform* rows = QuorUI::MakeRect("Rewards", board->transform(), kPopupRow);
    QuorUI::Arrange<engine::HorizontalLayoutGroup>(rows, 20.0f);
    popup->itemParent = rows;
    popup->itemPf = engine::ObjectTemplate::FindOrRegister("Zerezore3V/UIRewardItem", &BuildRewardRow);
    popup->claimBtn = IconButton("Claim", board->transform(), kPopupClaim, "UI/Panels/Yes");
    return popup;
}

UIDaily::UIDailyManager* BuildDailyPanel(engine::Transform* canvas, UIDaily::UIPopupReward* popup) {
    engine::Image* board = nullptr;
    auto* manager = Panel<UIDaily::UIDailyManager>("DailyQuests", canvas, kDailyBoard, board);
    manager->gameObject()->AddComponent<UIDaily::RotatePanel>();
    // Fills the board, so positions counted from the board's centre hold for the children of this
    // object too.
    engine::RectTransform* lists = QuorUI::MakeRect("DailyQuestList", board->transform(), QuorUI::Fill());
    auto* quests = lists->gameObject()->AddComponent<UIDaily::UIDailyQuests>();
    manager->dailyQuests = quests;
    quests->popupReward = popup;
    quests->statusText = Label("Status", lists, kStatus, kFont);
    // Made before the track, so the steps stand over the bar.
    quests->questRewardProgress = Bar("TrackBar", lists, kTrackBar);
    engine::RectTransform* track = QuorUI::MakeRect("DailyRewards", lists, kTrack);
    QuorUI::Arrange<engine::HorizontalLayoutGroup>(track, 150.0f);
    manager->dailyRewards = track->gameObject();
    quests->rewardParent = track;
    quests->questRewardItemPf = engine::ObjectTemplate::FindOrRegister("Zerezore3V/QuestRewardItem", &BuildStep);

    engine::RectTransform* list = QuorUI::MakeRect("Scroll", lists, kList);
    auto* scroll = list->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal(false);
    engine::Image* viewport = QuorUI::MakeImage("Viewport", list, QuorUI::Fill());
    // The mask clips by this image's shape, so the image is needed although it is not drawn.
    viewport->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic(false);
    scroll->viewport(static_cast<engine::RectTransform*>(viewport->transform()));
    // Tied to the viewport's top edge with its pivot there, and as wide as the viewport: added
    // rows extend it downwards and the first row stays at the top.
    engine::RectTransform* content =
        QuorUI::MakeRect("Content", viewport->transform(),
                         RectLayout{.anchorMin = {0.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .pivot = {0.5f, 1.0f}});
    QuorUI::Arrange<engine::VerticalLayoutGroup>(content, 10.0f)->childAlignment(engine::TextAnchor::UpperCenter);
    // Takes the height from the rows, which the scroll range depends on; four rows of 100 already
    // exceed the 320 in view.
    content->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->content(content);
    quests->scrollRect = scroll;
    quests->questParent = content;
    quests->dailyQuestItemPf = engine::ObjectTemplate::FindOrRegister("Zerezore3V/DailyQuestItem", &BuildRow);
    // Made last on the board, because the list object fills the board and would otherwise lie over
    // the button.
    manager->closeBtn = IconButton("Close", board->transform(), kPanelClose, "UI/Icons/close");
    return manager;
}

NewUIDailyManager* BuildChestPanel(engine::Transform* canvas, UIDaily::AlertQuest* alert) {
    engine::Image* board = nullptr;
    auto* manager = Panel<NewUIDailyManager>("NewUIDaily", canvas, kChestBoard, board);
    // Sits on the manager's own object, where the clip's HideObject event finds the handler
    // registered by the manager's constructor.
    manager->anim = Animated(manager->gameObject(), kChestPanelController);
    // Null when the hud has no quest button; the manager tests it before use.
    manager->alert = alert;
    engine::RectTransform* lists = QuorUI::MakeRect("NewDailyQuestList", board->transform(), QuorUI::Fill());
    auto* quests = lists->gameObject()->AddComponent<NewUIDailyQuest>();
    manager->newUIDailyQuest = quests;
    // Has to agree with kChestRows in the list's code, the number of done quests that opens the
    // chest.
    for (int i = 0; i < 3; ++i) {
        engine::Image* card =
            QuorUI::MakeImage("Quest" + std::to_string(i + 1), lists,
                              At({-190.0f, kChestRowTop - kChestRowStep * static_cast<float>(i)}, kChestRowSize));
        card->sprite(Sprite("UI/Button"));
        auto* row = card->gameObject()->AddComponent<NewDailyQuestItem>();
        row->mainColor = kRowOutline;
        row->correctColor = kRowCorrect;
        row->unlockQuestSpr = Sprite("UI/Icons/play");
        row->correctQuestSpr = Sprite("UI/Panels/Yes");
        row->positionText = Label("Number", card->transform(), kChestRowNumber, kFont);
        row->positionText->text(std::to_string(i + 1));
        row->titleQuest = Label("Title", card->transform(), kChestRowTitle, kFont);
        // The row recolours an outline it finds on these labels and adds none itself, so without
        // these the open and done colours would not show.
        for (engine::Text* label : {row->positionText.get(), row->titleQuest.get()})
            label->gameObject()->AddComponent<engine::Outline>();
        engine::Image* glow = QuorUI::MakeImage("Highlight", card->transform(), QuorUI::Fill());
        glow->color(kRowDone);
        glow->raycastTarget(false);
        // Rows start locked: no highlight, a button that takes no press and the lock picture.
        // UnlockQuest and SetCorrect change these.
        glow->gameObject()->SetActive(false);
        row->highlightObj = glow->gameObject();
        engine::Button* go = QuorUI::MakeButton("Go", card->transform(), kChestRowMark);
        row->goBtn = go;
        row->goBtn->interactable(false);
        // The button's own graphic is the mark, so lock, play and tick are sprites of one image.
        row->unlockImg = static_cast<engine::Image*>(go->targetGraphic());
        row->unlockImg->sprite(Sprite("UI/Icons/lock"));
        // In the order of the quests: row 0 shows the first quest and pairs with the lowest reward
        // step.
        quests->dailyQuestItemList.emplace_back(row);
    }
    engine::Image* chest = Picture("Chest", lists, kChest, "UI/Icons/star");
    quests->cheat = Animated(chest->gameObject(), kChestController);
    engine::Button* open = IconButton("OpenChest", lists, kChest, "UI/Icons/star-up");
    // Hidden until three quests are done, when the list activates it and hides the closed chest.
    open->gameObject()->SetActive(false);
    quests->cheatOpen = open->gameObject();
    // Made after the chest button to lie over it, and as a Picture it does not block the tap.
    engine::Image* hand = Picture("Hand", lists, kHand, "UI/Icons/finger");
    hand->gameObject()->SetActive(false);
    quests->hand = hand->gameObject();
    engine::GameObject* confetti = engine::Object::Instantiate(PaperShootCelebrate::Template(0), lists);
    quests->particle = confetti->GetComponentInChildren<PaperShootCelebrate>(true);
    auto* sound = lists->gameObject()->AddComponent<engine::AudioSource>();
    sound->clip(engine::Resources::Load<engine::AudioClip>("Sounds/SFX/celebrate"));
    quests->particleSFX = sound;
    manager->closeBtn = IconButton("Close", board->transform(), kChestClose, "UI/Icons/close");
    return manager;
}

// A red dot at the corner of a display button; hidden until an alert shows it.
engine::GameObject* Badge(engine::RectTransform* button) {
    // A child of the button, so it moves and hides with it.
    engine::Image* dot = Picture("Badge", button, kBadgeAt, "UI/Panels/Round");
    dot->color(kBadge);
    dot->gameObject()->SetActive(false);
    return dot->gameObject();
}

engine::GameObject* BuildQuickRow() {
    engine::Image* row = QuorUI::MakeImage("QuickQuestItem", nullptr, kQuickRow);
    row->color(kShade);
    // The list is for reading; with raycasts off it leaves taps to whatever lies behind.
    row->raycastTarget(false);
    auto* item = row->gameObject()->AddComponent<UIDaily::QuickQuestItem>();
    item->title = QuorUI::MakeCentredLabel("Title", row->transform(), kQuickTitle, kSmallFont, {});
    item->activeObj = Picture("Done", row->transform(), kQuickMark, "UI/Panels/Yes")->gameObject();
    return row->gameObject();
}

// A display button that opens a panel.
void Opens(engine::RectTransform* button, std::function<void()> open) {
    if (!button) return;
    auto* tap = button->gameObject()->AddComponent<engine::Button>();
    tap->targetGraphic(button->GetComponent<engine::Image>());
    tap->onClick().AddListener(std::move(open));
}

} // namespace

void QuestPanels::Build(engine::Transform* canvas, InterfaceControl& hud) {
    UIDaily::UIDailyLogin* calendar = BuildCalendar(canvas);
    UIDaily::UIPopupReward* popup = BuildPopup(canvas);
    UIDaily::UIDailyManager* daily = BuildDailyPanel(canvas, popup);
    // The pop-up stands over the panel that opens it.
    popup->transform()->SetAsLastSibling();

    UIDaily::AlertQuest* alert = nullptr;
    if (hud.questUI) {
        alert = hud.questUI->gameObject()->AddComponent<UIDaily::AlertQuest>();
        alert->activeObject.emplace_back(Badge(hud.questUI.get()));
        // Bound to the panel, since that is the object the raw pointer in the lambda refers to.
        Opens(hud.questUI.get(), engine::BindTo(daily, [daily] { daily->Show(); }));
    }
    if (hud.dailyUI) {
        auto* badge = hud.dailyUI->gameObject()->AddComponent<UIDaily::AlertDailyLogin>();
        badge->activeObject.emplace_back(Badge(hud.dailyUI.get()));
        // Has to be set before the badge's Start, which returns at once without a calendar.
        badge->dailyLogin = calendar;
        Opens(hud.dailyUI.get(), engine::BindTo(calendar, [calendar] { calendar->Show(); }));
    }
    if (hud.quickQuestUI) {
        auto* quick = hud.quickQuestUI->gameObject()->AddComponent<UIDaily::QuickQuestsPanel>();
        // Hangs from the button, so the list follows it; the top-left pivot lets rows run right
        // and down.
        engine::RectTransform* rows = QuorUI::MakeRect("QuickQuests", hud.quickQuestUI.get(), kQuickList);
        QuorUI::Arrange<engine::VerticalLayoutGroup>(rows, 4.0f)->childAlignment(engine::TextAnchor::UpperLeft);
        quick->itemParent = rows;
        quick->itemPf = engine::ObjectTemplate::FindOrRegister("Zerezore3V/QuickQuestItem", &BuildQuickRow);
    }
    // Comes after the hud's badges, because it takes the alert pointer.
    NewUIDailyManager* chest = BuildChestPanel(canvas, alert);
    chest->ListenToChat();
    // Gives the hud the same check that the end of a conversation runs.
    hud.parts.checkDailyComplete = engine::BindTo(chest, [chest] { chest->CheckComplete(); });
}

} // namespace Zerezore3V
