// The coin shop's template "Prefabs/ShopPanelPopUp": a canvas over the room with a dimmer, the
// toy page and the food page (each its jewel balance, its row of item cells and its
// confirmation and purchased panels) and the close button; and the item cell "Prefabs/ShopItem".
#include "playroom/room/shop/ItemConfirmScript.h"
#include "playroom/room/shop/ShopLayout.h"
#include "playroom/room/shop/ShopPopUpItem.h"
#include "playroom/room/shop/ShopPopUpService.h"

#include "foundation/sound/SFXData.h"
#include "foundation/ui/CentredLabel.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AudioClip.h"

#include <memory>

namespace PlayRoom {
namespace {

// BuildPage looks this name up for each page with the same builder, so toys and food use the same
// kind of cell.
constexpr const char* kCellTemplate = "Prefabs/ShopItem";
constexpr int kCanvasOrder = 20;
constexpr QuorUI::RectLayout kPanel = QuorUI::At({0.0f, -10.0f}, {1160.0f, 600.0f});
constexpr QuorUI::RectLayout kTitle = QuorUI::At({-380.0f, 250.0f}, {320.0f, 60.0f});
constexpr QuorUI::RectLayout kCoinIcon = QuorUI::At({260.0f, 250.0f}, {56.0f, 56.0f});
constexpr QuorUI::RectLayout kCoinText = QuorUI::At({360.0f, 250.0f}, {140.0f, 56.0f});
// Same x and width as kCoinText, with y 50 units less, so the deducted price appears right under
// the balance.
constexpr QuorUI::RectLayout kMinus = QuorUI::At({360.0f, 200.0f}, {140.0f, 50.0f});
// Wide enough for three whole cells: 3 × 300 + 2 × 55 = 1010 of 1040.
constexpr QuorUI::RectLayout kRow = QuorUI::At({0.0f, -30.0f}, {1040.0f, 400.0f});
// Inside the board's corner, clear of the pause button above it.
constexpr QuorUI::RectLayout kClose = QuorUI::At({500.0f, 230.0f}, {70.0f, 70.0f});
// 355 - 300 = 55. The 300 is kCell's width and has to change with it; otherwise the cells no
// longer repeat every kCellStep, the distance ScrollToIndex reckons with.
constexpr float kCellSpacing = ShopPopUpService::kCellStep - 300.0f;
// The cell: a 300 × 360 card with the icon, the name and the buy button showing the price.
constexpr QuorUI::RectLayout kCell = QuorUI::At({0.0f, 0.0f}, {300.0f, 360.0f});
constexpr QuorUI::RectLayout kCellIcon = QuorUI::At({0.0f, 50.0f}, {180.0f, 180.0f});
constexpr QuorUI::RectLayout kCellName = QuorUI::At({0.0f, -75.0f}, {280.0f, 44.0f});
constexpr QuorUI::RectLayout kCellBuy = QuorUI::At({0.0f, -135.0f}, {200.0f, 64.0f});
constexpr QuorUI::RectLayout kCellAlert = QuorUI::At({125.0f, 155.0f}, {40.0f, 40.0f});
// The confirmation and purchased panels.
constexpr QuorUI::RectLayout kDialog = QuorUI::At({0.0f, 0.0f}, {640.0f, 440.0f});
constexpr QuorUI::RectLayout kDialogIcon = QuorUI::At({0.0f, 80.0f}, {160.0f, 160.0f});
constexpr QuorUI::RectLayout kDialogText = QuorUI::At({0.0f, -30.0f}, {600.0f, 50.0f});
constexpr QuorUI::RectLayout kDialogPrice = QuorUI::At({0.0f, -80.0f}, {200.0f, 44.0f});
// Both dialogs use this pair: centres 280 apart and widths of 220 leave a gap of 60 between the
// buttons.
constexpr QuorUI::RectLayout kDialogLeft = QuorUI::At({-140.0f, -160.0f}, {220.0f, 70.0f});
constexpr QuorUI::RectLayout kDialogRight = QuorUI::At({140.0f, -160.0f}, {220.0f, 70.0f});
// Takes the place of kDialogPrice; the two do not collide, because one is on the question panel
// and the other on the purchased panel.
constexpr QuorUI::RectLayout kDialogCount = QuorUI::At({0.0f, -80.0f}, {200.0f, 50.0f});
constexpr int kFont = 28;
constexpr int kTitleFont = 36;
// Used by the shop's dimmer and by the confirmation's. With both active the room is darkened
// twice: 0.45 × 0.45 leaves about 20 percent of its light.
constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
constexpr engine::Color kPanelColour{0.99f, 0.93f, 0.78f, 1.0f};
constexpr engine::Color kCardColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kBuyColour{0.2f, 0.65f, 0.3f, 1.0f};
constexpr engine::Color kCancelColour{0.8f, 0.3f, 0.25f, 1.0f};
constexpr engine::Color kTextColour{0.25f, 0.2f, 0.15f, 1.0f};
constexpr engine::Color kMinusColour{0.85f, 0.15f, 0.15f, 1.0f};
constexpr engine::Color kAlertColour{0.9f, 0.2f, 0.2f, 1.0f};

// The colour is a default that a caller can replace on the returned label, as BuildPage does for
// the minus label.
engine::Text* DarkLabel(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout, int font,
                        const std::string& text = {}) {
    engine::Text* label = QuorUI::MakeCentredLabel(name, parent, layout, font, text);
    label->color(kTextColour);
    return label;
}

// The cell, page and dialog backgrounds share one sprite and differ by tint. The parent is null
// for the cell's root.
engine::Image* Card(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout,
                    engine::Color colour) {
    engine::Image* card = QuorUI::MakeImage(name, parent, layout);
    card->sprite(engine::Resources::Load<engine::Sprite>("UI/Button"));
    card->color(colour);
    return card;
}

// Builds the cell without item data: the references are wired here, and InitItem fills icon, name
// and price in each instance.
engine::GameObject* BuildCell() {
    engine::Image* card = Card("ShopItem", nullptr, kCell, kCardColour);
    auto* item = card->gameObject()->AddComponent<ShopPopUpItem>();
    item->itemImage = QuorUI::MakeImage("Icon", card->transform(), kCellIcon);
    // Lets pointer events pass through the icon to the card beneath.
    item->itemImage->raycastTarget(false);
    item->itemName = DarkLabel("Name", card->transform(), kCellName, kFont);
    engine::Button* buy = ShopLayout::LabelButton("Buy", card->transform(), kCellBuy, "0", kBuyColour);
    item->buyButton = buy;
    // Depends on LabelButton giving its label a child object named "Text": the result of Find is
    // used at once, so renaming that child breaks the building of the cell.
    item->price = buy->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>();
    engine::Image* alert = QuorUI::MakeImage("Alert", card->transform(), kCellAlert);
    alert->color(kAlertColour);
    alert->raycastTarget(false);
    // Starts hidden; ShopPopUpService::SetAlertItem shows the badge and Close hides it.
    alert->gameObject()->SetActive(false);
    item->iconAlert = alert->gameObject();
    return card->gameObject();
}

// The dimmer, the question "buy …?" with Confirm and Cancel, and the "you have xN" panel with
// the way to the inventory and Close.
ItemConfirmScript* BuildConfirm(const std::string& name, engine::Transform* root) {
    // The holder carries the script and is left active; the dimmer and the two panels inside it
    // are switched off instead, so it can cover the whole shop without showing anything.
    engine::RectTransform* holder = QuorUI::MakeRect(name, root, QuorUI::Fill());
    // Made before the panels: later siblings are drawn on top, so the dimmer darkens the page but
    // not the dialogs.
    engine::Image* dimmer = QuorUI::MakeImage("Alpha", holder, QuorUI::Fill());
    dimmer->color(kDim);
    dimmer->gameObject()->SetActive(false);
    engine::Image* ask = Card("Confirm", holder, kDialog, kPanelColour);
    engine::Image* bought = Card("Purchased", holder, kDialog, kPanelColour);
    auto* confirm = holder->gameObject()->AddComponent<ItemConfirmScript>();
    confirm->alpha = dimmer->gameObject();
    confirm->confirmPurchasePanel = ask->gameObject();
    confirm->itemPurchasePanel = bought->gameObject();
    confirm->itemConfirmImage = QuorUI::MakeImage("Icon", ask->transform(), kDialogIcon);
    confirm->itemConfirmText = DarkLabel("Text", ask->transform(), kDialogText, kFont);
    confirm->itemConfirmPriceText = DarkLabel("Price", ask->transform(), kDialogPrice, kFont);
    confirm->confirmButton = ShopLayout::LabelButton("ConfirmButton", ask->transform(), kDialogLeft, "OK", kBuyColour);
    confirm->cancelButton =
        ShopLayout::LabelButton("CancelButton", ask->transform(), kDialogRight, "Cancel", kCancelColour);
    confirm->itemPurchaseImage = QuorUI::MakeImage("Icon", bought->transform(), kDialogIcon);
    confirm->itemPurchaseText = DarkLabel("Text", bought->transform(), kDialogText, kFont);
    confirm->itemCountText = DarkLabel("Count", bought->transform(), kDialogCount, kFont);
    confirm->checkInventory =
        ShopLayout::LabelButton("CheckInventory", bought->transform(), kDialogLeft, "Inventory", kBuyColour);
    confirm->closeShowItemPanel =
        ShopLayout::LabelButton("ClosePurchased", bought->transform(), kDialogRight, "Close", kCancelColour);
    ask->gameObject()->SetActive(false);
    bought->gameObject()->SetActive(false);
    return confirm;
}

// Builds one page and stores its parts under the page's index, by which the service picks them for
// its category. The confirmation is not among them: BuildShop adds it after both pages.
void BuildPage(ShopPopUpService& shop, ShopCategory category, const std::string& name, const std::string& title,
               engine::Transform* root) {
    const std::size_t page = Page(category);
    engine::Image* panel = Card(name, root, kPanel, kPanelColour);
    DarkLabel("Title", panel->transform(), kTitle, kTitleFont, title);
    engine::Image* coin = QuorUI::MakeImage("CoinIcon", panel->transform(), kCoinIcon);
    coin->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/coin"));
    // The "0" matters: ShownBalance parses this label, so the balance counts as 0 until LoadCoins
    // writes one.
    shop.coinText[page] = DarkLabel("Coins", panel->transform(), kCoinText, kTitleFont, "0");
    engine::Text* minus = DarkLabel("MinusCoins", panel->transform(), kMinus, kTitleFont);
    minus->color(kMinusColour);
    // Kept hidden as a model, from which CountDown takes place, size, font size and colour for its
    // temporary label.
    minus->gameObject()->SetActive(false);
    shop.minusCoins[page] = minus;
    engine::ScrollRect* row = ShopLayout::MakeRow("Scroll", panel->transform(), kRow, kCellSpacing);
    shop.scrollRectPanel[page] = row;
    // The service parents the cells to this object, so it has to be the row's content and not the
    // row itself; the content is what scrolls.
    shop.categoryPanel[page] = row->content()->gameObject();
    shop.objItem[page] = engine::ObjectTemplate::FindOrRegister(kCellTemplate, &BuildCell);
    shop.shopPanel[page] = panel->gameObject();
    // A shop contains both pages; the service shows the one of its category once the cells are
    // made.
    panel->gameObject()->SetActive(false);
}

std::shared_ptr<SFXData> Sounds() {
    auto sounds = std::make_shared<SFXData>();
    // The keys have to match the names of ShopSoundType, by which PlaySFX looks them up; a renamed
    // key would silence that sound.
    sounds->data = {{"buy", engine::Resources::Load<engine::AudioClip>("Sounds/SFX/coin")},
                    {"cancel", engine::Resources::Load<engine::AudioClip>("Sounds/SFX/cancel")},
                    {"select", engine::Resources::Load<engine::AudioClip>("Sounds/SFX/select")},
                    {"shop_select", engine::Resources::Load<engine::AudioClip>("Sounds/SFX/slide")}};
    return sounds;
}

// The order of creation is the order of drawing: room dimmer, pages, close button and, last, the
// confirmations, which thus lie over the close button too.
engine::GameObject* BuildShop() {
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("ShopPanelPopUp", kCanvasOrder);
    engine::Transform* root = canvas->transform();
    QuorUI::MakeImage("Dimmer", root, QuorUI::Fill())->color(kDim);
    auto* shop = canvas->gameObject()->AddComponent<ShopPopUpService>();
    shop->shopPopUpCanvas = canvas;
    shop->shopSFX = Sounds();
    BuildPage(*shop, ShopCategory::Toy, "ToyPanel", "Toys", root);
    BuildPage(*shop, ShopCategory::Food, "FoodPanel", "Food", root);
    shop->scrollRect = shop->scrollRectPanel[Page(ShopCategory::Toy)];
    shop->closePanel = ShopLayout::LabelButton("Close", root, kClose, "X", kCancelColour);
    // Each confirmation goes under the index of its page, because PurchaseItem and Buy pick it by
    // the shop's category.
    shop->itemConfirmScripts[Page(ShopCategory::Toy)] = BuildConfirm("ToyConfirm", root);
    shop->itemConfirmScripts[Page(ShopCategory::Food)] = BuildConfirm("FoodConfirm", root);
    return canvas->gameObject();
}

} // namespace

engine::ObjectTemplate ShopPopUpService::Template() {
    return engine::ObjectTemplate::FindOrRegister(kTemplate, &BuildShop);
}

} // namespace PlayRoom
