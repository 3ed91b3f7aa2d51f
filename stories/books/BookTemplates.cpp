/*
 * Builds the library's objects in code: each Make function creates a root under the given parent,
 * adds its pictures, texts and buttons, and stores them in the Ref fields of the component it
 * returns. The results carry no book data yet; CoverBook::SetUp and CategoryBookItem::SetUp, for
 * example, fill them in afterwards. Badges, scroll hints and small picture buttons start inactive.
 * PlaceShelf and PlaceCover turn a row or place index into a position from the constants below, so
 * spacing and object sizes have to change together.
 */
#include "stories/books/BookTemplates.h"
#include "stories/books/BookShelf.h"
#include "stories/books/CategoryBookPanel.h"
#include "stories/books/CategoryShelfPanel.h"
#include "stories/books/CoverBook.h"
#include "stories/books/SearchingPanel.h"

#include "foundation/ui/UiBuild.h"

#include <initializer_list>
#include <utility>
#include <memory>

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace ESL::BookTemplates {

namespace {

constexpr engine::Vector2 kCoverSize{120, 160};
// Covers are 120 wide, so a step of 150 leaves 30 between neighbours.
constexpr float kCoverStep = 150;
constexpr QuorUI::RectLayout kCoverFrame = QuorUI::Fill();
constexpr QuorUI::RectLayout kCoverPicture = QuorUI::At({0, 12}, {108, 124});
// Stretched across the cover's width along its bottom edge, so only the height of 34 is fixed.
constexpr QuorUI::RectLayout kNameBand{.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .size = {0, 34}};
constexpr QuorUI::RectLayout kTagBadge = QuorUI::At({-24, 70}, {84, 28});
constexpr QuorUI::RectLayout kDescriptionButton = QuorUI::At({44, 64}, {28, 28});
constexpr QuorUI::RectLayout kReloadButton = QuorUI::At({-44, -46}, {28, 28});
constexpr QuorUI::RectLayout kLoading = QuorUI::At({0, 12}, {40, 40});

// Shelves stand in a column from the top of the shelf page, covers in a row from the left.
constexpr engine::Vector2 kShelfSize{1200, 200};
constexpr float kShelfTop = 70;
// Shelves are 200 high, so a step of 205 leaves 5 between them.
constexpr float kShelfStep = 205;
constexpr QuorUI::RectLayout kShelfLabel{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 32}};
// Leaves the top 32 of the shelf to kShelfLabel: size -32 cuts the height from 200 to 168, and
// position -16 moves the row down by half of that cut. Category shelves have no label but use the
// same row.
constexpr QuorUI::RectLayout kShelfRow{
    .anchorMin = {0, 0}, .anchorMax = {1, 1}, .pivot = {0, 0.5f}, .position = {0, -16}, .size = {0, -32}};
constexpr QuorUI::RectLayout kScrollHint = QuorUI::At({570, -16}, {48, 48});
// Horizontal position of place 0, measured from the row's left edge before scaling.
constexpr float kFirstCoverX = 80;
// A category item of the picker: a round picture toggle with a ring while on.
constexpr engine::Vector2 kCategoryItemSize{96, 96};
constexpr float kCategoryItemTop = 250;
// Items are 96 high, so this step leaves 4 between them.
constexpr float kCategoryItemStep = 100;
constexpr QuorUI::RectLayout kCategoryPicture = QuorUI::At({0, 0}, {80, 80});
// A search result: the cover picture in its frame, its play and description buttons below it.
constexpr QuorUI::RectLayout kResultPicture = QuorUI::At({0, 6}, {108, 136});
constexpr QuorUI::RectLayout kResultPlay = QuorUI::At({-28, -112}, {48, 48});
constexpr QuorUI::RectLayout kResultDescription = QuorUI::At({28, -112}, {48, 48});

// The button starts inactive, so it neither shows nor takes taps until its owner activates it;
// CoverBook::SetUp does that for a cover's description button.
engine::Button* PictureButton(const char* name, engine::Transform* parent, const QuorUI::RectLayout& layout,
                              std::shared_ptr<engine::Sprite> picture) {
    engine::Button* button = QuorUI::MakeButton(name, parent, layout);
    button->image()->sprite(std::move(picture));
    button->gameObject()->SetActive(false);
    return button;
}

} // namespace

std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    return engine::Resources::Load<engine::Sprite>("Scenes/Books/" + name);
}

