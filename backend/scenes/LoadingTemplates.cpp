/*
 * Builds three screen canvases in code and offers them as object templates by name. Each public
 * function passes its name and a private builder to FindOrRegister. A builder makes the canvas,
 * adds the component that drives it to the canvas object, and then points that component's fields
 * at the children it has just made. The covers that the components switch on and off come from
 * Cover.
 */
#include "backend/scenes/LoadingTemplates.h"

#include "backend/scenes/GraphicLoading.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/scenes/LoadingVideoPanel.h"
#include "backend/scenes/Progress.h"
#include "foundation/ui/UiBuild.h"

#include "engine/files/Resources.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace LoadingTemplates {

namespace {

// The artwork is content; the layout is a plausible landscape one on a
// 1280 x 720 screen. The covers lie above everything but the dialog box.
constexpr engine::Vector2 kScreen{1280.0f, 720.0f};
// With 800, 900 and 950 the waiting cover lies over the video cover, and the loading canvas over
// both.
constexpr int kVideoCoverOrder = 800;
constexpr int kWaitingCoverOrder = 900;
constexpr int kLoadingCanvasOrder = 950;

// A full-screen image: a raycast target, so a shown cover takes every tap.
engine::GameObject* Cover(const std::string& name, engine::Transform* parent) {
    engine::Image* image = QuorUI::MakeImage(name, parent, QuorUI::Fill());
    // A cover starts switched off, so it blocks no taps until it is shown. The canvas object that
    // carries the component is left active.
    image->gameObject()->SetActive(false);
    return image->gameObject();
}

engine::GameObject* BuildLoadingCanvas() {
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("LoadingCanvas", kLoadingCanvasOrder);
    engine::Transform* root = canvas->transform();
    auto* graphic = canvas->gameObject()->AddComponent<LoadingScreen::GraphicLoading>();
    graphic->mainBackground = QuorUI::MakeImage("Background", root, QuorUI::Fill());
    graphic->curveImage1 = QuorUI::MakeWith<engine::RawImage>("Curve1", root, {kScreen.x, 200.0f});
    graphic->curveImage2 = QuorUI::MakeWith<engine::RawImage>("Curve2", root, {kScreen.x, 200.0f});
    graphic->displayIcon = QuorUI::MakeWith<engine::RawImage>("Icon", root, {256.0f, 256.0f});
    auto* title = QuorUI::MakeWith<engine::Text>("Title", root, {900.0f, 80.0f});
    title->rectTransform()->anchoredPosition({0.0f, 220.0f});
    graphic->displayText = title;
    auto* bar = QuorUI::MakeWith<engine::Image>("ProgressBar", root, {800.0f, 24.0f});
    bar->sprite(engine::Resources::Load<engine::Sprite>("UI/Panels/Bar"));
    bar->rectTransform()->anchoredPosition({0.0f, -260.0f});
    // Progress looks for an Image on its own object in Awake, so it is added to the bar's object
    // after the Image; on another object FillAmount would have nothing to fill.
    graphic->progressBar = bar->gameObject()->AddComponent<LoadingScreen::Progress>();
    // The background's tints: sky blue, leaf green, sun yellow, berry pink.
    graphic->setColor = {{0.36f, 0.68f, 0.95f, 1.0f},
                         {0.47f, 0.78f, 0.39f, 1.0f},
                         {0.98f, 0.80f, 0.27f, 1.0f},
                         {0.93f, 0.45f, 0.62f, 1.0f}};
    return canvas->gameObject();
}

engine::GameObject* BuildLoadingPanel() {
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("LoadingPanel", kWaitingCoverOrder);
    engine::Transform* root = canvas->transform();
    // The leading :: names the component class; inside this namespace plain LoadingPanel means the
    // template function.
    auto* panel = canvas->gameObject()->AddComponent<::LoadingPanel>();
    // One child per mode, in mode order.
    Cover("Normal", root);
    engine::GameObject* progress = Cover("Progess", root);
    // The text hangs under the progress cover, so it shows and hides with that mode and the canvas
    // keeps one child per mode.
    panel->progressText = QuorUI::MakeWith<engine::Text>("Percent", progress->transform(), {200.0f, 60.0f});
    Cover("Stt", root);
    return canvas->gameObject();
}

engine::GameObject* BuildLoadingVideoPanel() {
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("LoadingVideoPanel", kVideoCoverOrder);
    auto* panel = canvas->gameObject()->AddComponent<::LoadingVideoPanel>();
    // The target is the cover and not the canvas, so Hide leaves the panel's own object active.
    panel->target = Cover("Target", canvas->transform());
    return canvas->gameObject();
}

} // namespace

engine::ObjectTemplate LoadingCanvas() {
    return engine::ObjectTemplate::FindOrRegister("LoadingCanvas", BuildLoadingCanvas);
}

engine::ObjectTemplate LoadingPanel() {
    return engine::ObjectTemplate::FindOrRegister("LoadingPanel", BuildLoadingPanel);
}

engine::ObjectTemplate LoadingVideoPanel() {
    return engine::ObjectTemplate::FindOrRegister("LoadingVideoPanel", BuildLoadingVideoPanel);
}

} // namespace LoadingTemplates
