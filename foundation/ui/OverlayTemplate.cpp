#include "foundation/ui/OverlayTemplate.h"

#include "foundation/ui/OverlayCanvas.h"
#include "foundation/ui/UiBuild.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/UniversalPause.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace QuorUI {

namespace {

// The layout is a plausible landscape one (the artwork is content): a
// 1280 x 720 screen, the back button in the top left corner, the pause button
// in the top right one, the pause menu in the middle.
constexpr engine::Vector2 kScreen{1280.0f, 720.0f};
constexpr engine::Vector2 kButton{100.0f, 100.0f};
constexpr engine::Vector2 kMenuButton{140.0f, 140.0f};
// Above the scenes' canvases, below the waiting cover and the dialog box.
constexpr int kOrder = 500;

// A button drawn as the icon of that name.
engine::Button* IconButton(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                           engine::Vector2 position, std::shared_ptr<engine::Sprite> icon) {
    engine::Button* button = MakeButton(name, parent, size, position);
    static_cast<engine::Image*>(button->targetGraphic())->sprite(std::move(icon));
    return button;
}

// Keeps a button at its place from the corner the anchor names, so that it stays in that corner
// when a screen turns the device to portrait (the canvas then grows taller than 720).
void PinToCorner(engine::Button* button, engine::Vector2 corner) {
    auto* rect = static_cast<engine::RectTransform*>(button->transform());
    const engine::Vector2 fromCentre = rect->anchoredPosition();
    rect->anchorMin(corner);
    rect->anchorMax(corner);
    rect->anchoredPosition(
        {fromCentre.x - (corner.x - 0.5f) * kScreen.x, fromCentre.y - (corner.y - 0.5f) * kScreen.y});
}

void BuildBack(engine::Transform* root) {
    engine::Button* back = IconButton("UniversalBack", root, kButton, {-580.0f, 300.0f},
                                      engine::Resources::Load<engine::Sprite>("UI/Icons/back"));
    PinToCorner(back, {0.0f, 1.0f});
    auto* universal = back->gameObject()->AddComponent<UniversalBack>();
    // Shown only by a screen that gives it an action.
    universal->secondBtn = IconButton("SecondButton", back->transform(), kButton, {120.0f, 0.0f},
                                      engine::Resources::Load<engine::Sprite>("UI/Button"));
    universal->secondBtn->gameObject()->SetActive(false);
}

void BuildPause(engine::Transform* root) {
    auto* pause = MakeWith<UniversalPause>("UniversalPause", root, kScreen);
    Stretch(static_cast<engine::RectTransform*>(pause->transform()));
    engine::Transform* overlay = pause->transform();
    pause->pauseBtn = IconButton("PauseBtn", overlay, kButton, {580.0f, 300.0f},
                                 engine::Resources::Load<engine::Sprite>("UI/Icons/pause"));
    PinToCorner(pause->pauseBtn.get(), {1.0f, 1.0f});
    // The menu covers the game, so that nothing behind it takes a tap while paused.
    auto* menuImage = MakeWith<engine::Image>("MenuPanel", overlay, kScreen);
    Stretch(menuImage->rectTransform());
    engine::GameObject* menu = menuImage->gameObject();
    pause->resumeBtn = IconButton("ResumeBtn", menu->transform(), kMenuButton, {-150.0f, 0.0f},
                                  engine::Resources::Load<engine::Sprite>("UI/Icons/play"));
    pause->exitBtn = IconButton("ExitBtn", menu->transform(), kMenuButton, {150.0f, 0.0f},
                                engine::Resources::Load<engine::Sprite>("UI/Icons/home"));
    menu->SetActive(false);
    pause->menuPanel = menu;
}

engine::GameObject* BuildOverlay() {
    engine::Canvas* canvas = MakeScreenCanvas("OverlayCanvas", kOrder);
    engine::GameObject* obj = canvas->gameObject();
    obj->AddComponent<OverlayCanvas>();
    BuildBack(canvas->transform());
    BuildPause(canvas->transform());
    return obj;
}

} // namespace

engine::ObjectTemplate RegisterOverlayCanvasTemplate() {
    return engine::ObjectTemplate::FindOrRegister("OverlayCanvas", BuildOverlay);
}

} // namespace QuorUI
