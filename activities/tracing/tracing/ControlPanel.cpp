/*
 * Connects the path editor's controls to the open blueprint and to the server.
 * UpdateToolsFromServer fills the blueprint list, OnSelect copies one entry's widths and colours
 * into this object and puts its path on the game panel, and OnUploadToServer sends the edited
 * state back and reloads the list. lineType decides which width and colour the slider, the colour
 * field and OnSetupLine work on. InitBezier has to run first, since it attaches the listeners and
 * starts the first load; an upload does nothing until OnSelect has opened a blueprint.
 */
#include "activities/tracing/tracing/ControlPanel.h"
#include "activities/tracing/tracing/BezierDataPanel.h"
#include "activities/tracing/tracing/BezierDrawer.h"
#include "activities/tracing/tracing/BezierToolNetwork.h"
#include "activities/tracing/tracing/GamePanel.h"
#include "activities/tracing/tracing/LoginBezierTool.h"

#include "backend/storage/DownloadFuntion.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/ColorExtensions.h"

#include "engine/app/Input.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <cctype>
#include <cmath>
#include <utility>

namespace {

constexpr const char* kFrontLineName = "FRONT_LINE";
constexpr const char* kBgLineName = "BG_LINE";
constexpr const char* kChosenButton = "43FF00";
constexpr const char* kOtherButton = "0894F7";

void Play(const char* key) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(key);
}

void Show(const engine::Ref<engine::GameObject>& panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

// Accepts "43FF00" and "#43FF00" alike; "43FF0" fails on its five digits and an empty text on its
// zero.
bool IsHexColor(const std::string& text) {
    const std::string digits = !text.empty() && text.front() == '#' ? text.substr(1) : text;
    if (digits.size() != 6 && digits.size() != 8) return false;
    // std::isxdigit is undefined for negative values other than EOF, which a non-ASCII byte would
    // give where char is signed, so the bytes are read as unsigned.
    for (unsigned char c : digits)
        if (!std::isxdigit(c)) return false;
    return true;
}

void Paint(const engine::Ref<engine::Image>& button, const char* hex) {
    if (button) button->color(ColorExtensions::HexToColor(hex));
}

} // namespace

void ControlPanel::InitBezier() {
    if (editBtn) editBtn->onValueChanged.AddListener([this](bool on) { Show(editPanel, on); });
    if (selectGameBtn)
        selectGameBtn->onValueChanged.AddListener([this](bool on) {
            Play("Select");
            Show(panelData, on);
        });
    if (addLineBtn)
        addLineBtn->onValueChanged.AddListener([this](bool on) {
            // Switching the toggle off adds nothing. The line is created before OnSetupLine, so
            // the current width and colour reach the drawer with the new line already there.
            if (!on || !_drawer) return;
            _drawer->CreateNewLine();
            OnSetupLine();
            Play("Select");
        });
    if (colorBtn)
        colorBtn->onValueChanged.AddListener([this](bool on) {
            Play("Select");
            Show(colorPickerPanel, on);
        });
    if (uploadToServer_btn) uploadToServer_btn->onValueChanged.AddListener([this](bool on) { OnUploadToServer(on); });
    if (sliderFillLine) sliderFillLine->onValueChanged().AddListener([this](float size) { LineScaleFill(size); });
    if (lineCodeInput)
        lineCodeInput->onValueChanged().AddListener([this](const std::string& text) { ChangeDrawLineColor(text); });
    const std::pair<engine::Toggle*, PointSnapType> snaps[] = {
        {snapXBtn.get(), PointSnapType::X}, {snapYBtn.get(), PointSnapType::Y}, {snapXYBtn.get(), PointSnapType::XY}};
    for (const auto& [toggle, mode] : snaps)
        if (toggle)
            toggle->onValueChanged.AddListener([mode](bool) {
                if (GamePanel* panel = GamePanel::Instance()) panel->SetSnapMode(mode);
            });
    if (_dataPanel) _dataPanel->onSelect = [this](engine::GameObject* entry) { OnSelect(entry); };
    UpdateToolsFromServer([] { Play("SoundSuccess"); });
}

