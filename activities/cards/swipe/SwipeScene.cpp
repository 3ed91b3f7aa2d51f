/*
 * Builds the swipe game's object tree in code and describes the game to the program as a module.
 * The module hands out two functions: one builds the scene through the shared card game scene, the
 * other registers the template whose builder creates the game itself. That builder puts the
 * manager, the animator and the sounds on one root object, then creates the zones, the card and
 * the overlays beneath it and stores references to them in the manager. The animator controller
 * made here sets the pace of a turn: its clips carry timed events named after manager methods, and
 * the parameters declared with it move the card between states. Clip names, state names and
 * parameter names are plain strings, so each must match wherever it is repeated.
 */
#include "activities/cards/swipe/SwipeScene.h"
#include "activities/cards/swipe/Draggable.h"
#include "activities/cards/swipe/DropZone.h"
#include "activities/cards/swipe/SceneSwipeActivity.h"
#include "activities/cards/swipe/SwipeActivity.h"
#include "activities/cards/swipe/SwipeCardDisplay.h"
#include "activities/cards/swipe/SwipeManager.h"
#include "activities/cards/swipe/SwipeSoundManager.h"

#include "activities/frame/CardGameScene.h"

#include "backend/scenes/SceneName.h"
#include "foundation/sound/SFXTable.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace SwipeScene {

