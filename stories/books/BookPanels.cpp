/*
 * Builds the library's side panels as trees of UI objects, entirely in code. Each Build function
 * creates its objects under the given parent, adds the panel's component, fills in that
 * component's references and finally stores the component in the controller, through which the
 * rest of the library reaches it. Panels that open later are left switched off. The layouts at the
 * top are offsets from the parent's centre, with y pointing up, unless they name anchors of their
 * own, and the small helpers below them apply the shared look.
 */
#include "stories/books/BookPanels.h"
#include "stories/books/BookController.h"
#include "stories/books/BookConvertStarPanel.h"
#include "stories/books/BookDisplayStar.h"
#include "stories/books/BookTemplates.h"
#include "stories/books/CategoryBookPanel.h"
#include "stories/books/CategoryShelfPanel.h"
#include "stories/books/ResultAndDescriptionPanel.h"
#include "stories/books/SearchingPanel.h"

#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace BookPanels {

namespace {

using namespace ESL;
using BookTemplates::Picture;

// The picker: its handle in the top right corner, its items in a column below it.
constexpr QuorUI::RectLayout kPickerHandle = QuorUI::At({580.0f, 325.0f}, {64.0f, 64.0f});
// The column is 600 high around y = -20, so it runs from -320 to 280. The handle above it ends at
// 325 - 32 = 293, which leaves a gap of 13 units.
constexpr QuorUI::RectLayout kPickerItems = QuorUI::At({580.0f, -20.0f}, {110.0f, 600.0f});
constexpr float kPickerSlide = 0.25f;
// The category page covers the shelves, its header at the top.
constexpr QuorUI::RectLayout kCategoryPage = QuorUI::At({-40.0f, -20.0f}, {1160.0f, 640.0f});
// Anchored to both ends of the page's top edge: a width of 0 means no more than the page's own
// width, and the pivot at the top lets the 48 units hang down into the page.
constexpr QuorUI::RectLayout kHeader{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 48}};
// The page is 640 high, so the header covers 320 down to 272. The shelves start at -30 + 280 =
// 250, clear of it. A taller header needs a lower or smaller area here.
constexpr QuorUI::RectLayout kPageShelves = QuorUI::At({0.0f, -30.0f}, {1100.0f, 560.0f});
// The search panel: the input at the top, the results in a row below it.
constexpr QuorUI::RectLayout kSearchInput = QuorUI::At({0.0f, 250.0f}, {640.0f, 64.0f});
// The row's top is at 20 + 130 = 150 and the input's bottom at 250 - 32 = 218, so they stay 68
// units apart.
constexpr QuorUI::RectLayout kSearchRow = QuorUI::At({0.0f, 20.0f}, {1100.0f, 260.0f});
// The star display in the reader's top right corner.
constexpr QuorUI::RectLayout kStars = QuorUI::At({560.0f, 320.0f}, {140.0f, 64.0f});
// Icon and count share the 140 units of the frame: the icon takes -66 to -10 and the count -6 to
// 66, which leaves 4 units between them and 4 at each end.
constexpr QuorUI::RectLayout kStarIcon = QuorUI::At({-38.0f, 0.0f}, {56.0f, 56.0f});
constexpr QuorUI::RectLayout kStarCount = QuorUI::At({30.0f, 0.0f}, {72.0f, 56.0f});
constexpr float kStarPop = 0.3f;
// The description and result panel: the cover on the left, title and text on the right, buttons below.
constexpr QuorUI::RectLayout kDialog = QuorUI::At({0.0f, 0.0f}, {760.0f, 460.0f});
constexpr QuorUI::RectLayout kDialogFrame = QuorUI::At({-200.0f, 30.0f}, {240.0f, 320.0f});
// Placed inside kDialogFrame and 24 units smaller both ways, so 12 units of the frame stay visible
// on every side of the cover.
constexpr QuorUI::RectLayout kDialogCover = QuorUI::At({0.0f, 0.0f}, {216.0f, 296.0f});
// The text column runs from 130 - 210 = -80 to 340. Its left edge is just where the frame ends, at
// -200 + 120 = -80, so widening either one makes them overlap.
constexpr QuorUI::RectLayout kDialogTitle = QuorUI::At({130.0f, 150.0f}, {420.0f, 60.0f});
constexpr QuorUI::RectLayout kDialogTitleText = QuorUI::Fill();
constexpr QuorUI::RectLayout kDialogText = QuorUI::At({130.0f, 20.0f}, {420.0f, 180.0f});
// Sits 2 units inside the card's top right corner: 350 + 28 = 378 of 380 across and 200 + 28 = 228
// of 230 up.
constexpr QuorUI::RectLayout kDialogClose = QuorUI::At({350.0f, 200.0f}, {56.0f, 56.0f});
// The three buttons are 80 wide and 140 apart, so 60 units stay free between neighbours. Their
// tops, at -140, lie just under the frame's bottom at -130.
constexpr QuorUI::RectLayout kDialogMenu = QuorUI::At({-140.0f, -180.0f}, {80.0f, 80.0f});
constexpr QuorUI::RectLayout kDialogReplay = QuorUI::At({0.0f, -180.0f}, {80.0f, 80.0f});
constexpr QuorUI::RectLayout kDialogPlay = QuorUI::At({140.0f, -180.0f}, {80.0f, 80.0f});
// The conversion: stars left, gems right, the confirm button below.
constexpr QuorUI::RectLayout kConvert = QuorUI::At({0.0f, 0.0f}, {560.0f, 360.0f});
constexpr QuorUI::RectLayout kConvertStar = QuorUI::At({-130.0f, 50.0f}, {110.0f, 110.0f});
constexpr QuorUI::RectLayout kConvertGem = QuorUI::At({130.0f, 50.0f}, {110.0f, 110.0f});
constexpr QuorUI::RectLayout kConvertArrow = QuorUI::At({0.0f, 50.0f}, {64.0f, 64.0f});
// Only the y and the size are used as they stand; BuildResults replaces the x with that of the
// star or the gem, so that each count stands under its icon.
constexpr QuorUI::RectLayout kConvertCount = QuorUI::At({0.0f, -80.0f}, {110.0f, 50.0f});
// Reaches from -48 to 48 across. The counts beside it end 75 units from the middle, so they do not
// touch it although their heights overlap.
constexpr QuorUI::RectLayout kConvertConfirm = QuorUI::At({0.0f, -130.0f}, {96.0f, 96.0f});
constexpr float kConvertPlay = 4.0f;
// The star splash: a star that shows over the jewel panel while the display pops.
constexpr engine::Vector2 kSplashSize{96.0f, 96.0f};

