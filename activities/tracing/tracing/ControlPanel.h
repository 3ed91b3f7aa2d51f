#pragma once
#include "activities/tracing/tracing/BezierConverter.h"
#include "activities/tracing/tracing/BezierTracingGameData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class InputField;
class Slider;
class Text;
class Toggle;
} // namespace engine
class BezierDataPanel;
class BezierDrawer;

// Which of a letter's two lines the editor's width and colour controls change.
enum class LineType { BG_LINE = 0, FRONT_LINE = 1 };

// The blueprint editor's tool bar: the list of every curve game's blueprints
// from the server, the open blueprint's path and line settings, and their upload.
class ControlPanel : public engine::MonoBehaviour {
public:
    static constexpr float kDefaultLineSize = 5.0f;
    static constexpr float kDefaultLineBgSize = 10.0f;

    engine::Ref<BezierDrawer> _drawer;
    engine::Ref<BezierDataPanel> _dataPanel;
    engine::Ref<engine::Toggle> editBtn, selectGameBtn, addLineBtn, colorBtn, uploadToServer_btn;
    engine::Ref<engine::Toggle> snapXBtn, snapYBtn, snapXYBtn;
    engine::Ref<engine::GameObject> editPanel, colorPickerPanel, panelData;
    engine::Ref<engine::Slider> sliderFillLine;
    engine::Ref<engine::Text> sliderLineText;
    engine::Ref<engine::Image> btnDraw, btnDrawBg;
    engine::Ref<engine::Text> currentLineSelect;
    engine::Ref<engine::InputField> lineCodeInput;
    engine::Ref<engine::Text> title_txt;
    engine::Ref<engine::Image> GuideImage; // the open blueprint's picture under its path

    std::string token; // the author's session token, for the editor's requests only
    std::string id_drawline;
    std::map<std::string, std::vector<BLine>> selected;
    std::vector<BezierTracingAphabet> listBezierData;
    std::map<std::string, std::string> categoryDict;
    float line_size = kDefaultLineSize;
    float line_bg_size = kDefaultLineBgSize;
    std::string line_color;
    std::string line_bg_color;
    LineType lineType = LineType::BG_LINE;
    bool isArmToggle = false;

    // Wires the controls and loads the list.
    void InitBezier();
    void UpdateToolsFromServer(std::function<void()> callback);
    // Opens the blueprint whose id is the object's name.
    void OnSelect(engine::GameObject* entry);
    void OnSetupLine();
    void LineScaleFill(float size);
    // Only a whole hex colour (an optional "#", then 6 or 8 digits) is applied and kept.
    void ChangeDrawLineColor(const std::string& text);
    void BtnLineFront();
    void BtnLineBG();
    void OnUploadToServer(bool on);

protected:
    void Update() override;

private:
    void Failed(const std::string& text);
    // The blueprint's picture as the guide under its path; none without a picture.
    void ShowGuide(const BezierTracingAphabet& blueprint);
};
