/*
 * Builds the editor's scene in code, as one object tree under a single canvas, and wires the
 * components to each other by setting their fields directly. Small builders make the templates for
 * path lines, points, arms, categories and entries, which are fetched by name and handed to the
 * components that use them. Build goes from back to front: guide picture, drawer, handle panel,
 * tool bar with edit panel and list, and last the sign-in panel. That order also follows the
 * wiring: the handle panel needs the drawer, the tool bar needs the drawer and the guide, and the
 * sign-in panel needs the tool bar.
 */
#include "activities/tracing/tracing/BezierToolScene.h"
#include "activities/tracing/tracing/BezierCategoryItem.h"
#include "activities/tracing/tracing/BezierDataPanel.h"
#include "activities/tracing/tracing/BezierDrawer.h"
#include "activities/tracing/tracing/BezierUiArm.h"
#include "activities/tracing/tracing/BezierUiLine.h"
#include "activities/tracing/tracing/BezierUiPoint.h"
#include "activities/tracing/tracing/ControlPanel.h"
#include "activities/tracing/tracing/GamePanel.h"
#include "activities/tracing/tracing/LoginBezierTool.h"
#include "activities/tracing/tracing/TracingScene.h"

#include "foundation/ui/UiBuild.h"
#include "foundation/utility/ColorExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Material.h"
#include "engine/media/components/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UILineRenderer.h"

#include <iterator>
#include <memory>
#include <string>

