/*
 * Builds the drag combo's game object tree in code and registers it, with its group, item and
 * particle objects, as named templates. Build registers the game template and then hands over to
 * CardGameScene, while Module gives the app the same two functions together with the scene name
 * and game type. BuildGame makes the root with its two activities and, below it, the board whose
 * manager receives the background, the blocker and the other four templates. Those four are
 * registered while BuildGame runs, not by RegisterTemplates itself.
 */
#include "activities/cards/dragcombo/DragComboScene.h"
#include "activities/cards/dragcombo/DragComboActivity.h"
#include "activities/cards/dragcombo/DragComboItem.h"
#include "activities/cards/dragcombo/DragComboItemGroup.h"
#include "activities/cards/dragcombo/DragComboManager.h"
#include "activities/frame/CardGameScene.h"

#include "learning/video/LessonActivity.h"

#include "backend/scenes/SceneName.h"

#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"

namespace DragComboScene {

namespace {

constexpr const char* kGroupTemplate = "Games/DragComboGroup";
constexpr const char* kItemTemplate = "Games/DragComboItem";
constexpr const char* kSmokeTemplate = "Games/DragComboSmoke";
constexpr const char* kStarTemplate = "Games/DragComboStar";

constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
// An item's own size until it is placed on its rectangle of the group.
constexpr engine::Vector2 kItemSize{100.0f, 100.0f};
constexpr engine::Vector2 kParticleSize{120.0f, 120.0f};
constexpr engine::Vector2 kOutlineDistance{4.0f, 4.0f};

// The group is created at the layout size and then stretched, so it follows the parent it is later
// put under.
engine::GameObject* BuildGroup() {
    engine::RectTransform* group = QuorUI::MakeRect("DragComboGroup", nullptr, kLayout);
    QuorUI::Stretch(group);
    group->gameObject()->AddComponent<DragCombo::DragComboItemGroup>();
    return group->gameObject();
}

// The item ignores pointer raycasts and carries a trigger collider instead. Its outline starts
// disabled, and both image and outline are handed to DragComboItem so that it need not look them
// up.
engine::GameObject* BuildItem() {
    engine::Image* image = QuorUI::MakeImage("DragComboItem", nullptr, QuorUI::At({}, kItemSize));
    image->raycastTarget(false);
    engine::GameObject* item = image->gameObject();
    auto* outline = item->AddComponent<engine::Outline>();
    outline->effectDistance(kOutlineDistance);
    outline->enabled(false);
    item->AddComponent<engine::BoxCollider2D>()->isTrigger(true);
    auto* component = item->AddComponent<DragCombo::DragComboItem>();
    component->image = image;
    component->outline = outline;
    return item;
}

// Shared by the smoke and the star template, which differ here in nothing but the object's name.
engine::GameObject* BuildParticle(const char* name) {
    auto* particles = QuorUI::MakeWith<engine::ParticleSystem>(name, nullptr, kParticleSize);
    return particles->gameObject();
}

engine::GameObject* BuildGame() {
    engine::RectTransform* root = QuorUI::MakeRect("DragCombo", nullptr, kLayout);
    QuorUI::Stretch(root);
    // The game comes first: the scene's activity starts the first activity component of the template.
    root->gameObject()->AddComponent<DragCombo::DragComboActivity>();
    // The lesson beside it keeps the lesson's pause menu, music stop, screen wake and skip button.
    root->gameObject()->AddComponent<LessonActivity>();
    engine::RectTransform* board = QuorUI::MakeRect("DragComboManager", root, QuorUI::Fill());
    // The board stays inactive until its manager has been given its images and templates, and is
    // switched on as the last step. Keep new assignments between these two calls.
    board->gameObject()->SetActive(false);
    auto* manager = board->gameObject()->AddComponent<DragCombo::DragComboManager>();
    manager->backgroundImage = QuorUI::MakeImage("Background", board, QuorUI::Fill());
    // The scene's own ground until the content's picture comes.
    manager->backgroundImage->sprite(engine::Resources::Load<engine::Sprite>("Backgrounds/DragCombo"));
    manager->backgroundImage->raycastTarget(false);
    // Made after the background under the same parent, so it lies above it. It is fully
    // transparent and starts disabled: once enabled it can catch input without changing the
    // picture.
    manager->blocker = QuorUI::MakeImage("Blocker", board, QuorUI::Fill());
    manager->blocker->color({0.0f, 0.0f, 0.0f, 0.0f});
    manager->blocker->enabled(false);
    manager->itemGroupPrefab = engine::ObjectTemplate::FindOrRegister(kGroupTemplate, BuildGroup);
    manager->itemPrefab = engine::ObjectTemplate::FindOrRegister(kItemTemplate, BuildItem);
    // The particle builder needs a name, so a lambda without captures supplies it to fit the
    // argument-free form of the other builders.
    manager->smokeParticlePrefabs =
        engine::ObjectTemplate::FindOrRegister(kSmokeTemplate, [] { return BuildParticle("DragComboSmoke"); });
    manager->starParticlePrefabs =
        engine::ObjectTemplate::FindOrRegister(kStarTemplate, [] { return BuildParticle("DragComboStar"); });
    board->gameObject()->SetActive(true);
    return root->gameObject();
}

} // namespace

// Goes through FindOrRegister, so calling it again, as Build does after a caller already used the
// module's registerTemplates, looks the name up first.
void RegisterTemplates() { engine::ObjectTemplate::FindOrRegister(kGameTemplate, BuildGame); }

GameModule Module() {
    return {.name = "DragCombo",
            .scene = engine::EnumName(SceneName::DragCombo),
            .build = &Build,
            .gameTypes = {"DRAG_COMBO"},
            .templates = {kGameTemplate},
            .registerTemplates = &RegisterTemplates};
}

// The template has to be known under its name before the scene is built, so registration comes
// first.
void Build(engine::Scene) {
    RegisterTemplates();
    CardGameScene::Build<DragCombo::SceneDragComboActivity>();
}

} // namespace DragComboScene
