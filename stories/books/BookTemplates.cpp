#include "stories/books/BookTemplates.h"
#include "stories/books/BookShelf.h"
#include "stories/books/CoverBook.h"

#include "foundation/ui/UiBuild.h"

#include <initializer_list>
#include <utility>
#include <memory>

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ESL::BookTemplates {

namespace {

constexpr engine::Vector2 kCoverSize{120, 160};
constexpr float kCoverStep = 150;
constexpr QuorUI::RectLayout kCoverFrame = QuorUI::Fill();
constexpr QuorUI::RectLayout kCoverPicture = QuorUI::At({0, 12}, {108, 124});
constexpr QuorUI::RectLayout kNameBand{.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .size = {0, 34}};
constexpr QuorUI::RectLayout kTagBadge = QuorUI::At({-24, 70}, {84, 28});
constexpr QuorUI::RectLayout kDescriptionButton = QuorUI::At({44, 64}, {28, 28});
constexpr QuorUI::RectLayout kReloadButton = QuorUI::At({-44, -46}, {28, 28});
constexpr QuorUI::RectLayout kLoading = QuorUI::At({0, 12}, {40, 40});

// Shelves stand in a column from the top of the shelf page, covers in a row from the left.
constexpr engine::Vector2 kShelfSize{1200, 200};
constexpr float kShelfTop = 70;
constexpr float kShelfStep = 205;
constexpr QuorUI::RectLayout kShelfLabel{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 32}};
constexpr QuorUI::RectLayout kShelfRow{
    .anchorMin = {0, 0}, .anchorMax = {1, 1}, .pivot = {0, 0.5f}, .position = {0, -16}, .size = {0, -32}};
constexpr QuorUI::RectLayout kScrollHint = QuorUI::At({570, -16}, {48, 48});
constexpr float kFirstCoverX = 80;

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
    hint->gameObject()->SetActive(false);
    shelf->scrollHint = engine::Ref<engine::GameObject>(hint->gameObject());
    return shelf;
}

void PlaceShelf(BookShelf& shelf, int row) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(shelf.transform()))
        rect->anchoredPosition({0, kShelfTop - kShelfStep * static_cast<float>(row)});
}

void PlaceCover(CoverBook& cover, int place, float scale) {
    auto* rect = dynamic_cast<engine::RectTransform*>(cover.transform());
    if (!rect) return;
    rect->anchorMin({0, 0.5f});
    rect->anchorMax({0, 0.5f});
    rect->anchoredPosition({(kFirstCoverX + kCoverStep * static_cast<float>(place)) * scale, 0});
    rect->localScale({scale, scale, 1.0f});
}

} // namespace ESL::BookTemplates
