#include "stories/books/BookTemplates.h"
#include "stories/books/BookShelf.h"
#include "stories/books/CoverBook.h"

#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ESL::BookTemplates {

namespace {

constexpr engine::Vector2 kCoverSize{220, 300};
constexpr QuorUI::RectLayout kCoverFrame = QuorUI::Fill();
constexpr QuorUI::RectLayout kCoverPicture = QuorUI::At({0, 20}, {200, 240});
constexpr QuorUI::RectLayout kNameBand{.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .size = {0, 56}};
constexpr QuorUI::RectLayout kTagBadge = QuorUI::At({-60, 130}, {110, 40});
constexpr QuorUI::RectLayout kPlayButton = QuorUI::At({0, 20}, {80, 80});
constexpr QuorUI::RectLayout kDescriptionButton = QuorUI::At({80, 130}, {44, 44});
constexpr QuorUI::RectLayout kReloadButton = QuorUI::At({-80, -100}, {44, 44});
constexpr QuorUI::RectLayout kLoading = QuorUI::At({0, 20}, {64, 64});

constexpr engine::Vector2 kShelfSize{1200, 360};
constexpr QuorUI::RectLayout kShelfLabel{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 48}};
constexpr QuorUI::RectLayout kShelfRow{
    .anchorMin = {0, 0}, .anchorMax = {1, 1}, .pivot = {0, 0.5f}, .position = {0, -24}, .size = {0, -48}};
constexpr QuorUI::RectLayout kScrollHint = QuorUI::At({560, 0}, {60, 60});

} // namespace

CoverBook* MakeCover(engine::Transform* parent) {
    engine::Button* root = QuorUI::MakeButton("CoverBook", parent, kCoverSize);
    auto* cover = root->gameObject()->AddComponent<CoverBook>();
    cover->coverButton = engine::Ref<engine::Button>(root);
    cover->coverColor = engine::Ref<engine::Image>(QuorUI::MakeImage("CoverColor", root->transform(), kCoverFrame));
    cover->coverImage = engine::Ref<engine::Image>(QuorUI::MakeImage("CoverImage", root->transform(), kCoverPicture));
    cover->nameBand = engine::Ref<engine::Image>(QuorUI::MakeImage("NameBand", root->transform(), kNameBand));
    cover->BookName =
        engine::Ref<engine::Text>(QuorUI::MakeText("BookName", cover->nameBand->transform(), QuorUI::Fill()));
    engine::Image* tag = QuorUI::MakeImage("TagImg", root->transform(), kTagBadge);
    cover->tagImg = engine::Ref<engine::Image>(tag);
    cover->tagText = engine::Ref<engine::Text>(QuorUI::MakeText("TagText", tag->transform(), QuorUI::Fill()));
    tag->gameObject()->SetActive(false);
    cover->playButton = engine::Ref<engine::Button>(QuorUI::MakeButton("PlayButton", root->transform(), kPlayButton));
    cover->descriptionButton =
        engine::Ref<engine::Button>(QuorUI::MakeButton("DescriptionButton", root->transform(), kDescriptionButton));
    cover->reloadImageButton =
        engine::Ref<engine::Button>(QuorUI::MakeButton("ReloadImageButton", root->transform(), kReloadButton));
    for (const auto& button : {cover->playButton, cover->descriptionButton, cover->reloadImageButton})
        button->gameObject()->SetActive(false);
    cover->animationLoad =
        engine::Ref<engine::GameObject>(QuorUI::MakeImage("AnimationLoad", root->transform(), kLoading)->gameObject());
    return cover;
}

BookShelf* MakeShelf(const std::string& name, engine::Transform* parent) {
    auto* shelf = QuorUI::MakeWith<BookShelf>(name, parent, kShelfSize);
    shelf->label = engine::Ref<engine::Text>(QuorUI::MakeText("Label", shelf->transform(), kShelfLabel));
    shelf->content = engine::Ref<engine::Transform>(QuorUI::MakeRect("Content", shelf->transform(), kShelfRow));
    engine::Image* hint = QuorUI::MakeImage("ScrollHint", shelf->transform(), kScrollHint);
    hint->gameObject()->SetActive(false);
    shelf->scrollHint = engine::Ref<engine::GameObject>(hint->gameObject());
    return shelf;
}

} // namespace ESL::BookTemplates
