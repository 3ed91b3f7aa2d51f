/*
 * Keeps the path lines in step with the stored text: loading clears the old lines, converts the
 * JSON and hands the chains to GamePanel, and saving reads the chains back from the listed lines.
 * lineList is the shared state that drawing, recolouring, saving and reading positions go through,
 * while bgLook and frontLook hold the style given to lines as they are made. Positions are sampled
 * in Update, so whoever needs them after LoadJson should wait for its callback.
 */
#include "activities/tracing/tracing/BezierDrawer.h"
#include "activities/tracing/tracing/BezierUiLine.h"
#include "activities/tracing/tracing/GamePanel.h"

#include "foundation/utility/ColorExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/graphics/Material.h"
#include "engine/ui/UILineRenderer.h"

#include <algorithm>

namespace {

constexpr float kTenths = 10.0f;

// Children that are switched off survive, unlike in ClearCreatedLine, which spares none.
void DestroyActiveChildren(engine::Transform* parent) {
    if (!parent) return;
    for (engine::Transform* child : parent->children())
        if (child->gameObject()->activeSelf()) engine::Object::Destroy(child->gameObject());
}

} // namespace

void BezierDrawer::SetupLineColor(const std::string& bgColor, const std::string& frontColor) {
    bgLook.color = ColorExtensions::HexToColor(bgColor.empty() ? bgLineColorDefault : bgColor);
    frontLook.color = ColorExtensions::HexToColor(frontColor.empty() ? frontLineColorDefault : frontColor);
    if (colorBG) colorBG->SetColor("_Color", bgLook.color);
    if (color) color->SetColor("_Color", frontLook.color);
}

// Stores the widths for lines styled from now on; 25 gives 2.5. Lines already listed change
// through ChangeDrawLineSacle.
void BezierDrawer::Change_LineBg_DrawLine_Size(float sizeBg, float sizeFront) {
    bgLook.width = sizeBg / kTenths;
    frontLook.width = sizeFront / kTenths;
}

void BezierDrawer::Style(engine::UILineRenderer& line, const LineLook& look,
                         const std::shared_ptr<engine::Material>& material) {
    line.color(look.color);
    line.LineThickness(look.width);
    // Without a material the line keeps the one of its template.
    if (material) line.material(material);
}

void BezierDrawer::ChangeDrawLineSacle(float size) {
    for (const auto& line : lineList)
        if (line && line->lineRenderer) line->lineRenderer->LineThickness(size / kTenths);
}

void BezierDrawer::ShowPathColor() {
    for (const auto& line : lineList)
        if (line && line->lineRenderer) line->lineRenderer->color(bgLook.color);
}

engine::GameObject* BezierDrawer::CreateNewLine() {
    engine::GameObject* created = engine::Object::Instantiate(lineBgTemp, transform());
    if (!created) return nullptr;
    created->name(BG_LINE);
    created->SetActive(true);
    if (auto* renderer = created->GetComponent<engine::UILineRenderer>()) Style(*renderer, bgLook, colorBG);
    // Being in lineList is what gets the line drawn, saved and recoloured; an object without a
    // BezierUiLine is still returned but takes no part in these.
    if (auto* line = created->GetComponent<BezierUiLine>()) {
        line->drawer = this;
        lineList.emplace_back(line);
    }
    return created;
}

void BezierDrawer::RemoveLine(BezierUiLine* line) {
    // Takes the line off the list without destroying its object.
    std::erase_if(lineList, [line](const engine::Ref<BezierUiLine>& listed) { return listed.get() == line; });
}

std::vector<BLine> BezierDrawer::SaveToServer() const {
    std::vector<BezierLine> lines;
    for (const auto& line : lineList)
        if (line) lines.push_back({line->startPoint, line->tilingNumber});
    return BezierConverter::ConvertToBLine(lines);
}

void BezierDrawer::Unload() {
    DestroyActiveChildren(gamePanel.get());
    DestroyActiveChildren(transform());
    lineList.clear();
    // The handles have just been destroyed, so the panel's list of them is emptied as well; IsLive
    // is asked first so that Instance is used only when there is a panel.
    if (GamePanel::IsLive()) GamePanel::Instance()->pointUIList.clear();
}

void BezierDrawer::LoadJson(const std::string& lines, std::function<void()> callback) {
    Unload();
    MapJson(lines);
    // Set even when the text could not be converted: the drawer then stays empty and the callback
    // still runs at the next Update.
    loaded = std::move(callback);
}

void BezierDrawer::MapJson(const std::string& json) {
    const auto lines = BezierConverter::ConvertToBezier(json);
    GamePanel* panel = GamePanel::Instance();
    if (lines && panel) panel->CreateBezierLine(*lines);
}

std::vector<std::vector<engine::Vector3>> BezierDrawer::GetAllLinePosition() const {
    std::vector<std::vector<engine::Vector3>> positions;
    for (const auto& line : lineList)
        if (line) positions.push_back(line->GetPositions());
    return positions;
}

void BezierDrawer::ClearCreatedLine() {
    // Traced lines made by BezierHandDraw are parented here too, so they go as well; the handles
    // under gamePanel stay.
    for (engine::Transform* child : transform()->children()) engine::Object::Destroy(child->gameObject());
    lineList.clear();
}

void BezierDrawer::Update() {
    for (const auto& line : lineList)
        if (line) line->Draw();
    // Reached after the loop over lineList, so the callback sees freshly drawn lines and can
    // change the list without disturbing the iteration.
    if (!loaded) return;
    const std::function<void()> callback = std::move(loaded);
    // Cleared before the call, so a callback that starts another LoadJson keeps the new callback
    // it stores.
    loaded = nullptr;
    callback();
}