// Three behaviours come out of one builder. With a bool such as "IsShow", the active state loops
// until the parameter clears. With a trigger, it plays once for `seconds` and returns by itself.
// With an empty parameter, no condition can start it, so it runs only when played by name and then
// returns as after a trigger, even if isBool is true.
std::shared_ptr<const engine::AnimatorController> TwoStates(const std::string& name, const std::string& parameter,
                                                            bool isBool, const std::string& rest,
                                                            const std::string& active, float seconds) {
    using engine::AnimatorConditionMode;
    auto made = std::make_shared<engine::AnimatorController>();
    made->name = name;
    // An empty parameter rules out looping even for a bool, because no condition could then end
    // the active state.
    const bool looping = isBool && !parameter.empty();
    // Clips carry the names of their states, and the state entries below refer to them by those
    // names.
    made->animationClips = {{rest, 1.0f, true, {}}, {active, seconds, looping, {}}};
    if (!parameter.empty()) {
        made->parameters = {{.name = parameter,
                             .type = isBool ? engine::AnimatorControllerParameterType::Bool
                                            : engine::AnimatorControllerParameterType::Trigger}};
    }
    const auto enter = engine::TransitionWhen(active, AnimatorConditionMode::If, parameter);
    const auto leave =
        looping ? engine::TransitionWhen(rest, AnimatorConditionMode::IfNot, parameter) : engine::TransitionAtEnd(rest);
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    // Without a parameter the rest state gets no transition, and `enter` goes unused. The empty
    // vector's type is spelled out because both branches of the conditional must have the same
    // type.
    layer.states = {
        {rest, rest, 1.0f, parameter.empty() ? std::vector<engine::AnimatorStateTransition>{} : std::vector{enter}},
        {active, active, 1.0f, {leave}}};
    made->layers.push_back(std::move(layer));
    return made;
}

// The button's own object also carries the CoverBook. The button references must be set before
// CoverBook::Start runs, because Start adds its tap listeners there and skips a null button. bc is
// not set here; while it is null, taps on the cover and on its description button do nothing.
CoverBook* MakeCover(engine::Transform* parent) {
    engine::Button* root = QuorUI::MakeButton("CoverBook", parent, kCoverSize);
    auto* cover = root->gameObject()->AddComponent<CoverBook>();
    cover->coverButton = engine::Ref<engine::Button>(root);
    cover->coverColor = engine::Ref<engine::Image>(QuorUI::MakeImage("CoverColor", root->transform(), kCoverFrame));
    cover->coverImage = engine::Ref<engine::Image>(QuorUI::MakeImage("CoverImage", root->transform(), kCoverPicture));
    cover->nameBand = engine::Ref<engine::Image>(QuorUI::MakeImage("NameBand", root->transform(), kNameBand));
    cover->BookName =
        engine::Ref<engine::Text>(QuorUI::MakeText("BookName", cover->nameBand->transform(), QuorUI::Fill()));
    // The cover's pictures let a tap through to the cover's own button.
    for (engine::Graphic* shown : std::initializer_list<engine::Graphic*>{
             cover->coverColor.get(), cover->coverImage.get(), cover->nameBand.get(), cover->BookName.get()})
        shown->raycastTarget(false);
    // The badge lies over part of the cover, so it and its text also let taps through.
    engine::Image* tag = QuorUI::MakeImage("TagImg", root->transform(), kTagBadge);
    tag->sprite(Picture("Badge"));
    cover->tagImg = engine::Ref<engine::Image>(tag);
    cover->tagText = engine::Ref<engine::Text>(QuorUI::MakeText("TagText", tag->transform(), QuorUI::Fill()));
    tag->raycastTarget(false);
    cover->tagText->raycastTarget(false);
    tag->gameObject()->SetActive(false);
    cover->descriptionButton = engine::Ref<engine::Button>(
        PictureButton("Description", root->transform(), kDescriptionButton, Picture("Description")));
    cover->reloadImageButton =
        engine::Ref<engine::Button>(PictureButton("Reload", root->transform(), kReloadButton, Picture("Reload")));
    // Left active, unlike the badge and the small buttons, so a new cover looks as if it is
    // loading until CoverBook::ShowPicture turns this off.
    engine::Image* loading = QuorUI::MakeImage("AnimationLoad", root->transform(), kLoading);
    loading->sprite(Picture("Loading"));
    loading->raycastTarget(false);
    cover->animationLoad = engine::Ref<engine::GameObject>(loading->gameObject());
    return cover;
}

BookShelf* MakeShelf(const std::string& name, engine::Transform* parent) {
    auto* shelf = QuorUI::MakeWith<BookShelf>(name, parent, kShelfSize);
    shelf->label = engine::Ref<engine::Text>(QuorUI::MakeText("Label", shelf->transform(), kShelfLabel));
    shelf->content = engine::Ref<engine::Transform>(QuorUI::MakeRect("Content", shelf->transform(), kShelfRow));
    shelf->gameObject()->AddComponent<engine::Image>()->sprite(Picture("Shelf"));
    engine::Image* hint = QuorUI::MakeImage("ScrollHint", shelf->transform(), kScrollHint);
    hint->sprite(Picture("ScrollHint"));
    hint->raycastTarget(false);
    // Stays hidden until BookShelf::AddCover counts past kCoversInView.
    hint->gameObject()->SetActive(false);
    shelf->scrollHint = engine::Ref<engine::GameObject>(hint->gameObject());
    return shelf;
}