void ControlPanel::Failed(const std::string& text) {
    engine::Debug::LogError("error " + text);
    if (LoginBezierTool* login = LoginBezierTool::Instance()) login->GoToLogin(text);
}

// Parses the answer and files each blueprint under its id: in the data panel, in listBezierData
// for OnSelect and in categoryDict for the title. The callback runs after a parsed answer and may
// be empty; a failed request or an answer that does not parse goes to Failed instead.
void ControlPanel::UpdateToolsFromServer(std::function<void()> callback) {
    auto loaded = [this, callback = std::move(callback)](std::string answer) {
        auto games = engine::JsonUtility::FromJson<std::vector<BezierTracingGameData>>(answer);
        if (!games) return Failed(games.error());
        for (const BezierTracingGameData& game : *games) {
            std::vector<std::pair<std::string, std::string>> pairs;
            for (const BezierTracingAphabet& blueprint : game.blueprints) {
                pairs.emplace_back(blueprint._id, blueprint.text);
                listBezierData.push_back(blueprint);
                // try_emplace keeps the first category if an id turns up again.
                categoryDict.try_emplace(blueprint._id, game.category);
            }
            if (_dataPanel) _dataPanel->AddData(game.category, pairs);
        }
        if (callback) callback();
    };
    BezierToolNetwork::GetTracingData(token, std::move(loaded), [this](std::string text) { Failed(text); });
}

// Matches the entry by its object's name and replaces the drawer's path and the settings held
// here. An id that is not in the list leaves the open blueprint as it was; the list toggle is
// still switched off and the earlier id is passed to the data panel.
void ControlPanel::OnSelect(engine::GameObject* entry) {
    if (!entry || !_drawer) return;
    const std::string id = entry->name();
    for (const BezierTracingAphabet& blueprint : listBezierData) {
        if (blueprint._id != id) continue;
        _drawer->Unload();
        if (title_txt) title_txt->text(categoryDict[id] + " : " + blueprint.text);
        // Set before ShowGuide, whose download callback compares its own id with this one.
        id_drawline = id;
        line_bg_color = blueprint.line_bg_color.empty() ? BezierDrawer::bgLineColorDefault : blueprint.line_bg_color;
        line_color = blueprint.line_color.empty() ? BezierDrawer::frontLineColorDefault : blueprint.line_color;
        // Widths below 1 count as not set: a stored 0 becomes 10 here and 5 for the front line,
        // while a stored 1 is kept.
        line_bg_size = blueprint.line_bg_size < 1 ? kDefaultLineBgSize : static_cast<float>(blueprint.line_bg_size);
        line_size = blueprint.line_size < 1 ? kDefaultLineSize : static_cast<float>(blueprint.line_size);
        ShowGuide(blueprint);
        selected.try_emplace(id, blueprint.lines);
        // If the lines cannot be converted no path is created, but the title, widths and colours
        // set above still apply.
        if (auto lines = BezierConverter::ConvertToBezier(blueprint.lines))
            if (GamePanel* panel = GamePanel::Instance()) panel->CreateBezierLine(*lines);
        OnSetupLine();
    }
    if (selectGameBtn) selectGameBtn->isOn(false);
    if (_dataPanel) _dataPanel->SelectData(id_drawline);
}

void ControlPanel::ShowGuide(const BezierTracingAphabet& blueprint) {
    if (!GuideImage) return;
    // Hidden first, so the previous blueprint's picture does not stay up while the new one loads
    // or when there is none.
    GuideImage->enabled(false);
    if (blueprint.img_uri.empty()) return;
    // A picture that arrives after another blueprint was opened is not that one's guide.
    DownloadFuntion::Instance()->LoadSprite(
        blueprint.img_uri, engine::BindTo(this, [this, id = blueprint._id](std::shared_ptr<engine::Sprite> picture) {
            if (!picture || !GuideImage || id != id_drawline) return;
            GuideImage->sprite(std::move(picture));
            GuideImage->color(engine::Color::white());
            GuideImage->enabled(true);
        }));
}

