/*
 * Builds three pages on a canvas handed in by the caller and leaves them hidden. Each page builder
 * creates the widgets and stores pointers to them in the public fields of the page's component,
 * which holds the behaviour. Rows that repeat are not placed here: a maker without a parent is
 * registered as a template, and the component gets that template together with the row that is to
 * hold the copies. The one live link is the manager's OnSetting event, which feeds the settings
 * page, so the manager and the field must exist before Build runs.
 */
#include "games/quiz/word_walk/WordWalkRoom.h"
#include "games/quiz/word_walk/CategorySelectItem.h"
#include "games/quiz/word_walk/CategorySelectPanel.h"
#include "games/quiz/word_walk/FieldHandle.h"
#include "games/quiz/word_walk/MemberItem.h"
#include "games/quiz/word_walk/MemberPanel.h"
#include "games/quiz/word_walk/ToggleConfigItem.h"
#include "games/quiz/word_walk/WordWalkConfig.h"
#include "games/quiz/word_walk/WordWalkManager.h"

#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <string>

namespace WordWalkRoom {
namespace {

using namespace WordWalk;

// The four keys name the templates in ObjectTemplate, each paired below with one Make function.
// Two templates under one key would be mixed up, so a new template needs a key of its own.
constexpr const char* kChoiceTemplate = "WordWalk/ConfigChoice";
constexpr const char* kMemberTemplate = "WordWalk/MemberRow";
constexpr const char* kCategoryTemplate = "WordWalk/CategoryRow";
constexpr const char* kChipTemplate = "WordWalk/CategoryChip";
// Goes into the member panel's avatarList in this order, which is also the order of the character
// pictures in the scene's picker. Index 2 is Ombly in both, so the two lists must change together.
constexpr const char* kAvatars[] = {"Avatar/Pira", "Avatar/Dovo", "Avatar/Ombly", "Avatar/Frillo"};
constexpr const char* kPanel = "Scenes/Games/WordWalk/result";
constexpr const char* kButton = "Scenes/Games/WordWalk/button";
// Four slots fit the settings page's 860 wide row: 4 * 200 plus 3 gaps of 8 is 824. A fifth would
// need 1032.
constexpr std::size_t kCategorySlots = 4;
constexpr engine::Vector2 kChoice{80.0f, 60.0f};
// Holds six choices exactly: 6 * 80 plus 5 gaps of 8 is 520. A seventh would run past the row.
constexpr engine::Vector2 kRowSize{520.0f, 60.0f};
constexpr engine::Vector2 kSmallButton{160.0f, 60.0f};
constexpr engine::Vector2 kSlot{200.0f, 40.0f};
// The member list is 560 high, so eight of these rows fit (8 * 60 + 7 * 8 = 536) and a ninth does
// not.
constexpr engine::Vector2 kMemberRow{440.0f, 60.0f};
constexpr engine::Vector2 kAvatar{50.0f, 50.0f};
constexpr engine::Vector2 kCategoryRow{400.0f, 70.0f};
// The column of chosen categories is 200 high and takes four chips (4 * 40 + 3 * 8 = 184), as many
// as the settings page has category slots.
constexpr engine::Vector2 kChip{140.0f, 40.0f};
constexpr engine::Color kChoiceOff{0.2f, 0.2f, 0.3f};
constexpr int kTextSize = 28;

std::shared_ptr<engine::Sprite> Picture(const char* path) { return engine::Resources::Load<engine::Sprite>(path); }

// The label becomes a child of the button even when it is empty. BuildConfig counts on that when
// it looks up the text of its amount and time buttons.
engine::Button* MakeButton(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                           const std::string& label) {
    engine::Button* button = QuorUI::MakeButton(name, parent, QuorUI::At(at, kSmallButton));
    button->image()->sprite(Picture(kButton));
    QuorUI::MakeCentredLabel("Label", button->transform(), QuorUI::Fill(), kTextSize, label);
    return button;
}

// Returns the rect that carries the layout group, so that callers can use it as the parent of the
// items. The group places the children, which is why items are made at position {} and bring only
// a size.
engine::RectTransform* MakeRow(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                               engine::Vector2 size, bool vertical) {
    engine::RectTransform* row = QuorUI::MakeRect(name, parent, QuorUI::At(at, size));
    // The two groups are sibling classes, so their pointers have no common type of their own.
    // Casting one branch to the base lets the conditional compile, and the other branch converts
    // by itself.
    engine::HorizontalOrVerticalLayoutGroup* group =
        vertical ? static_cast<engine::HorizontalOrVerticalLayoutGroup*>(
                       row->gameObject()->AddComponent<engine::VerticalLayoutGroup>())
                 : row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    // The rows keep their own sizes: a member's row takes that of its active look.
    group->spacing(8.0f);
    group->childControlWidth(false);
    group->childControlHeight(false);
    // With expansion on, the group would share out its spare room among the children. Two choices
    // in a 520 wide row would then drift apart instead of standing 8 apart.
    group->childForceExpandWidth(false);
    group->childForceExpandHeight(false);
    return row;
}

// A choice of the pop-up: a toggle whose check mark lights it, its value as text.
engine::GameObject* MakeChoice() {
    // Has no parent because it serves as a template. The amount row and the time row of the pop-up
    // both use it, so nothing here may be particular to either.
    engine::Image* face = QuorUI::MakeImage("Choice", nullptr, QuorUI::At({}, kChoice));
    face->sprite(Picture(kButton));
    auto* toggle = face->gameObject()->AddComponent<engine::Toggle>();
    toggle->targetGraphic(face);
    toggle->graphic = QuorUI::MakeImage("Checkmark", face->transform(), QuorUI::At({0.0f, -36.0f}, {60.0f, 8.0f}));
    QuorUI::MakeCentredLabel("Value", face->transform(), QuorUI::Fill(), ToggleConfigItem::kValueSize);
    face->gameObject()->AddComponent<ToggleConfigItem>()->color = kChoiceOff;
    return face->gameObject();
}

// A member's row: the lobby look (avatar, name, host mark, kick button) and the in-game look (rank, avatar,
// name, score).
engine::GameObject* MakeMember() {
    engine::RectTransform* row = QuorUI::MakeRect("Member", nullptr, QuorUI::At({}, kMemberRow));
    // The item sits on the outer row, while the two looks are children of the same size in the
    // same place. Switching looks means turning one child off and the other on, and the item
    // itself stays active.
    auto* item = row->gameObject()->AddComponent<MemberItem>();
    engine::RectTransform* lobby = QuorUI::MakeRect("Lobby", row, QuorUI::At({}, kMemberRow));
    engine::RectTransform* game = QuorUI::MakeRect("InGame", row, QuorUI::At({}, kMemberRow));
    item->memberInlobby = lobby->gameObject();
    item->memberInGame = game->gameObject();
    // The order of this list fixes the indices of avatar and nameText: 0 is the lobby look and 1
    // the in-game look. Both lists grow in the same pass, so an index means the same look in each.
    for (engine::RectTransform* look : {lobby, game}) {
        item->avatar.emplace_back(QuorUI::MakeImage("Avatar", look, QuorUI::At({-150.0f, 0.0f}, kAvatar)));
        item->nameText.emplace_back(QuorUI::MakeText("Name", look, QuorUI::At({0.0f, 0.0f}, {220.0f, 50.0f})));
    }
    engine::Image* host = QuorUI::MakeImage("Host", lobby, QuorUI::At({130.0f, 0.0f}, {40.0f, 40.0f}));
    host->sprite(Picture("Scenes/Games/WordWalk/badge"));
    item->hostSymbol = host->gameObject();
    item->kickMemberBtn = MakeButton("Kick", lobby, {190.0f, 0.0f}, "x");
    item->renkNumberText = QuorUI::MakeText("Rank", game, QuorUI::At({-200.0f, 0.0f}, {40.0f, 50.0f}));
    item->scoreText = QuorUI::MakeText("Score", game, QuorUI::At({170.0f, 0.0f}, {80.0f, 50.0f}));
    // A fresh row starts in the lobby look. Without this the two looks would be drawn over each
    // other.
    game->gameObject()->SetActive(false);
    return row->gameObject();
}

engine::GameObject* MakeCategory() {
    engine::Image* face = QuorUI::MakeImage("Category", nullptr, QuorUI::At({}, kCategoryRow));
    face->sprite(Picture(kButton));
    auto* item = face->gameObject()->AddComponent<CategorySelectItem>();
    item->m_btn = face->gameObject()->AddComponent<engine::Button>();
    item->m_btn->targetGraphic(face);
    // Made before the picture, the loading mark and the name, so that these are drawn on top of
    // the glow.
    engine::Image* glow = QuorUI::MakeImage("Highlight", face->transform(), QuorUI::Fill());
    glow->color({1.0f, 0.85f, 0.2f, 0.5f});
    // The glow covers the whole row, so it is kept out of raycasts and a press lands on the
    // button's own face.
    glow->raycastTarget(false);
    // Hides the glow through its renderer and leaves its colour alone. The colour's alpha of 0.5
    // remains the strength of the glow once the renderer's alpha is raised to 1.
    if (auto* shown = glow->canvasRenderer()) shown->SetAlpha(0.0f);
    item->graphicSelect.emplace_back(glow);
    item->image = QuorUI::MakeImage("Picture", face->transform(), QuorUI::At({-160.0f, 0.0f}, {60.0f, 60.0f}));
    engine::Image* loading =
        QuorUI::MakeImage("Loading", face->transform(), QuorUI::At({-160.0f, 0.0f}, {30.0f, 30.0f}));
    loading->sprite(Picture("Scenes/Games/WordWalk/badge"));
    item->loadingBtn = loading->gameObject();
    item->textComponent = QuorUI::MakeCentredLabel("Name", face->transform(), QuorUI::Fill(), kTextSize);
    return face->gameObject();
}

engine::GameObject* MakeChip() {
    engine::Button* chip = QuorUI::MakeButton("Chip", nullptr, QuorUI::At({}, kChip));
    chip->image()->sprite(Picture(kButton));
    QuorUI::MakeCentredLabel("Name", chip->transform(), QuorUI::Fill(), kTextSize);
    return chip->gameObject();
}

WordWalkConfig* BuildConfig(engine::Transform* canvas, FieldHandle& field) {
    engine::Image* page = QuorUI::MakeImage("RoomConfig", canvas, QuorUI::Fill());
    page->sprite(Picture(kPanel));
    auto* config = page->gameObject()->AddComponent<WordWalkConfig>();
    // Keeps the address of the caller's field handle, which therefore has to live as long as this
    // page uses it.
    config->fieldHandle = &field;
    auto& display = config->display;
    display.roomPinText = QuorUI::MakeText("Pin", page->transform(), QuorUI::At({0.0f, 280.0f}, kSlot));
    engine::Button* amount = MakeButton("Amount", page->transform(), {-200.0f, 180.0f}, "");
    display.amountSelectable = amount;
    // Picks up the text that MakeButton made for the empty label, as the place where the amount is
    // shown. The argument true lets the search include inactive objects.
    display.amountQuestionText = amount->GetComponentInChildren<engine::Text>(true);
    engine::Button* time = MakeButton("Time", page->transform(), {200.0f, 180.0f}, "");
    display.timeSelectable = time;
    display.timeText = time->GetComponentInChildren<engine::Text>(true);
    engine::RectTransform* slots = MakeRow("Categories", page->transform(), {0.0f, 80.0f}, {860.0f, 40.0f}, false);
    for (std::size_t i = 0; i < kCategorySlots; ++i)
        display.categoryItem.emplace_back(
            QuorUI::MakeText("Category" + std::to_string(i), slots, QuorUI::At({}, kSlot)));
    config->playBtn = MakeButton("Play", page->transform(), {-270.0f, -280.0f}, "Start");
    config->leaveRoomBtn = MakeButton("Leave", page->transform(), {-90.0f, -280.0f}, "Leave");
    config->settingBtn = MakeButton("Setting", page->transform(), {90.0f, -280.0f}, "Setting");
    config->categoryBtn = MakeButton("Content", page->transform(), {270.0f, -280.0f}, "Content");

    // Made after the page's own widgets, so it is drawn over them. It reaches down to y = -240,
    // while the buttons at -280 begin at -250, so that row stays uncovered.
    engine::Image* popup = QuorUI::MakeImage("ConfigPopup", page->transform(), QuorUI::At({}, {640.0f, 480.0f}));
    popup->sprite(Picture(kPanel));
    auto& edit = config->popup;
    edit.main = popup->gameObject();
    edit.tempAmountItem = edit.tempTimeItem = engine::ObjectTemplate::FindOrRegister(kChoiceTemplate, &MakeChoice);
    edit.amountRow = MakeRow("AmountRow", popup->transform(), {0.0f, 150.0f}, kRowSize, false);
    edit.timeRow = MakeRow("TimeRow", popup->transform(), {0.0f, 60.0f}, kRowSize, false);
    engine::Image* theme = QuorUI::MakeImage("Theme", popup->transform(), QuorUI::At({0.0f, -50.0f}, {200.0f, 110.0f}));
    auto* spinner = theme->gameObject()->AddComponent<SpriteSpinner>();
    spinner->m_target = theme;
    // The spinner is given the field's own sky sprites, not a second list, so that an index names
    // the same sky in both.
    spinner->list = field.skysSpr;
    spinner->minusBtn = MakeButton("Minus", popup->transform(), {-200.0f, -50.0f}, "<");
    spinner->plusBtn = MakeButton("Plus", popup->transform(), {200.0f, -50.0f}, ">");
    edit.spriteSpinner = spinner;
    edit.closeBtn = MakeButton("Close", popup->transform(), {-120.0f, -180.0f}, "Close");
    edit.saveBtn = MakeButton("Save", popup->transform(), {120.0f, -180.0f}, "Save");
    // The pop-up is turned off separately from the page, so showing the page does not bring it up
    // as well.
    popup->gameObject()->SetActive(false);
    page->gameObject()->SetActive(false);
    return config;
}

void BuildMembers(engine::Transform* canvas) {
    engine::Image* page = QuorUI::MakeImage("MemberPanel", canvas, QuorUI::At({}, {520.0f, 640.0f}));
    page->sprite(Picture(kPanel));
    auto* members = page->gameObject()->AddComponent<MemberPanel>();
    members->tempLobbyMamber = engine::ObjectTemplate::FindOrRegister(kMemberTemplate, &MakeMember);
    members->amountPlayerText = QuorUI::MakeText("Amount", page->transform(), QuorUI::At({0.0f, 290.0f}, kSlot));
    members->parentItem = MakeRow("Members", page->transform(), {0.0f, -20.0f}, {460.0f, 560.0f}, true);
    for (const char* avatar : kAvatars) members->avatarList.push_back(Picture(avatar));
    members->Hide();
}

void BuildCategories(engine::Transform* canvas) {
    engine::Image* page = QuorUI::MakeImage("CategoryPicker", canvas, QuorUI::Fill());
    page->sprite(Picture(kPanel));
    auto* picker = page->gameObject()->AddComponent<CategorySelectPanel>();
    picker->tempSelectItem = engine::ObjectTemplate::FindOrRegister(kCategoryTemplate, &MakeCategory);
    picker->tempSelectedItem = engine::ObjectTemplate::FindOrRegister(kChipTemplate, &MakeChip);
    picker->selectHolder = MakeRow("Rows", page->transform(), {-200.0f, 0.0f}, {420.0f, 520.0f}, true);
    picker->selectedHolder = MakeRow("Chosen", page->transform(), {300.0f, 0.0f}, {160.0f, 200.0f}, true);
    picker->numberText = QuorUI::MakeText("Count", page->transform(), QuorUI::At({300.0f, 200.0f}, kSlot));
    picker->closeBtn = MakeButton("Close", page->transform(), {540.0f, 300.0f}, "x");
    picker->confirmBtn = MakeButton("Confirm", page->transform(), {300.0f, -260.0f}, "OK");
    page->gameObject()->SetActive(false);
}

} // namespace

// Leaves all three pages hidden, and the handler below does not open the settings page: it only
// passes the setting on.
void Build(engine::Transform* canvas, WordWalkManager& manager, FieldHandle& field) {
    WordWalkConfig* config = BuildConfig(canvas, field);
    // The page is both the listener named to Add and the one object the handler touches, so a
    // plain pointer is captured. A handler that used further objects would need a Ref to each, as
    // in the scene's ConnectScreens.
    manager.OnSetting.Add(config, [config](const GameSetting& setting) { config->DisplayUIUpdate(setting); });
    BuildMembers(canvas);
    BuildCategories(canvas);
}

} // namespace WordWalkRoom