constexpr engine::Color kCover{0.0f, 0.0f, 0.0f, 0.55f};
constexpr int kTextSize = 30;

engine::Button* PictureButton(const char* name, engine::Transform* parent, const QuorUI::RectLayout& layout,
                              const char* picture) {
    engine::Button* button = QuorUI::MakeButton(name, parent, layout);
    button->image()->sprite(Picture(picture));
    return button;
}

engine::Image* Icon(const char* name, engine::Transform* parent, const QuorUI::RectLayout& layout,
                    const char* picture) {
    engine::Image* icon = QuorUI::MakeImage(name, parent, layout);
    icon->sprite(Picture(picture));
    // Icons are decoration: without this they would catch the touches meant for what lies beneath
    // them.
    icon->raycastTarget(false);
    return icon;
}

engine::Text* Label(const char* name, engine::Transform* parent, const QuorUI::RectLayout& layout) {
    engine::Text* text = QuorUI::MakeText(name, parent, layout);
    text->fontSize(kTextSize);
    text->raycastTarget(false);
    return text;
}

// A panel over the whole screen that takes every touch behind it, with its card in the middle.
engine::RectTransform* Dialog(const char* name, engine::Transform* root, const QuorUI::RectLayout& card) {
    engine::Image* cover = QuorUI::MakeImage(name, root, QuorUI::Fill());
    cover->color(kCover);
    engine::Image* panel = QuorUI::MakeImage("Panel", cover->transform(), card);
    panel->sprite(Picture("Card"));
    // Switched off before the caller adds the panel's component, so that component is not enabled
    // until the panel is first shown, when its references are in place.
    cover->gameObject()->SetActive(false);
    // The card is returned because the contents go on it. The cover, which has to be switched on
    // and off to show the dialog, is the card's parent.
    return panel->rectTransform();
}

engine::Animator* AnimatorOf(engine::GameObject* object, std::shared_ptr<const engine::AnimatorController> made) {
    auto* animator = object->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController(std::move(made));
    return animator;
}

} // namespace

