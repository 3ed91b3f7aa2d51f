/*
 * Builds the shop's interface on the room's canvas and wires its parts together. Build registers
 * the item templates and sets the room's static hooks, then creates the icon atlas, the container
 * of placed items, the bar with its food and toy pages, and the buttons. InventoryTab and UITab
 * receive pointers to these parts and drive them afterwards; nothing here runs per frame. The
 * container is shared: the inventory and the remove button are both given the same object.
 */
#include "playroom/room/shop/ShopInterface.h"

#include "playroom/room/DeleteItemButton.h"
#include "playroom/room/Environment3D.h"
#include "playroom/room/PlayRoomDataBase.h"
#include "playroom/room/shop/FoodObject25D.h"
#include "playroom/room/shop/InventoryItem.h"
#include "playroom/room/shop/InventoryObject.h"
#include "playroom/room/shop/InventoryTab.h"
#include "playroom/room/shop/ItemTemplates.h"
#include "playroom/room/shop/ShopLayout.h"
#include "playroom/room/shop/UITab.h"
#include "playroom/world/ObjectPlayroom25D.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

#include <memory>
#include <string>
#include <utility>

namespace ShopInterface {
namespace {

// The item icons by item code.
constexpr const char* kIcons[][2] = {{"BANANA", "banana"}, {"BURGER", "burger"}, {"CAKE", "cake"},
                                     {"CAR", "car"},       {"DRUM", "drum"},     {"RADIO", "radio"},
                                     {"FLOWER", "flower"}, {"WHEEL", "wheel"}};
// Joined with the second column of kIcons, so "BANANA" loads "Playroom/Items/banana".
constexpr const char* kIconFolder = "Playroom/Items/";

// The buttons stand at the canvas's right edge, below the display's zoom button.
constexpr QuorUI::RectLayout kShopButton{
    .anchorMin = {1.0f, 0.5f}, .anchorMax = {1.0f, 0.5f}, .position = {-72.0f, -210.0f}, .size = {100.0f, 80.0f}};
// The horizontal place comes from UITab's own constant, so the button is built where that class
// counts it as shown.
constexpr QuorUI::RectLayout kInventoryButton{.anchorMin = {1.0f, 0.5f},
                                              .anchorMax = {1.0f, 0.5f},
                                              .position = {NewShopUI::UITab::kButtonShownX, -60.0f},
                                              .size = {100.0f, 80.0f}};
// Stands 100 below the shop button; with a height of 80 each, a gap of 20 is left between them.
constexpr QuorUI::RectLayout kDeleteButton{
    .anchorMin = {1.0f, 0.5f}, .anchorMax = {1.0f, 0.5f}, .position = {-72.0f, -310.0f}, .size = {100.0f, 80.0f}};
// The bar: 250 high at the bottom, hidden below the canvas; the drop area over the room above it.
constexpr QuorUI::RectLayout kBar{.anchorMin = {0.5f, 0.0f},
                                  .anchorMax = {0.5f, 0.0f},
                                  .position = {0.0f, NewShopUI::UITab::kHiddenY},
                                  .size = {1100.0f, 250.0f}};
constexpr QuorUI::RectLayout kDrop = QuorUI::At({0.0f, 110.0f}, {1000.0f, 380.0f});
// The two page buttons are 160 apart and 150 wide, which leaves 10 between them. These places,
// like those of the close button and the lists, are relative to the bar and move with it.
constexpr QuorUI::RectLayout kPageButtonInventory = QuorUI::At({-460.0f, 100.0f}, {150.0f, 44.0f});
constexpr QuorUI::RectLayout kPageButtonToy = QuorUI::At({-300.0f, 100.0f}, {150.0f, 44.0f});
constexpr QuorUI::RectLayout kCloseTab = QuorUI::At({520.0f, 100.0f}, {44.0f, 44.0f});
constexpr QuorUI::RectLayout kList = QuorUI::At({0.0f, -20.0f}, {1060.0f, 190.0f});
constexpr QuorUI::RectLayout kFoodImage = QuorUI::At({0.0f, 0.0f}, {120.0f, 120.0f});
constexpr int kFoodCanvasOrder = 3;
// Derived from the inventory's cell width, so a change there reaches the rows of both pages.
constexpr float kCellSpacing = InventoryTab::kCellWidth - 180.0f;
constexpr engine::Color kButtonColour{0.2f, 0.55f, 0.85f, 1.0f};
// Dark enough for white labels to stand out on it.
constexpr engine::Color kShopColour{0.75f, 0.4f, 0.05f, 1.0f};
constexpr engine::Color kDeleteColour{0.8f, 0.3f, 0.25f, 1.0f};
constexpr engine::Color kBarColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kToyTint{1.0f, 0.9f, 0.75f, 0.95f};
constexpr engine::Color kInventoryTint{0.8f, 0.92f, 1.0f, 0.95f};
constexpr engine::Color kClear{1.0f, 1.0f, 1.0f, 0.0f};

// Collects the pictures under their item codes: each sprite in the atlas bears the upper-case code
// as its name, not the name of its picture.
std::shared_ptr<engine::SpriteAtlas> Icons() {
    auto atlas = std::make_shared<engine::SpriteAtlas>("ShopItems");
    for (const auto& [code, picture] : kIcons) {
        auto sprite = engine::Resources::Load<engine::Sprite>(std::string(kIconFolder) + picture);
        // A picture that fails to load is left out, and its code then has no sprite in the atlas.
        if (!sprite) continue;
        // The copy takes the new name, so the loaded sprite keeps its own for other users of the
        // same resource.
        auto named = std::make_shared<engine::Sprite>(*sprite);
        named->name(code);
        atlas->Add(std::move(named));
    }
    return atlas;
}

// A page: its list of cells, headed by the hidden cell template.
engine::ScrollRect* Page(const std::string& name, engine::Transform* bar, engine::Ref<engine::GameObject>& kind) {
    engine::ScrollRect* list = ShopLayout::MakeRow(name, bar, kList, kCellSpacing);
    // The template goes into the row's content first, so it is child 0 and cells appended later
    // follow it. It stays inactive and is handed back through kind, which Build points at the
    // inventory's field for that page.
    engine::GameObject* cellTemplate = engine::Object::Instantiate(InventoryItem::Template(), list->content());
    cellTemplate->name(name + "Template");
    cellTemplate->SetActive(false);
    kind = cellTemplate;
    return list;
}

// The room's hooks of the placed items: their close controls show in remove mode, their
// sound is the room's item voice, and they go back to the inventory.
void ConnectRoom() {
    // The hooks capture nothing and look up the item's InventoryObject at each call, so running
    // ConnectRoom again merely replaces them with equal ones. An item without that component shows
    // no close control.
    Zerezore3V::Room25DSeam::closeShows = [](const engine::GameObject& item) {
        const auto* control = item.GetComponent<InventoryObject>();
        return control && control->IsVisible();
    };
    Zerezore3V::Room25DSeam::registerEventItem = [](engine::GameObject& item, bool isAdd) {
        // The live room is looked up at the moment of the call, not stored, so the hook does
        // nothing while there is no room.
        if (Zerezore3V::Environment3D* room = Zerezore3V::Environment3D::Live()) room->RegisterEventItem(&item, isAdd);
    };
    Zerezore3V::Room25DSeam::returnToInventory = [](engine::GameObject& item) {
        if (auto* control = item.GetComponent<InventoryObject>()) control->Return();
    };
}

} // namespace

// The canvas must not be null. Templates and hooks come first, so they are in place before any
// component that works with items exists.
void Build(engine::Transform* canvas) {
    ItemTemplates::Register();
    ConnectRoom();
    engine::GameObject* base = engine::GameObject::Create("PlayRoomDataBase");
    base->AddComponent<PlayRoom::PlayRoomDataBase>()->shopItemAtlas = Icons();
    // Like the database object, this gets no parent here and stands outside the canvas. Placed
    // items belong to it, and both InventoryTab and DeleteItemButton must be given this same
    // object.
    engine::GameObject* placed = engine::GameObject::Create("ShopItemsServices");

    // The bar and its pages, closed until a button opens it.
    engine::RectTransform* panel = QuorUI::MakeRect("UITab", canvas, QuorUI::Fill());
    // Built before the drop area and the bar, so it lies under them and takes the presses that
    // land beside them.
    engine::Button* screen = QuorUI::MakeButton("CloseButtonScreen", panel, QuorUI::Fill());
    static_cast<engine::Image*>(screen->targetGraphic())->color(kClear);
    engine::Image* drop = QuorUI::MakeImage("DropPanel", panel, kDrop);
    drop->color(kClear);
    drop->gameObject()->AddComponent<NewShopUI::DropPanel>();
    engine::Image* bar = QuorUI::MakeImage("Bar", panel, kBar);
    bar->sprite(engine::Resources::Load<engine::Sprite>("UI/Button"));
    bar->color(kBarColour);
    // Built before the lists, so the tint lies over the bar's picture but under the cells; it lets
    // presses through.
    engine::Image* tint = QuorUI::MakeImage("TabContent", bar->transform(), QuorUI::Fill());
    tint->raycastTarget(false);

    auto* inventory = bar->gameObject()->AddComponent<InventoryTab>();
    inventory->cellTemplate = InventoryItem::Template();
    inventory->spawnPositionObj = placed->transform();
    // Both lists have the same rectangle, so they cover one another and only one should be active
    // at a time; UITab gets both objects below for that.
    engine::ScrollRect* food = Page("FoodList", bar->transform(), inventory->foodTemplate);
    engine::ScrollRect* toys = Page("ToyList", bar->transform(), inventory->toyTemplate);
    inventory->scrollRectToy = toys;

    // The component sits on the canvas's object and not on the panel, so it keeps working while
    // the panel is inactive.
    auto* tab = canvas->gameObject()->AddComponent<NewShopUI::UITab>();
    tab->newPanelObj = panel->gameObject();
    tab->uiTabPanel = static_cast<engine::RectTransform*>(bar->transform());
    tab->inventoryTab = inventory;
    tab->closeButtonScreen = screen;
    tab->dropPanel = drop->gameObject();
    tab->tabContent = tint;
    // Mind the names: the "inventory" content is the food list and the "shop" content the toy
    // list. The tints and the page buttons below are paired in the same way, food with inventory
    // and toys with shop.
    tab->tabContentInventory = food->gameObject();
    tab->tabContentShop = toys->gameObject();
    tab->colorShop = kToyTint;
    tab->colorInventory = kInventoryTint;
    tab->inventoryTabButton =
        ShopLayout::LabelButton("InventoryTabButton", bar->transform(), kPageButtonInventory, "Food", kButtonColour);
    tab->toyTabButton = ShopLayout::LabelButton("ToyTabButton", bar->transform(), kPageButtonToy, "Toys", kShopColour);
    tab->closeTab = ShopLayout::LabelButton("CloseTab", bar->transform(), kCloseTab, "X", kDeleteColour);
    // A dragged cell moves above everything of the bar.
    engine::RectTransform* dragLayer = QuorUI::MakeRect("AfterDrag", panel, QuorUI::Fill());
    // The last child of the panel, hence drawn over the bar. It is a bare rectangle without an
    // image, so it blocks no presses while empty.
    tab->afterDrag = dragLayer;
    // These two hang on the canvas itself, so they remain when the panel is hidden and can open it
    // again.
    tab->shopButton = ShopLayout::LabelButton("ShopButton", canvas, kShopButton, "Shop", kShopColour);
    tab->inventoryButton = ShopLayout::LabelButton("InventoryButton", canvas, kInventoryButton, "Bag", kButtonColour);

    // The picture of a dragged food, on a canvas of its own above the room's.
    engine::Canvas* foodCanvas = QuorUI::MakeScreenCanvas(Zerezore3V::FoodObject25D::kBaseCanvas, kFoodCanvasOrder);
    // The canvas and the image take their names from FoodObject25D's constants; keep using those
    // instead of literal names so that both sides agree.
    engine::Image* dragged =
        QuorUI::MakeImage(Zerezore3V::FoodObject25D::kFoodImage, foodCanvas->transform(), kFoodImage);
    // Transparent until a food is dragged, and never a raycast target, so the picture cannot catch
    // the pointer that it follows.
    dragged->color(kClear);
    dragged->raycastTarget(false);

    engine::Button* remove = ShopLayout::LabelButton("DeleteButton", canvas, kDeleteButton, "Remove", kDeleteColour);
    auto* deleteButton = remove->gameObject()->AddComponent<Zerezore3V::DeleteItemButton>();
    deleteButton->deleteButton = remove;
    // The container of the placed items, the same one the inventory spawns into.
    deleteButton->itemSpawnPosition = placed;
}

} // namespace ShopInterface
