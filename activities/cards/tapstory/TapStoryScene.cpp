#include "activities/cards/tapstory/TapStoryScene.h"
#include "activities/frame/CardGameScene.h"
#include "activities/frame/PictureAnswerScene.h"
#include "activities/cards/tapstory/SceneTapStoryActivity.h"
#include "activities/cards/tapstory/TapStoryActivity.h"
#include "activities/cards/tapstory/TapStoryClickItem.h"
#include "activities/cards/tapstory/TapStoryManager.h"

#include "learning/ActivitySceneParts.h"
#include "learning/video/LessonActivity.h"

#include "backend/scenes/SceneName.h"

#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace TapStoryScene {

namespace {

// A 1280 x 720 landscape page, the home skip button in the top right.
constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
constexpr engine::Vector2 kButton{120.0f, 80.0f};
constexpr engine::Vector2 kSkipAt{kLayout.x / 2.0f - 2.0f * kButton.x, kLayout.y / 2.0f - kButton.y};
// An item's size until its first state places it on the page.
constexpr engine::Vector2 kItemSize{160.0f, 160.0f};

engine::GameObject* BuildItem() {
    engine::Image* picture = QuorUI::MakeImage("TapStoryContentItem", nullptr, QuorUI::At({0.0f, 0.0f}, kItemSize));
    auto* item = picture->gameObject()->AddComponent<TapStory::TapStoryClickItem>();
    // The tap area: an invisible picture that takes the taps.
    engine::Image* area = QuorUI::MakeImage("click_obj", picture->transform(), QuorUI::Fill());
    area->color({1.0f, 1.0f, 1.0f, 0.0f});
    area->gameObject()->AddComponent<engine::EventTrigger>();
    item->click_obj = area->gameObject();
    return picture->gameObject();
}

engine::GameObject* BuildStory() {
    engine::RectTransform* root = QuorUI::MakeRect("TapStory", nullptr, kLayout);
    QuorUI::Stretch(root);
    // The story first: the scene's activity component hands the activity to the template's first one.
    root->gameObject()->AddComponent<TapStoryActivity>();
    // The lesson part: the pause menu with the lesson's exit, the skip button, the screen that never dims.
    root->gameObject()->AddComponent<LessonActivity>();
    return root->gameObject();
}

} // namespace

void Build(engine::Scene) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    PictureAnswerScene::BuildEffects();
    engine::Canvas* canvas = QuorUI::MakeCanvas("TapStoryCanvas", kLayout, 0);
    engine::Transform* root = canvas->transform();
    // Both grounds stand on the story's own ground of ours until their pictures come.
    const auto ground = engine::Resources::Load<engine::Sprite>("Backgrounds/TapStory");
    engine::Image* cover = QuorUI::MakeImage("CoverBackground", root, QuorUI::Fill());
    cover->sprite(ground);
    cover->raycastTarget(false);
    cover->gameObject()->SetActive(false);
    engine::Image* page = QuorUI::MakeImage("MainBackground", root, QuorUI::Fill());
    page->sprite(ground);
    page->raycastTarget(false);
    page->gameObject()->SetActive(false);
    auto* manager = canvas->gameObject()->AddComponent<TapStory::TapStoryManager>();
    manager->coverBackground = cover;
    manager->mainBackground = page;
    engine::RectTransform* games = QuorUI::MakeRect("GameLayer", root, kLayout);
    QuorUI::Stretch(games);
    CardGameScene::BuildSubtitles(root);

    ActivitySceneParts::AddHomeSkip(root, kButton, kSkipAt);

    ActivitySceneParts::AddActivity<SceneTapStoryActivity>(games->gameObject());
}

void RegisterTemplates() {
    engine::ObjectTemplate::FindOrRegister(TapStory::TapStoryManager::kItemTemplate, BuildItem);
    engine::ObjectTemplate::FindOrRegister(kTapStoryTemplate, BuildStory);
}

GameModule Module() {
    GameModule module;
    module.name = "TapStory";
    module.scene = engine::EnumName(SceneName::TapStory);
    module.build = &Build;
    module.gameTypes = {"TAP_STORY"};
    module.templates = {kTapStoryTemplate};
    module.registerTemplates = &RegisterTemplates;
    return module;
}

} // namespace TapStoryScene