void BuildCategories(engine::Transform* shelfPage, BookController& controller) {
    // The category page comes first because the picker made below needs a reference to it.
    engine::Image* page = QuorUI::MakeImage("CategoryShelfPanel", shelfPage, kCategoryPage);
    page->sprite(Picture("Background"));
    auto* shelves = page->gameObject()->AddComponent<CategoryShelfPanel>();
    shelves->headerText = engine::Ref<engine::Text>(Label("HeaderText", page->transform(), kHeader));
    shelves->shelfColumn =
        engine::Ref<engine::Transform>(QuorUI::MakeRect("ShelfColumn", page->transform(), kPageShelves));
    shelves->bc = engine::Ref<BookController>(&controller);
    page->gameObject()->SetActive(false);

    engine::RectTransform* pickerRect = QuorUI::MakeRect("CategoryBookPanel", shelfPage, QuorUI::Fill());
    auto* picker = pickerRect->gameObject()->AddComponent<CategoryBookPanel>();
    picker->shelfPanel = engine::Ref<CategoryShelfPanel>(shelves);
    // The parameter name comes from CategoryBookPanel's own constant, so the panel and its
    // animator cannot drift apart when it is renamed.
    picker->m_anim = engine::Ref<engine::Animator>(
        AnimatorOf(pickerRect->gameObject(), BookTemplates::TwoStates("CategoryPicker", CategoryBookPanel::kIsShow,
                                                                      true, "Hide", "Show", kPickerSlide)));
    engine::Image* handle = QuorUI::MakeImage("HintBtn", pickerRect, kPickerHandle);
    handle->sprite(Picture("Categories"));
    auto* handleToggle = handle->gameObject()->AddComponent<engine::Toggle>();
    handleToggle->targetGraphic(handle);
    // The handle starts off to match the item list, which is switched off at the end; change one
    // only together with the other.
    handleToggle->isOn(false);
    picker->hintBtn = engine::Ref<engine::Toggle>(handleToggle);
    engine::Image* items = QuorUI::MakeImage("Items", pickerRect, kPickerItems);
    items->sprite(Picture("Card"));
    auto* group = items->gameObject()->AddComponent<engine::ToggleGroup>();
    // Lets the group stand with no item chosen; otherwise a toggle group keeps one of its toggles
    // on.
    group->allowSwitchOff(true);
    picker->itemGroup = engine::Ref<engine::ToggleGroup>(group);
    picker->itemList = engine::Ref<engine::GameObject>(items->gameObject());
    // The first item shows every shelf again.
    CategoryBookItem* showAll = BookTemplates::MakeCategoryItem(items->transform(), group);
    showAll->gameObject()->name("ShowAll");
    showAll->img->sprite(Picture("ShowAll"));
    picker->showAll = showAll->toggle;
    items->gameObject()->SetActive(false);
    controller.categoryBookPanel = engine::Ref<CategoryBookPanel>(picker);
}

