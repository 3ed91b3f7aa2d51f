#include "activities/frame/PictureAnswerScene.h"
#include "activities/frame/FrameTestActivity.h"
#include "activities/frame/FrameTestLiveActivity.h"
#include "activities/frame/PopOutStar.h"
#include "activities/frame/RectMapperHandler.h"

#include "learning/Effect2DManager.h"

#include "backend/scenes/SceneName.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace PictureAnswerScene {

namespace {

// The template's own size until placed over its rectangle.
constexpr engine::Vector2 kButtonSize{100.0f, 100.0f};
constexpr engine::Vector2 kRepeatSize{120.0f, 120.0f};
// The repeat button rests this far above the top edge, and shows as far below it.
constexpr float kRepeatOffset = 70.0f;
// The test game's picture on the 1280 x 720 lesson layout.
constexpr engine::Vector2 kPictureSize{1000.0f, 600.0f};
constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
// The lesson's camera sees half the layout's height each way from its centre, so that a world unit
// is a unit of the layout, the unit the effects' sizes are given in; it stands back from the plane
// at z = 0 where the effects are placed.
constexpr float kCameraDistance = 10.0f;
// The finger points down at the middle of what it is created in.
constexpr QuorUI::RectLayout kFinger = QuorUI::At({0.0f, 40.0f}, {64.0f, 64.0f});

engine::GameObject* BuildAnswerButton() {
    engine::Button* button = QuorUI::MakeButton("RectButton", nullptr, kButtonSize);
    return button->gameObject();
}

engine::GameObject* BuildFrameTest() {
    engine::RectTransform* root = QuorUI::MakeRect("FrameTest", nullptr, kLayout);
    QuorUI::Stretch(root);
    auto* picture = QuorUI::MakeWith<engine::Image>("Picture", root, kPictureSize);
    auto* game = root->gameObject()->AddComponent<FrameTestActivity>();
    game->backgroundImage = picture;
    root->gameObject()->AddComponent<FrameTestLiveActivity>()->buttonTemp = AnswerButton();
    return root->gameObject();
}

engine::GameObject* BuildFingerPoint() {
    engine::RectTransform* root = QuorUI::MakeRect("FingerPoint", nullptr, QuorUI::Fill());
    engine::Image* finger = QuorUI::MakeImage("Finger", root, kFinger);
    finger->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/finger"));
    finger->raycastTarget(false);
    return root->gameObject();
}

} // namespace

void BuildEffects() {
    engine::GameObject* holder = engine::GameObject::Create("Effect2DManager");
    holder->SetActive(false);
    auto* effects = holder->AddComponent<Effect2DManager>();
    effects->Effect2DList = {
        {EffectKey::FingerPoint, engine::ObjectTemplate::FindOrRegister(kFingerTemplate, BuildFingerPoint)},
        {EffectKey::StarPopOut, PopOutStar::Template()}};
    holder->SetActive(true);
}

engine::ObjectTemplate AnswerButton() {
    return engine::ObjectTemplate::FindOrRegister(kButtonTemplate, BuildAnswerButton);
}

namespace {

// The scene's main camera, in whose view the world-point effects (a star where a card lands) show.
engine::Camera* BuildCamera() {
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->tag("MainCamera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographic(true);
    camera->orthographicSize(kLayout.y / 2.0f);
    camera->clearFlags(engine::CameraClearFlags::SolidColor);
    camera->backgroundColor(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    eye->transform()->position({0.0f, 0.0f, -kCameraDistance});
    return camera;
}

} // namespace

void Build(engine::Transform* canvas) {
    // The lesson's canvas is drawn by its camera on the effects' plane, so that the effects,
    // sorted after it, show over the lesson's pictures.
    auto* lesson = canvas->GetComponent<engine::Canvas>();
    lesson->renderMode(engine::RenderMode::ScreenSpaceCamera);
    lesson->worldCamera(BuildCamera());
    lesson->planeDistance(kCameraDistance);
    BuildEffects();
    auto* panel = QuorUI::MakeWith<engine::Image>("BackgroundPanel", canvas, kLayout);
    QuorUI::Stretch(panel->rectTransform());
    // Behind the answers where the lesson shows no video frame: the lesson's ground.
    panel->sprite(engine::Resources::Load<engine::Sprite>("Backgrounds/Lesson"));
    panel->raycastTarget(false);
    panel->gameObject()->SetActive(false);
    engine::RectTransform* root = QuorUI::MakeRect("RectMapper", canvas, kLayout);
    QuorUI::Stretch(root);
    engine::Button* repeat = QuorUI::MakeButton("RepeatButton", root, kRepeatSize);
    repeat->image()->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/speaker"));
    auto* repeatRect = repeat->gameObject()->GetComponent<engine::RectTransform>();
    repeatRect->anchorMin({0.5f, 1.0f});
    repeatRect->anchorMax({0.5f, 1.0f});
    repeatRect->anchoredPosition({0.0f, kRepeatOffset});
    root->gameObject()->SetActive(false);
    auto* handler = root->gameObject()->AddComponent<RectMapperHandler>();
    handler->buttonTemp = AnswerButton();
    handler->backgroundPanel = panel->gameObject();
    handler->repeat_Button = repeat;
    handler->repeat_RectTransform = repeatRect;
    root->gameObject()->SetActive(true);
}

void RegisterTemplates() {
    AnswerButton();
    engine::ObjectTemplate::FindOrRegister(kFrameTestTemplate, BuildFrameTest);
}

GameModule Module() {
    return {.name = "FrameTest",
            .scene = engine::EnumName(SceneName::MovieGame),
            .gameTypes = {"FRAME_TEST"},
            .templates = {kFrameTestTemplate},
            .registerTemplates = &RegisterTemplates,
            .liveTemplate = kFrameTestTemplate};
}

} // namespace PictureAnswerScene
