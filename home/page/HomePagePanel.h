#pragma once
#include "foundation/core/Singleton.h"
#include "home/page/GroupData.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Texture2D;
}

class HandleHeader;
class LayoutController;

// The home page: the cells of the child's current home group as a
// horizontally scrolling row of two-by-two pages, then the next-group button
// page. The cells are packed into pages in their order, the full pages after
// the first are shuffled, and the list opens at the page of the cell played
// last. The packed pages are kept until the group is reloaded.
class HomePagePanel : public Singleton<HomePagePanel> {
public:
    // Set in the scene.
    engine::Ref<LayoutController> layoutController;
    engine::Ref<HandleHeader> handleHeader;
    std::shared_ptr<engine::Texture2D> nextTexture;
    std::shared_ptr<engine::Texture2D> shuffleTexture;

    // The packed pages of the current group; none: pack them again.
    std::optional<std::vector<GroupData>> currentGroupCellData;

    // Rebuilds the pages and the list from the home data's current cells.
    void ProcessData();
    // The next-group button: choose the next group, hide the cells, reload.
    void OnClickNext();
    // Reloads after the current group was changed elsewhere.
    void SetProcess();
    void SnapLastIndex();
    void ResetCellData() { currentGroupCellData.reset(); }
    // The page's index in the list shown; 0 with a warning when it is not there.
    std::int32_t GetGroupIndexOf(const GroupData& page) const;
    const std::shared_ptr<engine::Texture2D>& GetNextTexture() const { return nextTexture; }
    const std::shared_ptr<engine::Texture2D>& GetShuffleTexture() const { return shuffleTexture; }

    // The pages of the cells: packed, shuffled when asked, their smaller cells nested.
    static std::vector<GroupData> PackPages(const std::vector<HomeCellData>& cells, bool isShuffle);
    // Packs the cells, in order, into pages. A cell that cannot be shown is
    // logged and left out; no cells give one empty page.
    static std::vector<GroupData> CalculateGroupData(const std::vector<HomeCellData>& cells);
    // The first page, then the full later pages in random order, then the
    // other pages in their order. A later cell of unknown format raises
    // std::out_of_range.
    static std::vector<GroupData> UseShuffleGroup(bool isShuffle, std::vector<GroupData> pages);
    // Nests the smaller cells of a page into wrapper cells for the layout.
    static std::vector<HomeCellData> CalculateSubGroupData(const std::vector<HomeCellData>& cells);
    // The first page holding a cell (or a wrapped cell) with the id; 0 when none or no id.
    static std::int32_t GroupIndexWithCellId(const std::vector<GroupData>& pages, const std::optional<std::string>& findId);

protected:
    void Start() override;

private:
    // Runs the hide animation, then reloads the group.
    void ReloadGroup(bool fromLeft);
};