void BuildSearch(engine::Transform* root, BookController& controller) {
    engine::Image* panelImage = QuorUI::MakeImage("SearchingPanel", root, QuorUI::Fill());
    panelImage->sprite(Picture("Background"));
    auto* panel = panelImage->gameObject()->AddComponent<SearchingPanel>();
    engine::Image* frame = QuorUI::MakeImage("SearchingInput", panelImage->transform(), kSearchInput);
    frame->sprite(Picture("Card"));
    auto* input = frame->gameObject()->AddComponent<engine::InputField>();
    // The input is 640 by 64, so the text area is 616 by 52, a margin of 12 units at the sides and
    // 6 above and below. The typed text and the hint use the same size, so the hint stands where
    // the typing will appear.
    const engine::Vector2 inner{kSearchInput.size.x - 24.0f, kSearchInput.size.y - 12.0f};
    engine::Text* typed = QuorUI::MakeWith<engine::Text>("Text", frame->transform(), inner);
    typed->fontSize(kTextSize);
    input->textComponent(typed);
    engine::Text* hint = QuorUI::MakeWith<engine::Text>("Placeholder", frame->transform(), inner);
    hint->fontSize(kTextSize);
    hint->color(engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    hint->text("Search");
    input->placeholder(hint);
    panel->searchingInput = engine::Ref<engine::InputField>(input);
    panel->horizontalContent =
        engine::Ref<engine::Transform>(QuorUI::MakeRect("HorizontalContent", panelImage->transform(), kSearchRow));
    panel->bc = engine::Ref<BookController>(&controller);
    panelImage->gameObject()->SetActive(false);
    controller.searchingPanel = engine::Ref<SearchingPanel>(panel);
}

void BuildStars(engine::Transform* reader, BookController& controller) {
    engine::Image* frame = QuorUI::MakeImage("BookDisplayStar", reader, kStars);
    frame->sprite(Picture("Card"));
    frame->raycastTarget(false);
    // The display is built switched off so that it starts listening once its fields are set.
    frame->gameObject()->SetActive(false);
    auto* display = frame->gameObject()->AddComponent<BookDisplayStar>();
    // The star icon itself serves as the jewel panel: BookDisplayStar::Splash puts its splash
    // under this transform, so the splash moves with the icon.
    display->jewelPanel =
        engine::Ref<engine::Transform>(Icon("Star", frame->transform(), kStarIcon, "Star")->transform());
    display->mountText = engine::Ref<engine::Text>(Label("MountText", frame->transform(), kStarCount));
    // No parameter name is given, since BookDisplayStar starts the state directly by name. The
    // state must therefore carry the same kActive that the display passes to Play.
    display->anim = engine::Ref<engine::Animator>(
        AnimatorOf(frame->gameObject(),
                   BookTemplates::TwoStates("BookDisplayStar", {}, false, "Idle", BookDisplayStar::kActive, kStarPop)));
    // A sound that cannot be loaded leaves this empty, and the display then stays silent but still
    // counts.
    display->collectStar = engine::Resources::Load<engine::AudioClip>("Sounds/SFX/result_star");
    display->bc = engine::Ref<BookController>(&controller);
    controller.bookDisplayStar = engine::Ref<BookDisplayStar>(display);
    // Registered under the constant that BookDisplayStar::Splash looks up; when no template is
    // found there, the splash is left out. The star is made without a parent because it is only
    // the pattern, and each copy gets its parent when it is made.
    engine::ObjectTemplate::FindOrRegister(BookDisplayStar::kSplash, [] {
        engine::Image* star = QuorUI::MakeWith<engine::Image>("ParticleStarSplash", nullptr, kSplashSize);
        star->sprite(Picture("Splash"));
        star->raycastTarget(false);
        return star->gameObject();
    });
    // From here on OnEnable can run. It needs bc to subscribe and mountText to show the first
    // count, so set any new field above this line.
    frame->gameObject()->SetActive(true);
}

void BuildResults(engine::Transform* root, BookController& controller) {
    engine::RectTransform* card = Dialog("ResultAndDescriptionPanel", root, kDialog);
    // The component goes on the cover, not on the card, so that switching its own object on or off
    // takes the dimmed background along with the card.
    auto* result = card->parent()->gameObject()->AddComponent<ResultAndDescriptionPanel>();
    engine::Image* frame = QuorUI::MakeImage("CoverColor", card, kDialogFrame);
    result->coverColorImg = engine::Ref<engine::Image>(frame);
    result->image = engine::Ref<engine::Image>(QuorUI::MakeImage("Image", frame->transform(), kDialogCover));
    engine::Image* band = QuorUI::MakeImage("ParentText", card, kDialogTitle);
    result->parentTextImg = engine::Ref<engine::Image>(band);
    result->bookNameText = engine::Ref<engine::Text>(Label("BookName", band->transform(), kDialogTitleText));
    result->descriptionText = engine::Ref<engine::Text>(Label("Description", card, kDialogText));
    result->closeBtn = engine::Ref<engine::Button>(PictureButton("CloseBtn", card, kDialogClose, "Close"));
    result->menuBtn = engine::Ref<engine::Button>(PictureButton("MenuBtn", card, kDialogMenu, "Menu"));
    result->replayBtn = engine::Ref<engine::Button>(PictureButton("ReplayBtn", card, kDialogReplay, "Replay"));
    result->playBtn = engine::Ref<engine::Button>(PictureButton("PlayBtn", card, kDialogPlay, "Play"));
    result->bc = engine::Ref<BookController>(&controller);
    controller.resultDescriptionPanel = engine::Ref<ResultAndDescriptionPanel>(result);

    // Built after the result panel on the same root, so that it lies over that panel when both are
    // open.
    engine::RectTransform* convertCard = Dialog("BookConvertStarPanel", root, kConvert);
    auto* convert = convertCard->parent()->gameObject()->AddComponent<BookConvertStarPanel>();
    Icon("Star", convertCard, kConvertStar, "Star");
    Icon("Gem", convertCard, kConvertGem, "Gem");
    Icon("Arrow", convertCard, kConvertArrow, "Next");
    engine::RectTransform* starCount = QuorUI::MakeRect("StarCount", convertCard, kConvertCount);
    // Combines the star's x with the shared y, giving (-130, -80); the gem count below gets (130,
    // -80) in the same way. Moving an icon moves its count too.
    starCount->anchoredPosition({kConvertStar.position.x, kConvertCount.position.y});
    convert->starText = engine::Ref<engine::Text>(Label("StarText", starCount, QuorUI::Fill()));
    engine::RectTransform* gemCount = QuorUI::MakeRect("GemCount", convertCard, kConvertCount);
    gemCount->anchoredPosition({kConvertGem.position.x, kConvertCount.position.y});
    convert->gemText = engine::Ref<engine::Text>(Label("GemText", gemCount, QuorUI::Fill()));
    convert->confirmBtn =
        engine::Ref<engine::Button>(PictureButton("ConfirmBtn", convertCard, kConvertConfirm, "Confirm"));
    convert->anim = engine::Ref<engine::Animator>(
        AnimatorOf(convertCard->gameObject(), BookTemplates::TwoStates("BookConvertStar", BookConvertStarPanel::kIsPlay,
                                                                       false, "Idle", "Play", kConvertPlay)));
    convert->bc = engine::Ref<BookController>(&controller);
    controller.bookConvertStarPanel = engine::Ref<BookConvertStarPanel>(convert);
}

} // namespace BookPanels
