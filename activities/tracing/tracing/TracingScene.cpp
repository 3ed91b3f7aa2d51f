/*
 * Builds the dot tracing game and also supplies the camera, pictures and finger hint that the
 * curve tracing scene reuses. Build sets up the fixed scene, while BuildGame, registered as a
 * template, creates the playable part. There a transparent area passes presses to
 * DrawInputHandler, which is given the arrow, line template, dot tools and effects it works with,
 * and DrawActivity in turn is given the handler. Strokes, dots, lines and hints are templates of
 * their own, looked up or registered while the game is being built.
 */
#include "activities/tracing/tracing/TracingScene.h"
#include "activities/tracing/tracing/DrawActivity.h"
#include "activities/tracing/tracing/DrawInputHandler.h"
#include "activities/tracing/tracing/DrawSceneActivity.h"
#include "activities/tracing/tracing/TracingToolsSetting.h"

#include "activities/tracing/ModuleOf.h"
#include "foundation/ui/Sparkles.h"

#include "activities/frame/CardGameScene.h"

#include "learning/Effect2DManager.h"

#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/LineRenderer.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace TracingScene {

namespace {

// The remote configuration's key of the game.
constexpr const char* kGameType = "TRACING_DOT";

// The finger's template is shared with the curve tracing game through FingerHint(); the others are
// used by this game's builder. A new template needs a name that neither game uses yet.
constexpr const char* kStrokeTemplate = "Tracing/DotParent";
constexpr const char* kDotTemplate = "Tracing/Dot";
constexpr const char* kLineTemplate = "Tracing/Line";
constexpr const char* kHighlightTemplate = "Tracing/DotHighLight";
constexpr const char* kFingerTemplate = "Tracing/FingerHint";
constexpr int kUiLayer = 5;

constexpr QuorUI::RectLayout kDot = QuorUI::At({0.0f, 0.0f}, {40.0f, 40.0f});
constexpr QuorUI::RectLayout kHighlight = QuorUI::At({0.0f, 0.0f}, {60.0f, 60.0f});
constexpr QuorUI::RectLayout kFinger = QuorUI::At({0.0f, 0.0f}, {90.0f, 90.0f});
constexpr QuorUI::RectLayout kArrow = QuorUI::At({0.0f, 0.0f}, {48.0f, 32.0f});
constexpr float kLineWidth = 0.25f;
constexpr engine::Color kLineColour{0.02f, 0.23f, 1.0f};
constexpr engine::Color kDotColour{1.0f, 0.55f, 0.1f};
constexpr engine::Color kArrowColour{0.1f, 0.7f, 0.2f};
constexpr engine::Color kClear{1.0f, 1.0f, 1.0f, 0.0f};

// The finger's puff ("PuffFinger 0", played to its end when the hint leaves) and its sweep while shown.
constexpr const char* kFingerController =
    R"({"name":"TracingFinger","parameters":[{"name":"isShow","type":"Bool"}],)"
    R"("clips":[{"name":"Puff","length":0.3},{"name":"Sweep","length":1.0,"loop":true}],)"
    R"("layers":[{"name":"Base","defaultState":"PuffFinger 0","states":[)"
    R"({"name":"PuffFinger 0","clip":"Puff","transitions":[{"to":"Show","conditions":[{"mode":"If","parameter":"isShow"}]}]},)"
    R"({"name":"Show","clip":"Sweep","transitions":[{"to":"PuffFinger 0","conditions":[{"mode":"IfNot","parameter":"isShow"}]}]}]}]})";

engine::GameObject* BuildStroke() {
    engine::RectTransform* stroke = QuorUI::MakeRect("DotParent", nullptr, QuorUI::Fill());
    stroke->gameObject()->tag("ParentDot");
    return stroke->gameObject();
}

engine::GameObject* BuildDot() {
    auto* image = QuorUI::MakeWith<engine::Image>("Dot", nullptr, kDot);
    image->color(kDotColour);
    engine::GameObject* dot = image->gameObject();
    dot->tag("LineDot");
    dot->layer(kUiLayer);
    // The collider takes its size from the same layout as the picture, 40 by 40, so the area that
    // physics queries hit stays equal to the dot that is seen when kDot changes.
    dot->AddComponent<engine::BoxCollider2D>()->size(kDot.size);
    return dot;
}

engine::GameObject* BuildLine() {
    // The line is a plain world object, not a rect on the canvas. Both ends get the same width and
    // colour, so it neither tapers nor fades along its length.
    engine::GameObject* line = engine::GameObject::Create("TracingLine");
    auto* renderer = line->AddComponent<engine::LineRenderer>();
    renderer->startWidth(kLineWidth);
    renderer->endWidth(kLineWidth);
    renderer->startColor(kLineColour);
    renderer->endColor(kLineColour);
    return line;
}

engine::GameObject* BuildHighlight() {
    // At 60 units against the dot's 40, a highlight centred on a dot shows a rim of 10 units on
    // each side. It takes no raycasts, so it does not block a press on what lies under it.
    auto* image = QuorUI::MakeWith<engine::Image>("DotHighLight", nullptr, kHighlight);
    image->raycastTarget(false);
    image->color({1.0f, 1.0f, 0.3f, 0.6f});
    return image->gameObject();
}

engine::GameObject* BuildFinger() {
    engine::RectTransform* root = QuorUI::MakeRect("FingerHint", nullptr, kFinger);
    // The animator sits on the root and the picture on a child. The controller starts in
    // "PuffFinger 0" and moves to the looping "Show" state while isShow is true; clearing isShow
    // sends it back to the puff.
    auto* animator = root->gameObject()->AddComponent<engine::Animator>();
    // If the controller text cannot be read, the finger is still built, just without a controller
    // to animate it.
    if (auto controller = engine::AnimatorController::FromJson(kFingerController))
        animator->runtimeAnimatorController(std::make_shared<engine::AnimatorController>(*controller));
    auto* finger = QuorUI::MakeWith<engine::Image>("Finger", root, kFinger);
    finger->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/finger"));
    finger->raycastTarget(false);
    return root->gameObject();
}

// Forwards press and release from the area to a handler that lives on another object. The event
// data is dropped, so the handler is told that the pointer went down or up but not where.
void BindPointer(engine::GameObject& area, DrawInputHandler* handler) {
    auto* events = area.AddComponent<engine::EventTrigger>();
    // The listeners keep a Ref instead of the bare pointer and test it before each call, so an
    // event that arrives when the Ref is empty does nothing.
    engine::Ref<DrawInputHandler> target(handler);
    const auto bind = [events](engine::EventTriggerType type, std::function<void()> call) {
        engine::EventTrigger::Entry entry;
        entry.eventID = type;
        // The call is captured by value because the listener outlives this function and its local
        // variables.
        entry.callback.AddListener([call](engine::BaseEventData&) { call(); });
        events->triggers().push_back(std::move(entry));
    };
    bind(engine::EventTriggerType::PointerDown, [target] {
        if (target) target->MouseDown();
    });
    bind(engine::EventTriggerType::PointerUp, [target] {
        if (target) target->MouseUp();
    });
}

engine::GameObject* BuildGame() {
    engine::RectTransform* root = QuorUI::MakeRect("Tracing", nullptr, QuorUI::Fill());
    engine::GameObject* game = root->gameObject();
    // Kept inactive until the tools, handler and activity below have their fields, so that
    // activation at the end does not start them half wired.
    game->SetActive(false);

    // Created first so that the letters and the arrow are drawn over it. Its zero alpha hides it,
    // yet it still receives the presses that BindPointer listens for; the arrow gives up its
    // raycasts so as not to cover it.
    auto* area = QuorUI::MakeImage("TracingArea", root, QuorUI::Fill());
    area->color(kClear);
    engine::RectTransform* letters = QuorUI::MakeRect("Letters", root, QuorUI::Fill());
    auto* arrow = QuorUI::MakeImage("GuideArrow", root, kArrow);
    arrow->color(kArrowColour);
    arrow->raycastTarget(false);

    auto* effects = QuorUI::MakeRect("Effects", root, QuorUI::Fill())->gameObject()->AddComponent<Effect2DManager>();
    effects->isSpawnMousePaticle = false;
    effects->Effect2DList = {
        {EffectKey::DotHighLight, engine::ObjectTemplate::FindOrRegister(kHighlightTemplate, BuildHighlight)},
        {EffectKey::FingerHint, FingerHint()}};

    auto* tools = game->AddComponent<TracingToolsSetting>();
    // Letters is the empty rect handed to the tools as their target, between the area and the
    // arrow in drawing order.
    tools->CreateTarget = letters;
    tools->dotParentPrefab = engine::ObjectTemplate::FindOrRegister(kStrokeTemplate, BuildStroke);
    tools->dotPrefab = engine::ObjectTemplate::FindOrRegister(kDotTemplate, BuildDot);

    auto* handler =
        QuorUI::MakeRect("DrawInputHandler", root, QuorUI::Fill())->gameObject()->AddComponent<DrawInputHandler>();
    handler->guideArrow = arrow->rectTransform();
    handler->LineRendererTemp = engine::ObjectTemplate::FindOrRegister(kLineTemplate, BuildLine);
    handler->tools = tools;
    handler->effects = effects;
    // Binding needs both ends, so it comes after the area and the handler have been created.
    BindPointer(*area->gameObject(), handler);

    game->AddComponent<DrawActivity>()->tracingObject = handler;
    game->SetActive(true);
    return game;
}

} // namespace

