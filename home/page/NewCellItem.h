#pragma once
#include "home/page/CellItem.h"

#include <optional>
#include <string>

namespace Localization {
class UILocalization;
}

namespace engine {
class Image;
class Text;
} // namespace engine

// The shortcut tile of the newer home page: a titled tile of a director cell,
// framed in its colour, that jumps to another part of the app.
class NewCellItem : public CellItem {
public:
    // Set on the tile's template.
    engine::Ref<engine::GameObject> newNavigate;  // a daily quest is open for the destination
    engine::Ref<engine::Text> title;
    engine::Ref<engine::GameObject> child;  // carries the picture
    engine::Ref<Localization::UILocalization> uILocalization;
    engine::Ref<engine::Image> frame;

    std::optional<DirectorGame> director;

    void Setup(const HomeCellData& data) override;
    void OnClick() override;
    void SetupTapTitle();

    // The index of the topic frame for a colour; unlisted colours take 2.
    static int FrameIndex(const std::string& colorCode);
};