namespace BezierToolScene {

namespace {

constexpr const char* kPathLineTemplate = "BezierTool/BgLine";
constexpr const char* kPointTemplate = "BezierTool/Point";
constexpr const char* kArmTemplate = "BezierTool/Arm";
constexpr const char* kCategoryTemplate = "BezierTool/Category";
constexpr const char* kEntryTemplate = "BezierTool/Entry";
constexpr const char* kLineShader = "UI/Default";

constexpr engine::Vector2 kHandleSize{24.0f, 24.0f};
constexpr engine::Vector2 kArmSize{16.0f, 16.0f};
constexpr float kBarX = 60.0f; // the tool bar's toggles, in a column from the top left
constexpr float kBarTop = -160.0f;
// The step is negative because the rows run downwards: row 0 lies at y = -160 and row 7 at -160 -
// 490 = -650. A step of 70 leaves 10 units between toggles 60 high.
constexpr float kBarStep = -70.0f;
constexpr engine::Vector2 kToggleSize{60.0f, 60.0f};
constexpr engine::Vector2 kFieldSize{320.0f, 60.0f};
constexpr engine::Vector2 kSliderSize{400.0f, 40.0f};
constexpr engine::Vector2 kLabelSize{400.0f, 50.0f};
// Shared by the entry's size, the category's size and the category's entryHeight, so a change here
// keeps the three in step.
constexpr float kEntryHeight = 60.0f;
constexpr engine::Vector2 kEntrySize{300.0f, kEntryHeight};
constexpr engine::Vector2 kCategorySize{320.0f, kEntryHeight};
// Anchored to the middle of the right edge. Measured about its centre, the list reaches from 380
// to 20 units left of that edge.
constexpr QuorUI::RectLayout kListArea{
    .anchorMin = {1.0f, 0.5f}, .anchorMax = {1.0f, 0.5f}, .position = {-200.0f, 0.0f}, .size = {360.0f, 900.0f}};
constexpr QuorUI::RectLayout kEditArea = QuorUI::At({0.0f, -440.0f}, {1200.0f, 160.0f});
constexpr QuorUI::RectLayout kTitle = QuorUI::At({0.0f, 480.0f}, {800.0f, 60.0f});
// The same grey that BezierUiPoint gives a handle that is not selected; change both together, or a
// new handle looks different from one that was deselected.
constexpr engine::Color kUnselected{0.5f, 0.5f, 0.5f, 1.0f};
// The colour picker's swatches, beside the colour field; a swatch writes its colour into the field.
constexpr const char* kPalette[] = {"#FFFFFF", "#000000", "#063BFF", "#FA5252", "#40C057", "#F59F00"};
constexpr engine::Vector2 kSwatchSize{50.0f, 50.0f};
constexpr float kSwatchStep = 60.0f;
constexpr QuorUI::RectLayout kGuide = QuorUI::At({0.0f, 0.0f}, {600.0f, 600.0f});

constexpr QuorUI::RectLayout TopLeft(engine::Vector2 position, engine::Vector2 size) {
    return {.anchorMin = {0.0f, 1.0f}, .anchorMax = {0.0f, 1.0f}, .position = position, .size = size};
}

engine::Toggle* MakeToggle(const std::string& name, engine::Transform* parent, int row) {
    engine::Image* box = QuorUI::MakeImage(name, parent, TopLeft({kBarX, kBarTop + kBarStep * row}, kToggleSize));
    auto* toggle = box->gameObject()->AddComponent<engine::Toggle>();
    toggle->targetGraphic(box);
    // Sets the starting state without a change event, so building the bar does not count as a
    // press.
    toggle->SetIsOnWithoutNotify(false);
    return toggle;
}

engine::InputField* MakeField(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout) {
    engine::Image* frame = QuorUI::MakeImage(name, parent, layout);
    auto* field = frame->gameObject()->AddComponent<engine::InputField>();
    field->textComponent(QuorUI::MakeWith<engine::Text>("Text", frame->transform(), QuorUI::Fill()));
    return field;
}

// The line covers its whole parent, so it must not take rays, or it could catch the clicks and
// drags meant for the handles. Setting lineRenderer here spares BezierUiLine::Start the lookup.
engine::GameObject* BuildPathLine() {
    auto* line = QuorUI::MakeWith<engine::UILineRenderer>(BezierDrawer::BG_LINE, nullptr, QuorUI::Fill());
    line->raycastTarget(false);
    line->gameObject()->AddComponent<BezierUiLine>()->lineRenderer = line;
    return line->gameObject();
}

engine::GameObject* BuildPoint() {
    auto* image = QuorUI::MakeWith<engine::Image>("BezierPoint", nullptr, kHandleSize);
    image->color(kUnselected);
    image->gameObject()->AddComponent<BezierUiPoint>();
    return image->gameObject();
}

// The handle is smaller than a point's, 16 against 24 units, and carries the LineRenderer in which
// BezierUiArm draws the stretch from the point to the arm.
engine::GameObject* BuildArm() {
    auto* image = QuorUI::MakeWith<engine::Image>("BezierArm", nullptr, kArmSize);
    auto* arm = image->gameObject()->AddComponent<BezierUiArm>();
    arm->_lineRenderer = image->gameObject()->AddComponent<engine::LineRenderer>();
    return image->gameObject();
}

engine::GameObject* BuildEntry() {
    // Half the width as x puts the entry's left edge on its parent's left edge: 300 / 2 = 150.
    engine::Button* button = QuorUI::MakeButton("Blueprint", nullptr, TopLeft({kEntrySize.x / 2, 0.0f}, kEntrySize));
    QuorUI::MakeText("Text", button->transform(), QuorUI::Fill());
    return button->gameObject();
}

engine::GameObject* BuildCategory() {
    engine::RectTransform* root = QuorUI::MakeRect("Category", nullptr, kCategorySize);
    auto* item = root->gameObject()->AddComponent<BezierCategoryItem>();
    item->_title = QuorUI::MakeText("Title", root, QuorUI::Fill());
    // Fetched inside the category builder, so a category template brings its entry template with
    // it.
    item->_blueprintItemTemp = engine::ObjectTemplate::FindOrRegister(kEntryTemplate, BuildEntry);
    item->entryHeight = kEntryHeight;
    return root->gameObject();
}

} // namespace

void Build(engine::Scene) {
    TracingScene::BuildCamera();
    engine::Transform* canvas = QuorUI::MakeCanvas("BezierToolCanvas", 0)->transform();
    // The guide picture lies under the path and its handles, and takes no touch.
    engine::Image* guide = QuorUI::MakeImage("ImgHolder", canvas, kGuide);
    guide->raycastTarget(false);
    guide->enabled(false);

    auto* drawer = QuorUI::MakeRect("Drawer", canvas, QuorUI::Fill())->gameObject()->AddComponent<BezierDrawer>();
    drawer->lineBgTemp = engine::ObjectTemplate::FindOrRegister(kPathLineTemplate, BuildPathLine);
    // Two materials of one shader rather than a shared one, so that the path line and the traced
    // line can be coloured apart.
    drawer->colorBG = std::make_shared<engine::Material>(kLineShader);
    drawer->color = std::make_shared<engine::Material>(kLineShader);
    auto* panel = QuorUI::MakeRect("GamePanel", canvas, QuorUI::Fill())->gameObject()->AddComponent<GamePanel>();
    panel->isTool = true;
    panel->drawer = drawer;
    panel->tempBezierPoint = engine::ObjectTemplate::FindOrRegister(kPointTemplate, BuildPoint);
    panel->tempArmPoint = engine::ObjectTemplate::FindOrRegister(kArmTemplate, BuildArm);
    // Drawer and panel refer to each other, so this link has to wait until the panel exists.
    drawer->gamePanel = panel->transform();

    engine::RectTransform* bar = QuorUI::MakeRect("ControlPanel", canvas, QuorUI::Fill());
    auto* control = bar->gameObject()->AddComponent<ControlPanel>();
    control->_drawer = drawer;
    control->title_txt = QuorUI::MakeText("Title", bar, kTitle);
    control->GuideImage = guide;
    control->editBtn = MakeToggle("Edit", bar, 0);
    control->selectGameBtn = MakeToggle("SelectGame", bar, 1);
    control->addLineBtn = MakeToggle("AddLine", bar, 2);
    control->colorBtn = MakeToggle("Color", bar, 3);
    control->uploadToServer_btn = MakeToggle("Upload", bar, 4);
    control->snapXBtn = MakeToggle("SnapX", bar, 5);
    control->snapYBtn = MakeToggle("SnapY", bar, 6);
    control->snapXYBtn = MakeToggle("SnapXY", bar, 7);

    engine::RectTransform* edit = QuorUI::MakeRect("EditPanel", bar, kEditArea);
    control->editPanel = edit->gameObject();
    auto* slider = QuorUI::MakeWith<engine::Slider>("LineWidth", edit, kSliderSize);
    // The widths run from 1 to 20, so the slider cannot give a line of zero width.
    slider->minValue(1.0f);
    slider->maxValue(20.0f);
    control->sliderFillLine = slider;
    control->sliderLineText = QuorUI::MakeText("LineWidthText", edit, QuorUI::At({0.0f, 50.0f}, kLabelSize));
    engine::Button* drawButton = QuorUI::MakeButton("FrontLine", edit, QuorUI::At({-400.0f, 0.0f}, kToggleSize));
    // The captured pointer is plain, not a Ref: the button lies below the control panel's object
    // in the tree and goes with it when that object is destroyed.
    drawButton->onClick().AddListener([control] { control->BtnLineFront(); });
    control->btnDraw = drawButton->GetComponent<engine::Image>();
    engine::Button* bgButton = QuorUI::MakeButton("BgLine", edit, QuorUI::At({-320.0f, 0.0f}, kToggleSize));
    bgButton->onClick().AddListener([control] { control->BtnLineBG(); });
    control->btnDrawBg = bgButton->GetComponent<engine::Image>();
    control->currentLineSelect = QuorUI::MakeText("CurrentLine", edit, QuorUI::At({-360.0f, 50.0f}, kLabelSize));
    engine::RectTransform* picker = QuorUI::MakeRect("ColorPicker", edit, QuorUI::At({400.0f, 0.0f}, kFieldSize));
    control->colorPickerPanel = picker->gameObject();
    control->lineCodeInput = MakeField("LineColor", picker, QuorUI::Fill());
    for (std::size_t i = 0; i < std::size(kPalette); ++i) {
        const std::string hex = kPalette[i];
        // Starts at the field's left edge and moves in by half a swatch: the first centre is -160
        // + 25 = -135, and the sixth is -135 + 5 * 60 = 165. The step of 60 leaves 10 units
        // between swatches.
        const float x = -kFieldSize.x / 2 + kSwatchSize.x / 2 + kSwatchStep * static_cast<float>(i);
        engine::Button* swatch = QuorUI::MakeButton("Swatch " + hex, picker, QuorUI::At({x, 60.0f}, kSwatchSize));
        swatch->GetComponent<engine::Image>()->color(ColorExtensions::HexToColor(hex));
        // The handler holds a Ref and its own copy of the colour string, because hex ends with
        // this turn of the loop; if the field is gone, the click does nothing.
        const engine::Ref<engine::InputField> field(control->lineCodeInput.get());
        swatch->onClick().AddListener([field, hex] {
            if (field) field->text(hex);
        });
    }
    // Both start hidden, and separately: the picker lies inside the edit panel, so showing the
    // panel alone leaves the picker hidden.
    picker->gameObject()->SetActive(false);
    edit->gameObject()->SetActive(false);

    engine::RectTransform* list = QuorUI::MakeRect("PanelData", bar, kListArea);
    auto* data = list->gameObject()->AddComponent<BezierDataPanel>();
    data->_categoriesTemp = engine::ObjectTemplate::FindOrRegister(kCategoryTemplate, BuildCategory);
    data->_content = list;
    control->_dataPanel = data;
    control->panelData = list->gameObject();

    // Made last and directly on the canvas, so that it lies over the other panels and its
    // full-size backdrop covers them.
    engine::RectTransform* login = QuorUI::MakeRect("LoginPanel", canvas, QuorUI::Fill());
    auto* tool = login->gameObject()->AddComponent<LoginBezierTool>();
    tool->loginCanvas = login;
    tool->control = control;
    QuorUI::MakeImage("Backdrop", login, QuorUI::Fill());
    tool->userField = MakeField("User", login, QuorUI::At({0.0f, 80.0f}, kFieldSize));
    tool->passField = MakeField("Password", login, QuorUI::At({0.0f, 0.0f}, kFieldSize));
    tool->passField->contentType(engine::InputField::ContentType::Password);
    tool->loginBtn = QuorUI::MakeButton("Login", login, QuorUI::At({0.0f, -80.0f}, kFieldSize));
}

} // namespace BezierToolScene
