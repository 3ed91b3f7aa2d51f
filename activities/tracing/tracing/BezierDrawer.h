#pragma once
#include "activities/tracing/tracing/BezierConverter.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
class Transform;
class UILineRenderer;
} // namespace engine
class BezierUiLine;

// Owns the path lines of a letter: makes them from their template, samples
// them every frame and gives the path and traced lines their colours and widths.
class BezierDrawer : public engine::MonoBehaviour {
public:
    static constexpr const char* FRONT_LINE = "FrontLine";
    static constexpr const char* BG_LINE = "BgLine";
    static constexpr const char* frontLineColorDefault = "#063BFF";
    static constexpr const char* bgLineColorDefault = "#FFFFFF";

    // How the lines made from one of the two templates look.
    struct LineLook {
        engine::Color color = engine::Color::white();
        float width = 1.0f;
    };

    engine::Ref<engine::Transform> gamePanel; // parent of the point handles
    engine::ObjectTemplate lineBgTemp;        // a path line: a thick line and a BezierUiLine
    std::shared_ptr<engine::Material> colorBG;
    std::shared_ptr<engine::Material> color;
    std::vector<engine::Ref<BezierUiLine>> lineList;
    LineLook bgLook;
    LineLook frontLook;

    // Empty texts take the defaults; both are hex colours ("#" optional, 6 or 8 digits).
    void SetupLineColor(const std::string& bgColor, const std::string& frontColor);
    // Widths of the path and traced lines, in tenths of a unit.
    void Change_LineBg_DrawLine_Size(float sizeBg, float sizeFront);
    // Every drawn line's width becomes size / 10.
    void ChangeDrawLineSacle(float size);
    // Every drawn line takes the path lines' colour.
    void ShowPathColor();
    // A path line under the drawer, in lineList.
    engine::GameObject* CreateNewLine();
    void RemoveLine(BezierUiLine* line);
    std::vector<BLine> SaveToServer() const;
    // Destroys the handles and the lines.
    void Unload();
    // Replaces the lines by those of the text; `callback` runs once they are sampled.
    void LoadJson(const std::string& lines, std::function<void()> callback);
    void MapJson(const std::string& json);
    std::vector<std::vector<engine::Vector3>> GetAllLinePosition() const;
    // Destroys every object under the drawer: the path lines and the traced ones.
    void ClearCreatedLine();
    // Gives a thick line the look of one kind.
    static void Style(engine::UILineRenderer& line, const LineLook& look,
                      const std::shared_ptr<engine::Material>& material);

protected:
    void Update() override;

private:
    std::function<void()> loaded;
};