namespace {

using engine::AnimatorConditionMode;
using engine::AnimatorControllerParameterType;

constexpr const char* kSoundTable = "Config/SwipeSFXData";
constexpr QuorUI::RectLayout kTitle = QuorUI::At({0.0f, 290.0f}, {900.0f, 90.0f});
constexpr QuorUI::RectLayout kCard = QuorUI::At({0.0f, -20.0f}, {300.0f, 400.0f});
// Placed relative to the card, its parent, not to the root: 260 wide inside the card's 300.
constexpr QuorUI::RectLayout kPicture = QuorUI::At({0.0f, 0.0f}, {260.0f, 260.0f});
constexpr QuorUI::RectLayout kFinger = QuorUI::At({120.0f, -200.0f}, {100.0f, 100.0f});
// The "true" zone on the left, the "false" zone on the right.
constexpr QuorUI::RectLayout kTrueZone = QuorUI::At({-430.0f, -20.0f}, {320.0f, 480.0f});
// Mirrors the true zone: same size and height, with x at 430 instead of -430, so the card at x 0
// has equally far to go for either answer.
constexpr QuorUI::RectLayout kFalseZone = QuorUI::At({430.0f, -20.0f}, {320.0f, 480.0f});
// The built-in backgrounds.
constexpr engine::Color kBackgrounds[] = {{0.80f, 0.92f, 1.0f}, {0.85f, 1.0f, 0.85f}, {1.0f, 0.93f, 0.80f}};

// Clip lengths and the times of their events, in seconds.
constexpr float kFlipLength = 0.5f;
// Event times count from the start of their own clip and must stay within its length. Here the
// event comes at 0.45 of 0.5 seconds, 0.05 seconds before the flip ends and the FaceUp state
// follows.
constexpr float kFlipFaceUp = 0.45f;
constexpr float kBackFlipFaceDown = 0.05f;
constexpr float kScaleDownLength = 0.3f;
// Must stay below the feedback time: the ScaleDown clip calls CallBackFromAnim at 0.1 seconds and
// CallbackFromEventswipeAnimator at 0.2, both before its end at 0.3.
constexpr float kScaleDownCentre = 0.1f;
constexpr float kScaleDownFeedback = 0.2f;
constexpr float kAnswerLength = 0.6f;

// Makes a clip event that carries only a time and a method name. The name is text, so renaming a
// manager method without changing it here still compiles.
engine::AnimationEvent Call(float time, std::string function) {
    engine::AnimationEvent event;
    event.time = time;
    event.functionName = std::move(function);
    return event;
}

// The card's states: face down, flipping up (the card may be answered once face up), face up
// with a hover look for a right and for a wrong zone, the step down after a right answer with
// its celebration, and the flip back down.
std::shared_ptr<engine::AnimatorController> CardController() {
    // A right answer on the left zone runs so: IsFlip on leads from FaceDown through Flip to
    // FaceUp, IsLeftTrue to HoverRight, the ScaleDown trigger to the state of that name,
    // IsCorrectAnswer to CorrectAnswer. Switching IsFlip off then leads through BackFlip to
    // FaceDown. IsFlip has to stay off until the next turn, because FaceDown flips up again
    // whenever it is on.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "SwipeCard";
    // These are bools because the transitions test them both ways: on to enter a state, off to
    // leave it. The triggers below are only tested for being set.
    for (const char* name : {"IsFlip", "IsRightTrue", "IsRightFalse", "IsLeftTrue", "IsLeftFalse"})
        controller->parameters.push_back({name, AnimatorControllerParameterType::Bool});
    for (const char* name : {"ScaleDown", "IsCorrectAnswer", "IsCorrectWrongAnswer"})
        controller->parameters.push_back({name, AnimatorControllerParameterType::Trigger});
    controller->animationClips = {
        {"Idle", 1.0f, true, {}},
        {"Flip", kFlipLength, false, {Call(kFlipFaceUp, "SetIsFliped")}},
        {"BackFlip", kFlipLength, false, {Call(kBackFlipFaceDown, "SetFlip")}},
        {"ScaleDown",
         kScaleDownLength,
         false,
         {Call(kScaleDownCentre, "CallBackFromAnim"), Call(kScaleDownFeedback, "CallbackFromEventswipeAnimator")}},
        {"Answer", kAnswerLength, false, {}},
    };
    // Carries both conditions because two zones share each hover look: HoverRight is left when
    // neither IsRightTrue nor IsLeftTrue is on, whichever of them led there.
    const auto hoverBack = [](std::string to, const char* a, const char* b) {
        return engine::AnimatorStateTransition{
            .destination = std::move(to),
            .conditions = {{AnimatorConditionMode::IfNot, a}, {AnimatorConditionMode::IfNot, b}}};
    };
    // Shared by FaceUp and both hover states, so the step down can begin with or without a hover
    // look showing.
    const engine::AnimatorStateTransition scaleDown =
        engine::TransitionWhen("ScaleDown", AnimatorConditionMode::If, "ScaleDown");
    // Used from FaceUp, ScaleDown and the two answer states, but not from the hover states: a
    // hovering card has to return to FaceUp before switching IsFlip off can turn it down.
    const engine::AnimatorStateTransition faceDown =
        engine::TransitionWhen("BackFlip", AnimatorConditionMode::IfNot, "IsFlip");
    engine::AnimatorControllerLayer layer;
    layer.name = "Base";
    layer.defaultState = "FaceDown";
    // Each state gives its own name, then the name of the clip it plays. Several states share a
    // clip: FaceDown, FaceUp and both hover states play Idle, which has no events, so entering
    // them calls nothing in the manager.
    layer.states = {
        {"FaceDown", "Idle", 1.0f, {engine::TransitionWhen("Flip", AnimatorConditionMode::If, "IsFlip")}},
        {"Flip", "Flip", 1.0f, {engine::TransitionAtEnd("FaceUp")}},
        {"FaceUp",
         "Idle",
         1.0f,
         {scaleDown, faceDown, engine::TransitionWhen("HoverRight", AnimatorConditionMode::If, "IsRightTrue"),
          engine::TransitionWhen("HoverRight", AnimatorConditionMode::If, "IsLeftTrue"),
          engine::TransitionWhen("HoverWrong", AnimatorConditionMode::If, "IsRightFalse"),
          engine::TransitionWhen("HoverWrong", AnimatorConditionMode::If, "IsLeftFalse")}},
        {"HoverRight", "Idle", 1.0f, {scaleDown, hoverBack("FaceUp", "IsRightTrue", "IsLeftTrue")}},
        {"HoverWrong", "Idle", 1.0f, {scaleDown, hoverBack("FaceUp", "IsRightFalse", "IsLeftFalse")}},
        {"ScaleDown",
         "ScaleDown",
         1.0f,
         {engine::TransitionWhen("CorrectAnswer", AnimatorConditionMode::If, "IsCorrectAnswer"),
          engine::TransitionWhen("CorrectWrongAnswer", AnimatorConditionMode::If, "IsCorrectWrongAnswer"), faceDown}},
        {"CorrectAnswer", "Answer", 1.0f, {faceDown}},
        {"CorrectWrongAnswer", "Answer", 1.0f, {faceDown}},
        {"BackFlip", "BackFlip", 1.0f, {engine::TransitionAtEnd("FaceDown")}},
    };
    controller->layers.push_back(std::move(layer));
    return controller;
}

// isCorrect is the answer the zone stands for, not whether that answer fits the current question;
// isRight is its side of the screen. The true zone passes true and false, the false zone the
// reverse.
DropZone* BuildZone(const std::string& name, engine::Transform* root, const QuorUI::RectLayout& layout, bool isCorrect,
                    bool isRight, SwipeManager* manager, std::shared_ptr<engine::Sprite> picture) {
    engine::Button* button = QuorUI::MakeButton(name, root, layout);
    button->image()->sprite(std::move(picture));
    auto* zone = button->gameObject()->AddComponent<DropZone>();
    zone->swipeManager = manager;
    zone->isCorrect = isCorrect;
    zone->isRight = isRight;
    // Fully transparent, so it changes nothing on screen; it covers the whole button and its
    // object is handed to the zone as blockRayCast.
    engine::Image* block = QuorUI::MakeImage("BlockRayCast", button->transform(), QuorUI::Fill());
    block->color({1.0f, 1.0f, 1.0f, 0.0f});
    zone->blockRayCast = block->gameObject();
    zone->fxCorrect = QuorUI::MakeRect("Fx", button->transform(), QuorUI::Fill())
                          ->gameObject()
                          ->AddComponent<engine::ParticleSystem>();
    // The lambda keeps a bare pointer to the zone. Zone and button sit on the same game object,
    // and the zone is also passed as the listener's owner.
    button->onClick().AddListener(zone, [zone] { zone->ClickButton(); });
    return zone;
}

// Fills the references that the manager's header marks as set in the scene, before the root is
// returned; isTestMode is left at its default, false. A new reference of that kind has to be
// assigned here too.
engine::GameObject* BuildGame() {
    engine::RectTransform* root = QuorUI::MakeRect("Swipe", nullptr, {CardGameScene::kWidth, CardGameScene::kHeight});
    QuorUI::Stretch(root);
    engine::GameObject* object = root->gameObject();
    auto* activity = object->AddComponent<SwipeActivity>();
    auto* manager = object->AddComponent<SwipeManager>();
    activity->swipeManager = manager;
    // Sits on the same object as the manager, whose methods the clip events name.
    auto* animator = object->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController(CardController());
    manager->swipeAnimator = animator;
    auto* sounds = object->AddComponent<SwipeSoundManager>();
    sounds->swipeData = QuorSound::LoadSFXTable(kSoundTable);
    manager->swipeSoundManager = sounds;
    for (const engine::Color& colour : kBackgrounds) manager->randomBgImg.push_back(CardGameScene::PlainSprite(colour));
    // Both default faces are loaded before the card is built, because the card's own image takes
    // its sprite from default_front_card.
    manager->default_back_card = engine::Resources::Load<engine::Sprite>("UI/Panels/CardBack");
    manager->default_front_card = engine::Resources::Load<engine::Sprite>("UI/Panels/Card");

    // Created first among the root's children and closed to pointer hits, so it serves only as a
    // backdrop.
    engine::Image* background = QuorUI::MakeImage("Background", root, QuorUI::Fill());
    background->raycastTarget(false);
    manager->bgImg = background;
    manager->titleQuizTxt = QuorUI::MakeText("Title", root, kTitle, "");
    manager->titleQuizTxt->raycastTarget(false);
    // The "true" zone green, the "false" zone red.
    manager->correctObj = BuildZone("TrueZone", root, kTrueZone, true, false, manager,
                                    engine::Resources::Load<engine::Sprite>("UI/Panels/Yes"))
                              ->gameObject();
    manager->wrongObj = BuildZone("FalseZone", root, kFalseZone, false, true, manager,
                                  engine::Resources::Load<engine::Sprite>("UI/Panels/No"))
                            ->gameObject();

    engine::Image* card = QuorUI::MakeImage("Card", root, kCard);
    card->sprite(manager->default_front_card);
    auto* display = card->gameObject()->AddComponent<SwipeCardDisplay>();
    card->gameObject()->AddComponent<Draggable>()->swipeManager = manager;
    // The group that CardTakesHits refers to; it belongs on the card object itself, next to
    // Draggable.
    card->gameObject()->AddComponent<engine::CanvasGroup>();
    manager->back_card = QuorUI::MakeImage("Back", card->transform(), QuorUI::Fill());
    manager->front_card = QuorUI::MakeImage("Front", card->transform(), QuorUI::Fill());
    display->imgSpr = QuorUI::MakeImage("Picture", card->transform(), kPicture);
    // An empty frame until the content's picture comes.
    display->imgSpr->sprite(engine::Resources::Load<engine::Sprite>("UI/Panels/Slot"));
    display->CardSprRect = display->imgSpr->rectTransform();
    // With the three faces closed to hits, the card's own image is the one left to receive the
    // pointer, and that object carries Draggable.
    for (const engine::Ref<engine::Image>& face : {manager->back_card, manager->front_card, display->imgSpr})
        face->raycastTarget(false);
    manager->dragObj = display;
    manager->cardDrag = card->gameObject();
    manager->correctFx =
        QuorUI::MakeRect("CorrectFx", root, kCard)->gameObject()->AddComponent<engine::ParticleSystem>();

    engine::Image* finger = QuorUI::MakeImage("Finger", root, kFinger);
    finger->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/finger"));
    finger->raycastTarget(false);
    // Starts hidden, as does the blocking overlay below; the manager holds both objects so they
    // can be switched on later.
    finger->gameObject()->SetActive(false);
    manager->fingerObj = finger->gameObject();
    // Over everything: no tap reaches the game while an answer is processed.
    engine::Image* block = QuorUI::MakeImage("BlockUI", root, QuorUI::Fill());
    block->color({1.0f, 1.0f, 1.0f, 0.0f});
    block->gameObject()->SetActive(false);
    manager->blockUI = block->gameObject();
    return object;
}

} // namespace

// The scene argument is unnamed because it is not used; it is there to fit the module's build
// function.
void Build(engine::Scene) { CardGameScene::Build<SceneSwipeActivity>(); }

// Passes BuildGame as a function without calling it, so registering creates no game objects.
void RegisterTemplate() { engine::ObjectTemplate::FindOrRegister(kTemplate, BuildGame); }

// Only describes the game: Build and RegisterTemplate are stored as pointers and run when the
// module's user calls them. The template name listed here is the same constant that
// RegisterTemplate registers, which keeps the two in step.
GameModule Module() {
    GameModule module;
    module.name = "Swipe";
    module.scene = engine::EnumName(SceneName::SwipeGame);
    module.build = &Build;
    module.gameTypes = {"SWIPE"};
    module.templates = {kTemplate};
    module.registerTemplates = &RegisterTemplate;
    return module;
}

} // namespace SwipeScene
