/*
 * Fills a shortcut tile from a director cell and sends its tap to the matching part of the app.
 * Setup decodes the cell's data into director, which the title, the frame, the daily mark and the
 * tap all depend on. When there is no director, the title and frame keep their look and a tap does
 * nothing.
 */
#include "home/page/NewCellItem.h"

#include "backend/localization/StringExtension.h"
#include "backend/localization/UILocalization.h"
#include "foundation/utility/ColorExtensions.h"
#include "home/menu/MenuControl.h"
#include "home/newhome/NewHomePagePanel.h"
#include "home/page/HomePageHooks.h"
#include "home/scene/GameDirector.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

#include <array>
#include <stdexcept>
#include <utility>

// Codes are compared exactly, case included: "#0E8DE1" gives 3, but "#0e8de1" matches nothing and
// gives 2. No listed colour uses 2, which keeps that index for the rest.
int NewCellItem::FrameIndex(const std::string& colorCode) {
    static constexpr std::array<std::pair<const char*, int>, 7> kFrames{{{"#FFC944", 0},
                                                                         {"#FF5F6B", 1},
                                                                         {"#0E8DE1", 3},
                                                                         {"#45E366", 4},
                                                                         {"#04C4B5", 5},
                                                                         {"#D66A7F", 6},
                                                                         {"#41297F", 7}}};
    for (const auto& [code, index] : kFrames)
        if (colorCode == code) return index;
    return 2;
}

void NewCellItem::Setup(const HomeCellData& data) {
    BindTile(data);
    // The director is decoded from the tile's own cellData, so BindTile has to run before this.
    director = cellData.MapData<DirectorGame>();
    // An image that is already set is kept, so the lookup is not repeated when the tile is set up
    // again.
    if (!img && child) img = child->GetComponent<engine::RawImage>();
    LoadPicture(false);
    JoinGroupAnimation();
    SetupTapTitle();
    if (iconPass) iconPass->SetActive(false);
}

void NewCellItem::SetupTapTitle() {
    if (!director) return;
    if (uILocalization) uILocalization->SetKey(director->name);
    if (title) {
        title->text(StringExtension::Translate(director->name));
        if (auto* outline = title->GetComponent<engine::Outline>()) {
            try {
                outline->effectColor(ColorExtensions::HexToColor(director->color_code));
            } catch (const std::logic_error&) {
                // A colour that does not parse leaves the outline as it is.
            }
        }
    }
    // The frame pictures belong to the home panel. Without a panel, or with fewer pictures than
    // the index needs, the frame keeps its present sprite.
    if (auto* panel = engine::Object::FindObjectOfType<NewHomePagePanel>(true); frame && panel) {
        const auto& frames = panel->TopicImage();
        const auto index = static_cast<std::size_t>(FrameIndex(director->color_code));
        if (index < frames.size()) frame->sprite(frames[index]);
    }
    // The hook may be unset, in which case the mark is hidden.
    if (newNavigate)
        newNavigate->SetActive(HomePageHooks::isDailyGameActive && HomePageHooks::isDailyGameActive(director->type));
}

void NewCellItem::OnClick() {
    if (cellData.type != HCellType::Director || !director) return;
    // The playground's nested cells are stored before the jump, so that they are in place however
    // soon the destination opens.
    if (director->type == GameDirectorType::PlayGround)
        MenuFancy::MenuControl::HomeMenuDatas = cellData.childCellData;
    // The destination gets the title as shown on the tile, already translated, or an empty string
    // when the tile has no title.
    GameDirector::GoTo(director->type, title ? title->text() : std::string());
}
