#include "app/FrameOutput.h"

#include "app/ScreenPoints.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/CanvasPainter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/platform/Window.h"
#include "engine/render/FrameRenderer.h"

#include <cstdio>
#include <sstream>

namespace vorlex {
namespace {

void Save(const engine::FrameBuffer& frame, const std::string& path, engine::PngCompression compression) {
    std::string error;
    if (!frame.SavePNG(path, error, compression)) engine::Debug::LogError("[Screenshot] " + error);
}

std::string Hex(engine::Color32 color) {
    char hex[10];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", color.r, color.g, color.b, color.a);
    return hex;
}

// "[Screenshot] label <button> "<text>" ink (x0, y0, x1, y1) in (x0, y0, x1, y1) drawn
// #RRGGBBAA" for each text shown on the button: the pixels its glyphs cover (x1, y1
// excluded), the button's rectangle on the screen and the text's colour.
void ReportLabels(engine::Button& button) {
    const auto area = RectOnScreen(*button.gameObject());
    if (!area) return;
    for (engine::Text* text : button.GetComponentsInChildren<engine::Text>()) {
        if (!text->isActiveAndEnabled() || text->text().empty()) continue;
        const engine::ClipArea ink = engine::CanvasPainter::TextInk(*text);
        if (ink.Empty()) continue;
        std::ostringstream line;
        line << "[Screenshot] label " << button.gameObject()->name() << " \"" << text->text() << "\" ink (" << ink.x0
             << ", " << ink.y0 << ", " << ink.x1 << ", " << ink.y1 << ") in (" << area->xMin() << ", " << area->yMin()
             << ", " << area->xMax() << ", " << area->yMax() << ") drawn #"
             << Hex(engine::Color32(engine::DrawnColor(*text)));
        engine::Debug::Log(line.str());
    }
}

// "[Screenshot] button <name> at (x, y) drawn #RRGGBBAA" for each button a finger at the
// centre of its rectangle would reach, whose graphic is opaque there: what a viewer of
// the picture (or a test) can check it against.
void ReportButtons() {
    for (engine::Button* button : engine::Object::FindObjectsOfType<engine::Button>()) {
        // The button's look: its target graphic, else the graphic on its own object.
        const engine::Graphic* graphic = button->targetGraphic();
        if (!graphic) graphic = button->GetComponent<engine::Graphic>();
        if (!graphic || !graphic->isActiveAndEnabled()) continue;
        const auto centre = CentreOnScreen(*button->gameObject());
        if (!centre || !IsSelfOrBelow(FirstHit(*centre), *button->gameObject())) continue;
        const engine::Color32 color(engine::DrawnColor(*graphic));
        if (color.a != 255) continue;
        std::ostringstream line;
        line << "[Screenshot] button " << button->gameObject()->name() << " at (" << centre->x << ", " << centre->y
             << ") drawn #" << Hex(color);
        engine::Debug::Log(line.str());
        ReportLabels(*button);
    }
}

} // namespace

FrameOutput::FrameOutput(const AppOptions& options) : options_(options) {
    if (options.window || !options.screenshotFile.empty() || options.screenshotEvery > 0)
        renderer_ = std::make_unique<engine::FrameRenderer>();
}

FrameOutput::~FrameOutput() = default;

bool FrameOutput::Start(std::string& error) {
    if (!options_.window) return true;
    window_ = engine::Window::Open("Vorlex", options_.screenWidth, options_.screenHeight, error);
    return window_ != nullptr;
}

bool FrameOutput::BeforeFrame() {
    drawnThisFrame_ = false;
    return !window_ || window_->PumpEvents();
}

const engine::FrameRenderer& FrameOutput::Drawn() {
    if (!drawnThisFrame_) renderer_->Render();
    drawnThisFrame_ = true;
    return *renderer_;
}

void FrameOutput::AfterFrame(long long frame) {
    if (options_.screenshotEvery > 0 && frame % options_.screenshotEvery == 0) {
        char name[32];
        std::snprintf(name, sizeof name, "frame-%06lld.png", frame);
        // Frames written one after another are stored uncompressed: writing them costs what drawing does.
        Save(Drawn().frame(), options_.screenshotDir + "/" + name, engine::PngCompression::None);
    }
    if (window_) {
        const engine::FrameBuffer& shown = Drawn().frame();
        window_->Present(shown.pixels(), shown.width(), shown.height());
    }
}

void FrameOutput::Finish() {
    if (options_.screenshotFile.empty()) return;
    Save(Drawn().frame(), options_.screenshotFile, engine::PngCompression::Fast);
    engine::Debug::Log("[Screenshot] " + options_.screenshotFile);
    ReportButtons();
}

} // namespace vorlex