CategoryShelf* MakeCategoryShelf(engine::Transform* parent) {
    auto* shelf = QuorUI::MakeWith<CategoryShelf>("CategoryShelf", parent, kShelfSize);
    shelf->gameObject()->AddComponent<engine::Image>()->sprite(Picture("Shelf"));
    // CategoryShelfPanel takes this row's child count as the number of places in use, so any other
    // child added here would shift the covers and shorten the filling of the last shelf.
    shelf->ShelfContent =
        engine::Ref<engine::Transform>(QuorUI::MakeRect("ShelfContent", shelf->transform(), kShelfRow));
    return shelf;
}

CategoryBookItem* MakeCategoryItem(engine::Transform* parent, engine::ToggleGroup* group) {
    // Read before the item is created, since the item becomes a child of the parent too. The first
    // item stands at 250, the second at 150 and the third at 50; without a parent the row is 0.
    const float row = parent ? static_cast<float>(parent->childCount()) : 0.0f;
    auto* item = QuorUI::MakeWith<CategoryBookItem>(
        "CategoryBookItem", parent, QuorUI::At({0, kCategoryItemTop - kCategoryItemStep * row}, kCategoryItemSize));
    engine::Image* ring = item->gameObject()->AddComponent<engine::Image>();
    ring->sprite(Picture("CategoryRing"));
    auto* toggle = item->gameObject()->AddComponent<engine::Toggle>();
    toggle->targetGraphic(ring);
    // Switched off before it joins the group and before CategoryBookItem::OnClick adds a listener,
    // so building an item opens no category.
    toggle->isOn(false);
    if (group) toggle->group(group);
    item->toggle = engine::Ref<engine::Toggle>(toggle);
    engine::Image* picture = QuorUI::MakeImage("Img", item->transform(), kCategoryPicture);
    picture->sprite(Picture("Category"));
    // Lets taps through to the ring, which sits on the toggle's own object.
    picture->raycastTarget(false);
    item->img = engine::Ref<engine::Image>(picture);
    return item;
}

SearchingBook* MakeSearchingBook(engine::Transform* parent) {
    auto* result = QuorUI::MakeWith<SearchingBook>("SearchingBook", parent, kCoverSize);
    // One image serves as the result's frame and as the target graphic of its button, so the
    // picture on top of it must not catch taps.
    engine::Image* frame = result->gameObject()->AddComponent<engine::Image>();
    result->searchingCoverBook = engine::Ref<engine::Image>(frame);
    auto* coverButton = result->gameObject()->AddComponent<engine::Button>();
    coverButton->targetGraphic(frame);
    result->bookCoverButton = engine::Ref<engine::Button>(coverButton);
    engine::Image* picture = QuorUI::MakeImage("SearchingCoverImage", result->transform(), kResultPicture);
    picture->raycastTarget(false);
    result->searchingCoverImage = engine::Ref<engine::Image>(picture);
    result->playButton =
        engine::Ref<engine::Button>(PictureButton("PlayButton", result->transform(), kResultPlay, Picture("Play")));
    result->descriptionButton = engine::Ref<engine::Button>(
        PictureButton("DescriptionButton", result->transform(), kResultDescription, Picture("Description")));
    return result;
}

// Row 0 lies at y 70, row 1 at -135 and row 2 at -340. A transform that is not a RectTransform
// stays where it is.
void PlaceShelf(engine::Transform& shelf, int row) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&shelf))
        rect->anchoredPosition({0, kShelfTop - kShelfStep * static_cast<float>(row)});
}

// The scale applies to the offset as well as to the cover, so gaps shrink with the covers: place 2
// lies at 80 + 150 * 2 = 380 at full scale and at 190 at scale 0.5.
void PlaceCover(engine::Transform& cover, int place, float scale) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&cover);
    if (!rect) return;
    // The anchors go to the middle of the row's left edge, because anchoredPosition is measured
    // from them.
    rect->anchorMin({0, 0.5f});
    rect->anchorMax({0, 0.5f});
    rect->anchoredPosition({(kFirstCoverX + kCoverStep * static_cast<float>(place)) * scale, 0});
    rect->localScale({scale, scale, 1.0f});
}

} // namespace ESL::BookTemplates
