/*
 * Builds the slide puzzle's object tree in code and describes the game to the frame that runs it.
 * Module hands over the scene builder, the game type and RegisterTemplate, which registers
 * BuildGame under kTemplate. BuildGame puts the activity and the manager on one root object,
 * registers the tile template and fills the manager's scene references. The board is a child
 * object with its own animator, whose end clip carries the "EndEffect" event.
 */
#include "activities/cards/slidepuzzle/SlidePuzzleScene.h"
#include "activities/cards/slidepuzzle/SceneSlidePuzzleActivity.h"
#include "activities/cards/slidepuzzle/SlideCardController.h"
#include "activities/cards/slidepuzzle/SlidePuzzleActivity.h"
#include "activities/cards/slidepuzzle/SlidePuzzleManager.h"

#include "activities/frame/CardGameScene.h"

#include "learning/CharacterEvent.h"

#include "backend/scenes/SceneName.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace SlidePuzzleScene {

namespace {

// The whole picture and its word on the left, the board on the right; the board
// holds 2 x 255, 3 x 170 or 4 x 125 cells.
constexpr QuorUI::RectLayout kPicture = QuorUI::At({-400.0f, 60.0f}, {300.0f, 300.0f});
constexpr QuorUI::RectLayout kWord = QuorUI::At({-400.0f, -150.0f}, {300.0f, 80.0f});
// Shared by the base image, the grid, the particles and the finger parent, so that they cover the
// same area. 2 x 255 and 3 x 170 fill the 510 exactly; 4 x 125 makes 500 and leaves 10 over.
constexpr QuorUI::RectLayout kBoard = QuorUI::At({180.0f, 0.0f}, {510.0f, 510.0f});
constexpr engine::Vector2 kTile{100.0f, 100.0f};
// The blank's look until the end: a grey cell whose piece does not show.
constexpr engine::Color kTileBackground{0.85f, 0.85f, 0.85f, 1.0f};
// White with zero alpha: raising the alpha alone brings the picture up in its own colours. The
// base image starts with it too.
constexpr engine::Color kHiddenPiece{1.0f, 1.0f, 1.0f, 0.0f};
// The board's end animation raises "EndEffect" this far into its clip.
constexpr float kEndLength = 1.0f;
constexpr float kEndEffectAt = 0.5f;

// Idle moves to End on the "OnEnd" trigger, and End has no transition out, so the board stays
// there once the puzzle is done. Parameter, states, clips and event are tied together by their
// strings alone, so a name changed in one place must be changed in the others.
std::shared_ptr<engine::AnimatorController> BoardController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "SlideBoard";
    controller->parameters.push_back({"OnEnd", engine::AnimatorControllerParameterType::Trigger});
    engine::AnimationEvent endEffect;
    endEffect.time = kEndEffectAt;
    endEffect.functionName = "OnEventSend";
    endEffect.argument = std::string("EndEffect");
    controller->animationClips = {{"Idle", 1.0f, true, {}}, {"End", kEndLength, false, {endEffect}}};
    const auto toEnd = engine::TransitionWhen("End", engine::AnimatorConditionMode::If, "OnEnd");
    engine::AnimatorControllerLayer layer;
    layer.name = "Base";
    layer.states = {{"Idle", "Idle", 1.0f, {toEnd}}, {"End", "End", 1.0f, {}}};
    controller->layers.push_back(std::move(layer));
    return controller;
}

// The controller sits on the background's object, and the icon is a child that fills it. The icon
// takes no hits, so the pointer finds the background and with it the controller.
engine::GameObject* BuildTile() {
    engine::Image* background = QuorUI::MakeImage("SlideTile", nullptr, QuorUI::At({0.0f, 0.0f}, kTile));
    background->color(kTileBackground);
    auto* tile = background->gameObject()->AddComponent<SlidePuzzle::SlideCardController>();
    tile->m_Image = background;
    tile->rectTransform = background->rectTransform();
    tile->iconImage = QuorUI::MakeImage("Icon", background->transform(), QuorUI::Fill());
    tile->iconImage->color(kHiddenPiece);
    tile->iconImage->raycastTarget(false);
    return background->gameObject();
}

// Sets only the references marked as set in the scene, along with the tile template; m_Canvas,
// inputSwitch and the grid's component references stay unset here.
engine::GameObject* BuildGame() {
    engine::RectTransform* root =
        QuorUI::MakeRect("SlidePuzzle", nullptr, {CardGameScene::kWidth, CardGameScene::kHeight});
    QuorUI::Stretch(root);
    engine::GameObject* object = root->gameObject();
    auto* activity = object->AddComponent<SlidePuzzleActivity>();
    // The root's own raycaster is the puzzle's input switch.
    object->AddComponent<engine::Canvas>();
    object->AddComponent<engine::GraphicRaycaster>();
    auto* manager = object->AddComponent<SlidePuzzle::SlidePuzzleManager>();
    activity->manager = manager;
    // Looked up by name first, so building the game a second time uses the tile template already
    // registered.
    manager->tileTemplate = engine::ObjectTemplate::FindOrRegister(kTileTemplate, BuildTile);

    manager->mainBackground = QuorUI::MakeImage("Background", root, QuorUI::Fill());
    // The scene's own ground until the content's picture comes.
    manager->mainBackground->sprite(engine::Resources::Load<engine::Sprite>("Backgrounds/SlidePuzzle"));
    manager->mainBackground->raycastTarget(false);
    manager->m_Image = QuorUI::MakeImage("Picture", root, kPicture);
    manager->m_Image->raycastTarget(false);
    manager->m_Text = QuorUI::MakeText("Word", root, kWord, "");
    manager->m_Text->raycastTarget(false);
    // Lies on the board's own rectangle, so it must start transparent and let hits through, or it
    // could cover the tiles and take their taps.
    manager->baseImage = QuorUI::MakeImage("BaseImage", root, kBoard);
    manager->baseImage->color(kHiddenPiece);
    manager->baseImage->raycastTarget(false);

    // The manager receives only this object, so the layout, group, animator and CharacterEvent
    // must all stay on it to be found from there.
    engine::RectTransform* board = QuorUI::MakeRect("Grid", root, kBoard);
    board->gameObject()->AddComponent<engine::GridLayoutGroup>();
    board->gameObject()->AddComponent<engine::CanvasGroup>();
    board->gameObject()->AddComponent<engine::Animator>()->runtimeAnimatorController(BoardController());
    board->gameObject()->AddComponent<CharacterEvent>();
    manager->grid = board->gameObject();
    manager->particle =
        QuorUI::MakeRect("Particle", root, kBoard)->gameObject()->AddComponent<engine::ParticleSystem>();
    manager->fingerParent = QuorUI::MakeRect("Fingers", root, kBoard);
    return object;
}

} // namespace

void Build(engine::Scene) { CardGameScene::Build<SceneSlidePuzzleActivity>(); }

void RegisterTemplate() { engine::ObjectTemplate::FindOrRegister(kTemplate, BuildGame); }

// Only kTemplate is listed, because the tile template is registered by BuildGame itself when it
// runs.
GameModule Module() {
    GameModule module;
    module.name = "SlidePuzzle";
    module.scene = engine::EnumName(SceneName::SlidePuzzle);
    module.build = &Build;
    module.gameTypes = {"SLIDE_PUZZLE"};
    module.templates = {kTemplate};
    module.registerTemplates = &RegisterTemplate;
    return module;
}

} // namespace SlidePuzzleScene
