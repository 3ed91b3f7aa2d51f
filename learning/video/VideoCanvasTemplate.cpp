// The full-screen video canvas, registered as "Prefabs/VideoCanvas": the media library's scene
// and a video message of the inbox make it from here.
#include "learning/video/VideoCanvasController.h"

#include "foundation/ui/UiBuild.h"
#include "learning/video/VideoDisplay.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

// A 1280 x 720 landscape layout scaled to the screen, above the scenes' own canvases.
constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
constexpr int kOrder = 20;

// Builds the object that Template registers. The player, the speed control and the animator are
// left unset: SelectLinkVideo fetches the shared player, and the controller checks the other two
// before using them.
engine::GameObject* BuildVideoCanvas() {
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("VideoCanvas", kOrder, kLayout);
    engine::Transform* root = canvas->transform();
    // Sits on the canvas object itself, so Show and Hide switch the whole canvas by switching the
    // controller's own object.
    auto* video = canvas->gameObject()->AddComponent<VideoCanvasController>();
    video->display =
        QuorUI::MakeWith<engine::RawImage>("Display", root, kLayout)->gameObject()->AddComponent<VideoDisplay>();
    // Made after the display and before the controls, so it starts between them; the controller
    // later moves it to the front or the back.
    video->fadeImg = QuorUI::MakeWith<engine::Image>("Fade", root, kLayout);
    video->slider = QuorUI::MakeWith<engine::Slider>("Seek", root, {900.0f, 40.0f});
    video->currentTimeText = QuorUI::MakeWith<engine::Text>("Current", root, {120.0f, 40.0f});
    video->videoTimeText = QuorUI::MakeWith<engine::Text>("Total", root, {120.0f, 40.0f});
    engine::Image* toggle = QuorUI::MakeWith<engine::Image>("PlayPause", root, {80.0f, 80.0f});
    video->playSprite = engine::Resources::Load<engine::Sprite>("UI/Icons/play");
    video->pauseSprite = engine::Resources::Load<engine::Sprite>("UI/Icons/pause");
    // The toggle means paused when on, so the picture for a playing clip comes first.
    toggle->sprite(video->pauseSprite);
    video->playAndPauseButton = toggle->gameObject()->AddComponent<engine::Toggle>();
    // Kept inactive until Show, which activates the object once a clip is chosen.
    canvas->gameObject()->SetActive(false);
    return canvas->gameObject();
}

} // namespace

// Create comes here for each canvas; an existing registration under this name is found again,
// otherwise the builder is registered.
engine::ObjectTemplate VideoCanvasController::Template() {
    return engine::ObjectTemplate::FindOrRegister(kTemplate, &BuildVideoCanvas);
}
