/*
 * Puts together what the curve tracing scene needs in two separate stages. Build creates the fixed
 * scene: the shared tracing camera, a background canvas tied to it, the guide and finish pictures
 * and the card games' frame. BuildGame is the builder behind the game's template: it creates the
 * drawer, point panel, effects, drag area and demonstration under one root and joins them through
 * their pointer fields. The two stages meet by name, since the game component looks up the
 * background and pictures in the scene, so Module hands over both the scene builder and the
 * template registration.
 */
#include "activities/tracing/tracing/TracingBezierScene.h"
#include "activities/tracing/tracing/BezierDrawer.h"
#include "activities/tracing/tracing/BezierHandDraw.h"
#include "activities/tracing/tracing/BezierTutorial.h"
#include "activities/tracing/tracing/BezierUiLine.h"
#include "activities/tracing/tracing/BezierUiPoint.h"
#include "activities/tracing/tracing/GamePanel.h"
#include "activities/tracing/tracing/TracingBezierBehaviour.h"
#include "activities/tracing/tracing/TracingScene.h"

#include "activities/tracing/ModuleOf.h"

#include "activities/frame/CardGameScene.h"

#include "learning/Effect2DManager.h"

#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/media/components/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILineRenderer.h"

#include <memory>

namespace TracingBezierScene {

namespace {

// The remote configuration's key of the game.
constexpr const char* kGameType = "TRACING_BEZIER";

// Templates are found by these names, so each kind of object needs a name of its own.
constexpr const char* kPathLineTemplate = "TracingBezier/BgLine";
constexpr const char* kTracedLineTemplate = "TracingBezier/FrontLine";
constexpr const char* kPointTemplate = "TracingBezier/Point";
constexpr const char* kLineShader = "UI/Default";

constexpr QuorUI::RectLayout kPoint = QuorUI::At({0.0f, 0.0f}, {24.0f, 24.0f});
constexpr QuorUI::RectLayout kHandle = QuorUI::At({0.0f, 0.0f}, {72.0f, 72.0f});
constexpr QuorUI::RectLayout kArrow = QuorUI::At({0.0f, 20.0f}, {32.0f, 24.0f});
constexpr engine::Color kBackgroundGlow{1.0f, 1.0f, 1.0f, 0.35f};
constexpr engine::Color kHandleColour{1.0f, 0.55f, 0.1f};
constexpr engine::Color kArrowColour{0.1f, 0.7f, 0.2f};
constexpr engine::Color kClear{1.0f, 1.0f, 1.0f, 0.0f};
// The letter's background lies behind the world's guide picture: on a canvas that the main camera
// draws before its sprites.
constexpr int kBehindTheWorld = -1;
// The lines' points are world units under the main camera, drawn on the game's 1280 x 720 canvas:
// a world unit is this many of the canvas's units.
constexpr float kCanvasUnitsPerWorldUnit = CardGameScene::kHeight / (2.0f * TracingScene::kViewHalfHeight);

void BuildBackground(engine::Camera* camera) {
    engine::Canvas* canvas =
        QuorUI::MakeScreenCanvas("BackgroundCanvas", kBehindTheWorld, {CardGameScene::kWidth, CardGameScene::kHeight});
    canvas->renderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->worldCamera(camera);
    // BuildCamera puts the camera at z = -kCameraDistance, so a plane at that distance falls on z
    // = 0, level with the world's pictures. What keeps the background under them is therefore the
    // canvas's negative order, not its depth.
    canvas->planeDistance(TracingScene::kCameraDistance);
    auto* background = QuorUI::MakeImage(TracingBezierBehaviour::kBackground, canvas->transform(), QuorUI::Fill());
    background->raycastTarget(false);
    // Later siblings are drawn over earlier ones, so the glow lies on the background; its alpha of
    // 0.35 lets the background show through.
    auto* glow = QuorUI::MakeImage(TracingBezierBehaviour::kBackgroundGlow, canvas->transform(), QuorUI::Fill());
    glow->color(kBackgroundGlow);
    glow->raycastTarget(false);
}

// A thick line of world points under the main camera, taking no touches.
engine::UILineRenderer* MakeLine(const char* name) {
    auto* line = QuorUI::MakeWith<engine::UILineRenderer>(name, nullptr, QuorUI::Fill());
    line->raycastTarget(false);
    return line;
}

engine::GameObject* BuildPathLine() {
    engine::UILineRenderer* line = MakeLine(BezierDrawer::BG_LINE);
    // The path line carries a BezierUiLine that refers to the renderer on its own object; the
    // traced line is the bare renderer.
    line->gameObject()->AddComponent<BezierUiLine>()->lineRenderer = line;
    return line->gameObject();
}

engine::GameObject* BuildTracedLine() { return MakeLine(BezierDrawer::FRONT_LINE)->gameObject(); }

engine::GameObject* BuildPoint() {
    auto* image = QuorUI::MakeWith<engine::Image>("BezierPoint", nullptr, kPoint);
    image->raycastTarget(false);
    image->gameObject()->AddComponent<BezierUiPoint>();
    return image->gameObject();
}

engine::GameObject* BuildGame() {
    engine::RectTransform* root = QuorUI::MakeRect("TracingBezier", nullptr, QuorUI::Fill());
    engine::GameObject* game = root->gameObject();
    // The root is switched off while components are added and their fields set, and on again as
    // the last step, so the game becomes active with its references already in place.
    game->SetActive(false);

    engine::RectTransform* lines = QuorUI::MakeRect("Drawer", root, QuorUI::Fill());
    // Points are given in world units, and scaling their parent turns them into canvas units: a
    // dot at x = 2 is drawn 2 * kCanvasUnitsPerWorldUnit units from the rect's origin. Anything
    // else placed under this rect is enlarged by the same factor.
    lines->localScale({kCanvasUnitsPerWorldUnit, kCanvasUnitsPerWorldUnit, 1.0f});
    auto* drawer = lines->gameObject()->AddComponent<BezierDrawer>();
    drawer->lineBgTemp = engine::ObjectTemplate::FindOrRegister(kPathLineTemplate, BuildPathLine);
    // The path and the traced line use the same shader but separate materials, so a change to one
    // material leaves the other line as it is.
    drawer->colorBG = std::make_shared<engine::Material>(kLineShader);
    drawer->color = std::make_shared<engine::Material>(kLineShader);

    auto* panel = QuorUI::MakeRect("GamePanel", root, QuorUI::Fill())->gameObject()->AddComponent<GamePanel>();
    panel->isTool = false;
    panel->drawer = drawer;
    panel->tempBezierPoint = engine::ObjectTemplate::FindOrRegister(kPointTemplate, BuildPoint);
    // The drawer and the panel refer to each other, so this half of the link has to wait until the
    // panel exists.
    drawer->gamePanel = panel->transform();

    auto* effects = QuorUI::MakeRect("Effects", root, QuorUI::Fill())->gameObject()->AddComponent<Effect2DManager>();
    effects->isSpawnMousePaticle = false;
    effects->Effect2DList = {{EffectKey::FingerHint, TracingScene::FingerHint()}};

    // The area is fully transparent but stays a raycast target, while the lines, points, handle
    // and arrow switch theirs off. A touch on any of those passes through to BezierHandDraw on
    // this object.
    auto* area = QuorUI::MakeImage("DragArea", root, QuorUI::Fill());
    area->color(kClear);
    engine::GameObject* areaObject = area->gameObject();
    auto* progress = areaObject->AddComponent<engine::LineRenderer>();
    auto* handDraw = areaObject->AddComponent<BezierHandDraw>();
    handDraw->_lineRenderer = progress;
    handDraw->_drawLineTemp = engine::ObjectTemplate::FindOrRegister(kTracedLineTemplate, BuildTracedLine);
    handDraw->_drawer = drawer;
    auto* handle = QuorUI::MakeImage("DragHandle", root, kHandle);
    handle->color(kHandleColour);
    handle->raycastTarget(false);
    // As a child of the handle, the arrow moves, turns and hides with it.
    auto* arrow = QuorUI::MakeImage("Arrow", handle->rectTransform(), kArrow);
    arrow->color(kArrowColour);
    arrow->raycastTarget(false);
    handle->gameObject()->SetActive(false);
    handDraw->_uiDrag = handle->rectTransform();
    auto* tutorial = QuorUI::MakeRect("Tutorial", root, QuorUI::Fill())->gameObject()->AddComponent<BezierTutorial>();
    tutorial->effects = effects;
    handDraw->_tutorial = tutorial;

    // The finish picture, its particles and the guide picture are not set here because they belong
    // to the scene, not to this template; TracingScene::BuildPictures creates them.
    auto* behaviour = game->AddComponent<TracingBezierBehaviour>();
    behaviour->drawer = drawer;
    behaviour->handDraw = handDraw;
    // A ground of ours in a blue that the letters' white paths show on.
    behaviour->sprDefault = engine::Resources::Load<engine::Sprite>("Backgrounds/TracingBezier");
    game->SetActive(true);
    return game;
}

} // namespace

void Build(engine::Scene) {
    // The camera has to exist first, because the background canvas is rendered through it.
    BuildBackground(TracingScene::BuildCamera());
    TracingScene::BuildPictures();
    CardGameScene::Build<ActivityBehaviour>();
}

void RegisterTemplates() { engine::ObjectTemplate::FindOrRegister(kTemplate, BuildGame); }

GameModule Module() {
    // The module lists the same kTemplate that RegisterTemplates registers, so the two names must
    // stay one constant.
    return ModuleOf(kGameType, SceneName::TracingBezierGame, &Build, {kTemplate}, &RegisterTemplates);
}

} // namespace TracingBezierScene