engine::Camera* BuildCamera() {
    engine::GameObject* holder = engine::GameObject::Create("Main Camera");
    holder->tag("MainCamera");
    auto* camera = holder->AddComponent<engine::Camera>();
    camera->orthographic(true);
    // The orthographic size is half the visible height, so the view spans 2 * kViewHalfHeight
    // world units from bottom to top. The curve game derives its canvas scale from the same
    // constant, so changing it affects both games.
    camera->orthographicSize(kViewHalfHeight);
    // Standing back by kCameraDistance leaves the plane z = 0 in front of the camera; the curve
    // game's background canvas uses the same distance.
    holder->transform()->position({0.0f, 0.0f, -kCameraDistance});
    return camera;
}

// The object names are part of the contract: the curve game finds its guide picture, finish
// picture and particles by them when its fields are not set.
void BuildPictures() {
    engine::GameObject::Create("ImgHolder")->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* finish = engine::GameObject::Create("FinishImage");
    finish->AddComponent<engine::SpriteRenderer>();
    // Zero scale keeps the finish picture out of sight, though active, until something scales it
    // up.
    finish->transform()->localScale({0.0f, 0.0f, 0.0f});
    Sparkles::Add(*engine::GameObject::Create("FinishParticle"));
}

engine::ObjectTemplate FingerHint() { return engine::ObjectTemplate::FindOrRegister(kFingerTemplate, BuildFinger); }

void Build(engine::Scene) {
    BuildCamera();
    BuildPictures();
    // The two tracing scenes share the camera and pictures but differ here: this one puts
    // DrawSceneActivity into the card games' frame, the curve scene ActivityBehaviour.
    CardGameScene::Build<DrawSceneActivity>();
}

void RegisterTemplates() { engine::ObjectTemplate::FindOrRegister(kTemplate, BuildGame); }

GameModule Module() { return ModuleOf(kGameType, SceneName::TracingGame, &Build, {kTemplate}, &RegisterTemplates); }

} // namespace TracingScene