// Pushes the stored width and colour of the line chosen by lineType to the controls and the
// drawer. The slider is set without notifying and LineScaleFill is called directly, so the width
// is applied once, even when the slider already stands at that value.
void ControlPanel::OnSetupLine() {
    const bool front = lineType == LineType::FRONT_LINE;
    const float size = front ? line_size : line_bg_size;
    const std::string color = front ? line_color : line_bg_color;
    if (sliderFillLine) sliderFillLine->SetValueWithoutNotify(size);
    LineScaleFill(size);
    if (!color.empty()) ChangeDrawLineColor(color);
}

// Slider moves and OnSetupLine both end here. The width is stored under the current lineType, so
// passing one line's width while the other is chosen would overwrite the wrong setting.
void ControlPanel::LineScaleFill(float size) {
    if (sliderLineText) sliderLineText->text(engine::ToString(size));
    (lineType == LineType::FRONT_LINE ? line_size : line_bg_size) = size;
    if (_drawer) _drawer->ChangeDrawLineSacle(size);
}

void ControlPanel::ChangeDrawLineColor(const std::string& text) {
    if (!IsHexColor(text)) return;
    if (_drawer) {
        _drawer->SetupLineColor(text, "");
        _drawer->ShowPathColor();
    }
    // Written without notifying, because this method is itself the field's change listener.
    if (lineCodeInput) lineCodeInput->SetTextWithoutNotify(text);
    (lineType == LineType::FRONT_LINE ? line_color : line_bg_color) = text;
}

// Switches from the background line to the front line; if the front line is already chosen it
// plays "Wrong" and changes nothing.
void ControlPanel::BtnLineFront() {
    if (lineType != LineType::BG_LINE) return Play("Wrong");
    Paint(btnDraw, kChosenButton);
    Paint(btnDrawBg, kOtherButton);
    Play("Select");
    // Has to change before OnSetupLine, which reads it to pick the width and colour to show.
    lineType = LineType::FRONT_LINE;
    if (currentLineSelect) currentLineSelect->text(kFrontLineName);
    OnSetupLine();
}

// The same switch the other way round. lineType starts as BG_LINE, so this button answers "Wrong"
// until BtnLineFront has run.
void ControlPanel::BtnLineBG() {
    if (lineType != LineType::FRONT_LINE) return Play("Wrong");
    Paint(btnDrawBg, kChosenButton);
    Paint(btnDraw, kOtherButton);
    Play("Select");
    lineType = LineType::BG_LINE;
    if (currentLineSelect) currentLineSelect->text(kBgLineName);
    OnSetupLine();
}

void ControlPanel::OnUploadToServer(bool on) {
    if (!on || id_drawline.empty() || !selected.contains(id_drawline) || !_drawer) return;
    engine::JsonValue body = engine::JsonValue::object();
    body["lines"] = engine::JsonUtility::ToJsonValue(_drawer->SaveToServer());
    body["line_color"] = line_color;
    // The fraction is cut off, not rounded: a slider value of 7.8 is sent as 7.
    body["line_size"] = static_cast<std::int64_t>(std::trunc(line_size));
    body["line_bg_color"] = line_bg_color;
    body["line_bg_size"] = static_cast<std::int64_t>(std::trunc(line_bg_size));
    auto saved = [this](std::string) {
        if (!_dataPanel) return;
        // The reload is handed over as ClearData's callback, and its own callback is null, which
        // leaves out the success sound that InitBezier asks for.
        _dataPanel->ClearData([this] { UpdateToolsFromServer(nullptr); });
    };
    BezierToolNetwork::UpdateTracingBlueprintData(token, id_drawline, body, std::move(saved),
                                                  [this](std::string text) { Failed(text); });
}

// Reacts to the release of Space, so holding the key switches once. isArmToggle true means the
// arms are hidden: it starts false, so the first press sets it and passes false to
// SetDisplayUiArm.
void ControlPanel::Update() {
    if (!engine::Input::GetKeyUp(engine::KeyCode::Space)) return;
    isArmToggle = !isArmToggle;
    if (GamePanel* panel = GamePanel::Instance()) panel->SetDisplayUiArm(!isArmToggle);
}
