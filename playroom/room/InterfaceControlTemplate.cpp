// The playroom's heads-up display as its rooms build it: the bottom function panel with the
// speech-lab, dressing-room, tutorial and room buttons over the status strip, the jewel counter
// and the remove button at the top, the character icon and the quest buttons at the left, the
// zoom toggle at the right.
#include "playroom/room/InterfaceControl.h"

#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"
#include "playroom/room/DeleteItemButton.h"
#include "playroom/room/helper/CharacterPanelsBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <string>

namespace Zerezore3V {
namespace {

using QuorUI::RectLayout;

// Anchors are fractions of the parent, x from 0 at the left to 1 at the right and y from 0 at the
// bottom to 1 at the top. Offsets from a top anchor are therefore negative to move down, and those
// from the right edge negative to move left.
constexpr engine::Vector2 kBottom{0.5f, 0.0f};
constexpr engine::Vector2 kTop{0.5f, 1.0f};
constexpr engine::Vector2 kLeftTop{0.0f, 1.0f};
constexpr engine::Vector2 kRight{1.0f, 0.5f};
// Shared by both bottom panels: it is the height of each and also how far the status strip is
// shifted down, so the two stay in step when it changes.
constexpr float kPanelHeight = 100.0f;
constexpr RectLayout kFunctionPanel{
    .anchorMin = kBottom, .anchorMax = kBottom, .pivot = kBottom, .size = {400.0f, kPanelHeight}};
// Same anchor and pivot as the function panel but one panel height lower: it covers y from -100 to
// 0, just under the parent's bottom edge, while the function panel covers 0 to 100. As built, the
// strip is out of view until something moves it up.
constexpr RectLayout kStatusPanel{.anchorMin = kBottom,
                                  .anchorMax = kBottom,
                                  .pivot = kBottom,
                                  .position = {0.0f, -kPanelHeight},
                                  .size = {400.0f, kPanelHeight}};
constexpr engine::Vector2 kPanelButton{80.0f, 80.0f};
// Distance between button centres, not the space between them: with buttons 80 wide, 15 units stay
// free between neighbours.
constexpr float kPanelButtonGap = 95.0f;
constexpr RectLayout kGems{.anchorMin = kTop, .anchorMax = kTop, .position = {0.0f, -50.0f}, .size = {180.0f, 70.0f}};
constexpr RectLayout kGemIcon = QuorUI::At({-55.0f, 0.0f}, {56.0f, 56.0f});
constexpr RectLayout kGemText = QuorUI::At({30.0f, 0.0f}, {110.0f, 60.0f});
constexpr RectLayout kDelete{
    .anchorMin = kTop, .anchorMax = kTop, .position = {-170.0f, -50.0f}, .size = {70.0f, 70.0f}};
constexpr RectLayout kCharacter{
    .anchorMin = kLeftTop, .anchorMax = kLeftTop, .position = {70.0f, -70.0f}, .size = {100.0f, 100.0f}};
constexpr RectLayout kQuest{
    .anchorMin = kLeftTop, .anchorMax = kLeftTop, .position = {100.0f, -180.0f}, .size = {80.0f, 80.0f}};
// Set 90 below the quest button, which leaves 10 units between two faces 80 high.
constexpr RectLayout kDaily{
    .anchorMin = kLeftTop, .anchorMax = kLeftTop, .position = {100.0f, -270.0f}, .size = {80.0f, 80.0f}};
constexpr RectLayout kQuickQuest{
    .anchorMin = kLeftTop, .anchorMax = kLeftTop, .position = {50.0f, -350.0f}, .size = {60.0f, 60.0f}};
// Below the room's own zoom control at the right edge.
constexpr RectLayout kZoom{
    .anchorMin = kRight, .anchorMax = kRight, .position = {-72.0f, -120.0f}, .size = {90.0f, 90.0f}};
// Default icon size: it leaves a margin of 10 on each side of an 80-unit button, but covers the
// 60-unit quick quest face completely.
constexpr RectLayout kIcon = QuorUI::At({0.0f, 0.0f}, {60.0f, 60.0f});
constexpr int kFont = 34;
// The needs' icons, in the order of their values.
constexpr const char* kNeedIcons[] = {"Playroom/Needs/bladder", "Playroom/Needs/hunger", "Playroom/Needs/energy",
                                      "Playroom/Needs/fun", "Playroom/Needs/hygiene"};
constexpr engine::Color kPanelColour{1.0f, 1.0f, 1.0f, 0.85f};

engine::Image* Icon(const std::string& name, engine::Transform* parent, const char* sprite,
                    const RectLayout& layout = kIcon) {
    engine::Image* image = QuorUI::MakeImage(name, parent, layout);
    image->sprite(engine::Resources::Load<engine::Sprite>(sprite));
    // An icon lies on top of its button's face, so it must not catch the pointer itself; taps go
    // to the graphic beneath.
    image->raycastTarget(false);
    return image;
}

engine::Button* IconButton(const std::string& name, engine::Transform* parent, const RectLayout& layout,
                           const char* sprite) {
    engine::Button* button = QuorUI::MakeButton(name, parent, layout);
    // The cast is unchecked and relies on MakeButton using an Image as the button's target
    // graphic.
    static_cast<engine::Image*>(button->targetGraphic())->sprite(engine::Resources::Load<engine::Sprite>("UI/Button"));
    Icon("Icon", button->transform(), sprite);
    return button;
}

// Places a button by slot, counted from 0 at the left. The 1.5 is the midpoint of slots 0 to 3, so
// the row is centred: slot 0 lands at 95 * -1.5 = -142.5 and slot 3 at 142.5. The outer edges
// reach 182.5, inside the panel's half width of 200. A fifth slot would need a new midpoint and a
// wider panel.
engine::Button* PanelButton(const std::string& name, engine::Transform* panel, int slot, const char* sprite) {
    return IconButton(name, panel,
                      QuorUI::At({kPanelButtonGap * (static_cast<float>(slot) - 1.5f), 0.0f}, kPanelButton), sprite);
}

// Returns the face's rectangle, since that is the type the display's quest fields hold.
engine::RectTransform* QuestButton(const std::string& name, engine::Transform* parent, const RectLayout& layout,
                                   const char* sprite) {
    engine::Image* face = QuorUI::MakeImage(name, parent, layout);
    face->sprite(engine::Resources::Load<engine::Sprite>("UI/Button"));
    Icon("Icon", face->transform(), sprite);
    return static_cast<engine::RectTransform*>(face->transform());
}

} // namespace

// Creates the component first, then stores each part in its field as it is made. The root fills
// the canvas, so the anchors of the parts placed directly under it refer to the canvas edges.
InterfaceControl* InterfaceControl::Build(engine::Transform* canvas) {
    engine::RectTransform* root = QuorUI::MakeRect("InterfaceControl", canvas, QuorUI::Fill());
    auto* hud = root->gameObject()->AddComponent<InterfaceControl>();

    engine::Image* panel = QuorUI::MakeImage("BottomPanel", root, kFunctionPanel);
    panel->sprite(engine::Resources::Load<engine::Sprite>("UI/Panels/Hud"));
    panel->color(kPanelColour);
    hud->functionPanel = static_cast<engine::RectTransform*>(panel->transform());
    hud->speechLabBtn = PanelButton("SpeechLabButton", panel->transform(), 0, "UI/Icons/microphone");
    hud->shopBtn = PanelButton("DressingRoomButton", panel->transform(), 1, "UI/Icons/star");
    hud->tutorialButton = PanelButton("TutorialButton", panel->transform(), 2, "UI/Icons/help");
    hud->bgRoomBtn = PanelButton("RoomButton", panel->transform(), 3, "UI/Icons/board");

    engine::Image* status = QuorUI::MakeImage("StatusPanel", root, kStatusPanel);
    status->sprite(engine::Resources::Load<engine::Sprite>("UI/Panels/Hud"));
    status->color(kPanelColour);
    hud->statusPanel = static_cast<engine::RectTransform*>(status->transform());
    hud->statusText = QuorUI::MakeCentredLabel("StatusText", status->transform(), QuorUI::Fill(), kFont, {});

    engine::RectTransform* gems = QuorUI::MakeRect("Gems", root, kGems);
    Icon("GemIcon", gems, "UI/Icons/coin", kGemIcon);
    hud->gemText = QuorUI::MakeCentredLabel("GemText", gems, kGemText, kFont, "0");

    engine::Button* remove = IconButton("DeleteButton", root, kDelete, "UI/Icons/close");
    // The component sits on the button's own object and is also handed that button; the display
    // keeps the component, not the button.
    auto* deleteButton = remove->gameObject()->AddComponent<DeleteItemButton>();
    deleteButton->deleteButton = remove;
    hud->deleteBtn = deleteButton;

    // No sprite is assigned here; the faces loaded next only go into the display's list.
    hud->characterImage = QuorUI::MakeImage("CharacterImage", root, kCharacter);
    // Faces of ours for the room's four characters; the others have none.
    for (const char* name : {"Pira", "Dovo", "Frillo", "Ombly"})
        hud->characterSprites.push_back(engine::Resources::Load<engine::Sprite>(std::string("Avatar/") + name));
    // The index itself becomes the need's value, so inserting or reordering an icon path pairs the
    // later icons with the wrong needs.
    for (std::size_t need = 0; need < std::size(kNeedIcons); ++need)
        hud->needResources.push_back({static_cast<CharacterDailyLife::NeedType>(need),
                                      engine::Resources::Load<engine::Sprite>(kNeedIcons[need])});
    hud->questUI = QuestButton("QuestButton", root, kQuest, "UI/Icons/star");
    hud->dailyUI = QuestButton("DailyButton", root, kDaily, "UI/Icons/board");
    hud->quickQuestUI = QuestButton("QuickQuestButton", root, kQuickQuest, "UI/Icons/play");

    // Child 1 shows in the normal view, child 2 in the zoomed-out one.
    engine::Button* zoom = QuorUI::MakeButton("ZoomButton", root, kZoom);
    static_cast<engine::Image*>(zoom->targetGraphic())->sprite(engine::Resources::Load<engine::Sprite>("UI/Button"));
    // An empty rectangle that takes child index 0, so that the two icons become children 1 and 2.
    // Removing it, or adding a child ahead of the icons, would shift both.
    QuorUI::MakeRect("Hit", zoom->transform(), QuorUI::Fill());
    Icon("ZoomOutIcon", zoom->transform(), "UI/Icons/screen");
    // Starts hidden to match the display's initial state, in which isZoomOut is false.
    Icon("ZoomBackIcon", zoom->transform(), "UI/Icons/back")->gameObject()->SetActive(false);
    hud->zoomOut = zoom;
    // Called last, so it receives a display whose fields above are already filled, including the
    // need icons and character faces.
    BuildCharacterPanels(*hud);
    return hud;
}

} // namespace Zerezore3V
