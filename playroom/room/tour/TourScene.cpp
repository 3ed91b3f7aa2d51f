/*
 * Builds the tour's canvas and world objects in code and hands the pieces to the tour component
 * through its public fields. Build creates the tour on an inactive object, lets one builder per
 * step fill in its part, adds the shared blocker, finger and confetti, and only then activates the
 * object, so the tour starts with its fields set. Each builder hangs its canvas parts under a
 * hidden root that the tour shows when the step's turn comes; parts that appear later within a
 * step are hidden one by one. Input reaches the tour through event triggers, the inventory cell
 * and button listeners.
 */
#include "playroom/room/tour/TourScene.h"

#include "backend/localization/UILocalization.h"
#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"
#include "foundation/utility/QuorFunction.h"
#include "learning/PaperShootCelebrate.h"
#include "playroom/room/quests/NewUIDailyManager.h"
#include "playroom/room/tour/TourParts.h"
#include "playroom/room/tour/Zerezore3VTutorial.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VirtualCamera.h"

#include <functional>
#include <string>

namespace Zerezore3V::TourScene {
namespace {

using engine::Vector2;
using engine::Vector3;
using QuorUI::At;
using QuorUI::RectLayout;

// Over the room the tour dims everything but what a step points at.
constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
// Invisible but not absent: the step 1 mask and BlockPanel wear this colour and still take the
// pointer, so they catch taps without showing.
constexpr engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr engine::Color kCard{1.0f, 1.0f, 1.0f, 0.95f};
constexpr engine::Color kButton{0.85f, 0.42f, 0.1f, 1.0f};
constexpr int kFont = 36;
constexpr Vector2 kTextSize{700.0f, 90.0f};
constexpr Vector2 kFingerSize{90.0f, 90.0f};
constexpr Vector2 kButtonSize{110.0f, 110.0f};
// The fingers point from just below and right of what they show.
constexpr Vector2 kFingerOffset{40.0f, -50.0f};

// Step 1: the floor spot to tap, in front of the characters, and where the character walks on.
constexpr RectLayout kStep1Mask = At({-180.0f, -150.0f}, {220.0f, 160.0f});
// A position in the room, unlike the canvas layouts around it; kTourCamera, kStation,
// kDeleteCamera and kPlacedItem are room positions too.
constexpr Vector3 kStep1WalkTo{-1.5f, 0.0f, -1.5f};
// Step 2: the zoom button at the right edge; the tour's camera where the room camera stands.
constexpr RectLayout kZoomButton = At({560.0f, -60.0f}, kButtonSize);
constexpr Vector3 kTourCamera{0.0f, 8.0f, -10.0f};
// Step 3: the need bubble over the middle of the room and the station by the bed.
constexpr RectLayout kBubble = At({0.0f, 120.0f}, kButtonSize);
constexpr Vector3 kStation{3.0f, 0.0f, 1.4f};
constexpr Vector3 kDeleteCamera{0.0f, 6.0f, -8.0f};
// Steps 5, 6 and 7: the shop and bag buttons at the bottom left, the remove button at the top.
constexpr RectLayout kShopButton = At({-540.0f, -160.0f}, kButtonSize);
constexpr RectLayout kShopPanel = At({0.0f, 0.0f}, {640.0f, 420.0f});
constexpr RectLayout kShopClose = At({290.0f, 180.0f}, {70.0f, 70.0f});
constexpr RectLayout kCoins = At({0.0f, 0.0f}, {300.0f, 90.0f});
constexpr RectLayout kBagButton = At({-540.0f, -290.0f}, kButtonSize);
// Anchored to the middle of the bottom edge, so its y counts from there. It starts at the hidden
// height, the same one the tour slides it back to after the drop, and only y changes in the slide.
constexpr RectLayout kInventory{.anchorMin = {0.5f, 0.0f},
                                .anchorMax = {0.5f, 0.0f},
                                .pivot = {0.5f, 0.5f},
                                .position = {0.0f, Zerezore3VTutorial::kInventoryHiddenY},
                                .size = {900.0f, 220.0f}};
// Used for both the placeholder in the content and the draggable item on the panel. The content
// fills the panel, so the two coincide when the panel opens.
constexpr RectLayout kSlot = At({-330.0f, 0.0f}, {150.0f, 150.0f});
constexpr RectLayout kDropArea = At({0.0f, 120.0f}, {1100.0f, 380.0f});
constexpr Vector3 kPlacedItem{-2.0f, 0.3f, -1.0f};
constexpr Vector3 kPlacedItemSize{0.6f, 0.6f, 0.6f};
constexpr RectLayout kRemoveButton = At({-170.0f, 310.0f}, {80.0f, 80.0f});
constexpr RectLayout kCloseItem = At({-260.0f, -10.0f}, {80.0f, 80.0f});
// Step 4: the quest button at the top left, where the room's own stands.
constexpr RectLayout kQuestButton = At({-540.0f, 180.0f}, kButtonSize);
constexpr RectLayout kTextTop = At({0.0f, 250.0f}, kTextSize);
constexpr RectLayout kTextBottom = At({0.0f, -250.0f}, kTextSize);

using Picture = std::shared_ptr<engine::Sprite>;
Picture FingerPicture() { return engine::Resources::Load<engine::Sprite>("UI/Icons/finger"); }

// Returns its argument so that a part can be hidden and stored in the tour in one expression. The
// object must not be null.
engine::GameObject* Hidden(engine::GameObject* object) {
    object->SetActive(false);
    return object;
}

// The root fills the canvas, so a position inside a step means the same as one directly on the
// canvas. The tour relies on this when it copies the step 1 mask's anchored position to the shared
// finger.
engine::RectTransform* Step(const std::string& name, engine::Transform* canvas) {
    engine::RectTransform* root = QuorUI::MakeRect(name, canvas, QuorUI::Fill());
    root->gameObject()->SetActive(false);
    return root;
}

// A dimming backdrop; it takes taps only where it should hold the room still.
engine::Image* Backdrop(const std::string& name, engine::Transform* parent, bool blocks) {
    engine::Image* image = QuorUI::MakeImage(name, parent, QuorUI::Fill());
    image->color(kDim);
    image->raycastTarget(blocks);
    return image;
}

// A line of the tour in the child's language (its caller names the key); taps go through it.
Localization::UILocalization* Line(const std::string& name, engine::Transform* parent, const RectLayout& layout) {
    // The label starts with empty text; what it says depends on the Key that Keyed sets on the
    // returned component.
    engine::Text* text = QuorUI::MakeCentredLabel(name, parent, layout, kFont, {});
    text->color(engine::Color::white());
    text->raycastTarget(false);
    return text->gameObject()->AddComponent<Localization::UILocalization>();
}

engine::GameObject* Keyed(Localization::UILocalization* line, const char* key) {
    line->Key = key;
    return line->gameObject();
}

// Callers pass the target itself and the offset is added here: the zoom button at (560, -60) gives
// a finger at (600, -110). Raycasts are off so that the picture does not swallow the tap it asks
// for.
engine::GameObject* Finger(const std::string& name, engine::Transform* parent, Vector2 pointsAt) {
    engine::Image* image = QuorUI::MakeImage(name, parent, At(pointsAt + kFingerOffset, kFingerSize));
    image->sprite(FingerPicture());
    image->raycastTarget(false);
    return image->gameObject();
}

// Stretched over its parent with raycasts off, so a press goes to the button beneath it.
engine::GameObject* Icon(const std::string& name, engine::Transform* parent, Picture icon) {
    engine::Image* picture = QuorUI::MakeImage(name, parent, QuorUI::Fill());
    picture->sprite(std::move(icon));
    picture->raycastTarget(false);
    return picture->gameObject();
}

engine::Button* Press(const std::string& name, engine::Transform* parent, const RectLayout& layout, Picture icon) {
    engine::Button* button = QuorUI::MakeButton(name, parent, layout);
    // The cast relies on MakeButton giving the button an Image as its target graphic.
    static_cast<engine::Image*>(button->targetGraphic())->color(kButton);
    Icon("Icon", button->transform(), std::move(icon));
    return button;
}

void On(engine::GameObject* object, engine::EventTriggerType type, std::function<void()> call) {
    // One trigger component serves every event type on an object: the drag area comes here twice,
    // for BeginDrag and for Drag, and the second call appends to the list the first one began. The
    // event data is dropped, so a handler that needs the pointer reads it for itself.
    auto* trigger = object->GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = object->AddComponent<engine::EventTrigger>();
    engine::EventTrigger::Entry entry;
    entry.eventID = type;
    entry.callback.AddListener(trigger, [call = std::move(call)](engine::BaseEventData&) { call(); });
    trigger->triggers().push_back(std::move(entry));
}

engine::GameObject* WorldPoint(const char* name, Vector3 at) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->position(at);
    return object;
}

void BuildStep1(Zerezore3VTutorial& tour, engine::Transform* canvas) {
    engine::RectTransform* root = Step("Step1", canvas);
    tour.step1 = root->gameObject();
    // The dim only shows the way: the login calendar may still be closed under it.
    tour.step1AlphaMask = Backdrop("Alpha", root, false)->gameObject();
    engine::Image* mask = QuorUI::MakeImage("Step1Mask", root, kStep1Mask);
    mask->color(kClear);
    tour.step1Mask = mask->rectTransform();
    // Step1 turns a tap down when it finds no ground position or no selected character. The mask
    // then stays up and can be tapped again.
    On(mask->gameObject(), engine::EventTriggerType::PointerClick, [&tour] { tour.Step1(); });
    Keyed(Line("Text", root, kTextBottom), "playroom_tour_walk");
    tour.step1WalkToPosition = WorldPoint("TourWalkTo", kStep1WalkTo);
}

void BuildStep2(Zerezore3VTutorial& tour, engine::Transform* canvas) {
    engine::RectTransform* root = Step("Step2", canvas);
    tour.step2 = root->gameObject();
    // The whole screen is the drag surface. The tour clears its colour when a drag begins but
    // leaves it active, since it must go on receiving the drag events.
    engine::Image* drag = Backdrop("DragArea", root, true);
    tour.step2AlphaDrag = drag;
    On(drag->gameObject(), engine::EventTriggerType::BeginDrag, [&tour] { tour.Step2BeginDrag(); });
    On(drag->gameObject(), engine::EventTriggerType::Drag, [&tour] { tour.Step2Drag(); });
    engine::GameObject* hint = QuorUI::MakeRect("DragHint", root, QuorUI::Fill())->gameObject();
    Keyed(Line("Text", hint->transform(), kTextBottom), "playroom_tour_drag");
    Finger("Finger", hint->transform(), {0.0f, 0.0f});
    tour.step2DragAnimation = hint;
    // Made after the drag area and before the zoom button, so that once shown it covers the former
    // and leaves the latter free to press.
    tour.step2AlphaButton = Hidden(Backdrop("ButtonAlpha", root, true)->gameObject());
    // Child 1 shows in the room's view, child 2 in the whole room's.
    engine::Button* zoom = QuorUI::MakeButton("ZoomButton", root, kZoomButton);
    static_cast<engine::Image*>(zoom->targetGraphic())->color(kButton);
    // Takes index 0 so that the two icons land on 1 and 2. Step2ZoomInOut flips exactly those two
    // and reads the zoom direction from child 1, so adding or reordering children here changes
    // what a press does.
    QuorUI::MakeRect("Hit", zoom->transform(), QuorUI::Fill());
    Icon("ZoomOutIcon", zoom->transform(), engine::Resources::Load<engine::Sprite>("UI/Icons/screen"));
    Hidden(Icon("ZoomBackIcon", zoom->transform(), engine::Resources::Load<engine::Sprite>("UI/Icons/back")));
    tour.step2ZoomInOutButton = zoom;
    Hidden(zoom->gameObject());
    tour.step2FingerButton = Hidden(Finger("ZoomFinger", root, kZoomButton.position));
    tour.step2TextZoomOut = Keyed(Line("ZoomOutText", root, kTextBottom), "playroom_tour_zoom_out");
    tour.step2TextZoomIn = Hidden(Keyed(Line("ZoomInText", root, kTextBottom), "playroom_tour_zoom_in"));

    engine::GameObject* camera = WorldPoint("TourCamera", kTourCamera);
    camera->transform()->LookAt(Vector3{});
    auto* cam = camera->AddComponent<engine::VirtualCamera>();
    // Stays at zero until TourPanCamera raises it to kLivePriority, 30, in step 2. That component
    // rewrites the priority every frame, so a value set elsewhere would not last.
    cam->Priority(0);
    tour.step2CamearaVirtual = camera;
    auto* hold = camera->AddComponent<TourPanCamera>();
    hold->tutorial = &tour;
    hold->cam = cam;
}

void BuildStep3(Zerezore3VTutorial& tour, engine::Transform* canvas) {
    engine::RectTransform* root = Step("Step3", canvas);
    tour.step3 = root->gameObject();
    engine::Image* alpha = Backdrop("Alpha", root, true);
    tour.step3Alpha = alpha;
    // Step3 shows this dim itself. After the bubble is pressed the tour turns it clear but keeps
    // it up for a second, so it still holds taps back until the drag hint appears.
    Hidden(alpha->gameObject());
    tour.step3BubbleQuestButton =
        Press("BubbleQuest", root, kBubble, engine::Resources::Load<engine::Sprite>("UI/Panels/Round"));
    tour.step3Finger = Finger("Finger", root, kBubble.position);
    tour.step3TextTapBubbleQuest = Keyed(Line("TapText", root, kTextTop), "playroom_tour_bubble");
    tour.step3TextDrag = Hidden(Keyed(Line("DragText", root, kTextTop), "playroom_tour_station"));
    tour.step3FingerDrag = Hidden(Finger("DragFinger", root, {0.0f, -60.0f}));
    tour.step3FingerDragStations = Hidden(Finger("StationFinger", root, {200.0f, 0.0f}));
    // Shown once the item has been taken, to hold further input until step 3 closes.
    tour.step3Block = Hidden(Backdrop("Block", root, true)->gameObject());
    tour.step3BubbleQuestStations = WorldPoint("TourStation", kStation);
    engine::GameObject* view = WorldPoint("DeleteCamera", kDeleteCamera);
    view->transform()->LookAt(kStation);
    auto* deleteCamera = view->AddComponent<engine::VirtualCamera>();
    // Zero until the bubble is pressed, when the tour raises it to kDeleteCameraPriority.
    deleteCamera->Priority(0);
    tour.deleteCamera = deleteCamera;
}

void BuildStep5(Zerezore3VTutorial& tour, engine::Transform* canvas) {
    engine::RectTransform* root = Step("Step5", canvas);
    tour.step5 = root->gameObject();
    Backdrop("Alpha", root, true);
    tour.step5ShopButton =
        Press("ShopButton", root, kShopButton, engine::Resources::Load<engine::Sprite>("UI/Icons/coin"));
    tour.step5Finger = Finger("Finger", root, kShopButton.position);
    tour.step5Text = Keyed(Line("Text", root, kTextBottom), "playroom_tour_shop");
    engine::Image* panel = QuorUI::MakeImage("ShopPanel", root, kShopPanel);
    panel->color(kCard);
    // Line paints its text white to stand out on the dim; on the pale card it has to be turned
    // dark.
    Keyed(Line("Title", panel->transform(), At({0.0f, 120.0f}, {560.0f, 80.0f})), "playroom_tour_jewels")
        ->GetComponent<engine::Text>()
        ->color(engine::Color::black());
    // Reads 0 until the wallet reports the jewel count.
    engine::Text* coins = QuorUI::MakeCentredLabel("CoinsValue", panel->transform(), kCoins, kFont * 2, "0");
    coins->color(engine::Color::black());
    tour.step5CoinsValue = coins;
    tour.step5ClosePanel =
        Press("Close", panel->transform(), kShopClose, engine::Resources::Load<engine::Sprite>("UI/Icons/close"));
    tour.step5ShopPanel = Hidden(panel->gameObject());
    // Holds input for the second between the shop panel closing and step 6 opening.
    tour.step5Block = Hidden(Backdrop("Block", root, true)->gameObject());
}

void BuildStep6(Zerezore3VTutorial& tour, engine::Transform* canvas) {
    engine::RectTransform* root = Step("Step6", canvas);
    tour.step6 = root->gameObject();
    engine::Image* drop = QuorUI::MakeImage("DropArea", root, kDropArea);
    drop->color(kClear);
    // The area is only a rectangle to test the release point against, so it must not take the
    // pointer from what lies under it.
    drop->raycastTarget(false);
    tour.step6DropPanel = Hidden(drop->gameObject());
    tour.step6InventoryButton =
        Press("InventoryButton", root, kBagButton, engine::Resources::Load<engine::Sprite>("UI/Icons/board"));
    tour.step6Finger = Finger("Finger", root, kBagButton.position);
    tour.step6Text = Keyed(Line("Text", root, kTextBottom), "playroom_tour_inventory");
    engine::Image* panel = QuorUI::MakeImage("InventoryPanel", root, kInventory);
    panel->color(kCard);
    tour.step6InventoryPanelRect = panel->rectTransform();
    engine::RectTransform* content = QuorUI::MakeRect("Content", panel->transform(), QuorUI::Fill());
    tour.step6InventoryContentPanel = content;
    // Must be the content's first child: on a missed drop the tour takes the first child's
    // position as the item's home and then destroys that child.
    QuorUI::MakeRect("Slot", content, kSlot);
    // A child of the panel and not of the content, so the first-child lookup finds the
    // placeholder, and the item still rides along when the panel slides.
    engine::Image* item = QuorUI::MakeImage("Item", panel->transform(), kSlot);
    item->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/star"));
    auto* cell = item->gameObject()->AddComponent<TourInventoryItem>();
    cell->tutorial = &tour;
    cell->dropArea = drop->rectTransform();
    tour.step6ItemInInventory = item->rectTransform();
    Hidden(panel->gameObject());
    tour.step6TextItem = Hidden(Keyed(Line("ItemText", root, kTextTop), "playroom_tour_item"));
    // With the finger offset this lands at (-290, -290): x is -330 + 40 and y is -240 - 50.
    tour.step6FingerItem = Hidden(Finger("ItemFinger", root, {kSlot.position.x, -240.0f}));
    // The item the drop places: a toy standing in the room.
    engine::GameObject* placed = WorldPoint("TourItem", kPlacedItem);
    placed->transform()->localScale(kPlacedItemSize);
    tour.step6Item = Hidden(placed);
}

void BuildStep7(Zerezore3VTutorial& tour, engine::Transform* canvas) {
    engine::RectTransform* root = Step("Step7", canvas);
    tour.step7 = root->gameObject();
    tour.step7RemoveItemButton =
        Press("RemoveButton", root, kRemoveButton, engine::Resources::Load<engine::Sprite>("UI/Icons/close"));
    tour.step7Text = Keyed(Line("Text", root, kTextBottom), "playroom_tour_remove");
    tour.step7Finger = Finger("Finger", root, kRemoveButton.position);
    engine::Button* close =
        Press("CloseItem", root, kCloseItem, engine::Resources::Load<engine::Sprite>("UI/Icons/close"));
    // Wired here because the tour keeps this button only as a GameObject, while its Start hooks
    // parts it holds as buttons. Step7RemoveItem ignores a press unless step 7 is on and the
    // button has been revealed.
    close->onClick().AddListener(&tour, [&tour] { tour.Step7RemoveItem(); });
    tour.step7CloseItem = Hidden(close->gameObject());
    tour.step7FingerCloseItem = Hidden(Finger("CloseFinger", root, kCloseItem.position));
}

// Built after step 7 to follow the order of play: Step7RemoveItem leads to Step4, and the end of
// step 4 finishes the tour.
void BuildStep4(Zerezore3VTutorial& tour, engine::Transform* canvas) {
    engine::RectTransform* root = Step("Step4", canvas);
    tour.step4 = root->gameObject();
    tour.step4QuestButton =
        Press("QuestButton", root, kQuestButton, engine::Resources::Load<engine::Sprite>("UI/Icons/star"));
    tour.step4Finger = Finger("Finger", root, kQuestButton.position);
    tour.step4Text = Keyed(Line("Text", root, kTextBottom), "playroom_tour_quest");
    tour.step4TextQuestPanel = Hidden(Keyed(Line("PanelText", root, kTextBottom), "playroom_tour_quest_close"));
    // Made without an aim, unlike the other fingers: Step4Quest moves it next to the quest panel's
    // close button after the panel has been opened.
    engine::Image* finger = QuorUI::MakeImage("CloseFinger", root, At({}, kFingerSize));
    finger->sprite(FingerPicture());
    finger->raycastTarget(false);
    tour.step4FingerClose = finger->rectTransform();
    Hidden(finger->gameObject());
    // The room's daily quest panel opens in its tutorial form; its close ends the step.
    if (auto* daily = QuorFunction::FindObjectOfType<NewUIDailyManager>(true)) {
        tour.dailyQuests = daily;
        if (daily->closeBtn) {
            tour.step4QuestCloseRect = daily->closeBtn->GetComponent<engine::RectTransform>();
            // The button belongs to the room's own panel, so it can be pressed at other times too;
            // Step4End checks the step and the closing hint before it acts.
            daily->closeBtn->onClick().AddListener(&tour, [&tour] { tour.Step4End(); });
        }
    }
}

} // namespace

Zerezore3VTutorial* Build() {
    engine::Transform* canvas = QuorUI::MakeScreenCanvas(kCanvas, kCanvasOrder)->transform();
    engine::GameObject* object = engine::GameObject::Create("Zerezore3VTutorial");
    // Inactive while it is being wired: Start hooks the step buttons and shows step 1, so it must
    // not run before the builders have filled those fields.
    object->SetActive(false);
    auto* tour = object->AddComponent<Zerezore3VTutorial>();
    BuildStep1(*tour, canvas);
    BuildStep2(*tour, canvas);
    BuildStep3(*tour, canvas);
    BuildStep5(*tour, canvas);
    BuildStep6(*tour, canvas);
    BuildStep7(*tour, canvas);
    BuildStep4(*tour, canvas);
    // Added after the step roots so that it covers them when Step1 shows it for the length of the
    // walk.
    engine::Image* block = Backdrop("BlockPanel", canvas, true);
    block->color(kClear);
    tour->blockPanel = Hidden(block->gameObject());
    // This finger serves step 1: Start moves it onto the floor mask and Step1 hides it.
    engine::Image* finger = QuorUI::MakeImage("Finger", canvas, At({}, kFingerSize));
    finger->sprite(FingerPicture());
    finger->raycastTarget(false);
    tour->finger = finger->rectTransform();
    Hidden(finger->gameObject());
    engine::GameObject* confetti = engine::Object::Instantiate(PaperShootCelebrate::Template(0), canvas);
    tour->paperShoot = confetti->GetComponentInChildren<PaperShootCelebrate>(true);
    confetti->SetActive(false);
    object->SetActive(true);
    return tour;
}

} // namespace Zerezore3V::TourScene
