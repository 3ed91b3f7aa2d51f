/*
 * Lays out one home page at a time and compares the rectangle of each tile with the expected one.
 * The formats of a case become cells c0, c1 and so on, which are nested into wrappers and handed
 * to an element that is reused for the whole table. After a frame the tiles are found again by id
 * and measured against the page's corners.
 */
#include "home/page/GroupItemElement.h"
#include "tests/home/page/HomePageFixture.h"

#include "engine/core/ObjectTemplate.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using F = HCellFormat;
using Box = std::array<float, 4>;  // left, top, width, height within the page

struct LayoutCase {
    std::vector<F> cells;
    std::vector<Box> boxes;  // one per cell, in cell order
};

// A 600 × 450 page, spacing 0, showing tiles of plain cells.
class GroupItemElementTest : public home_testing::HomePageFixture {
protected:
    GroupItemElementTest() {
        engine::GameObject* obj = engine::GameObject::CreateWith<engine::RectTransform>("Page");
        obj->transform()->SetParent(canvas, false);
        element = obj->AddComponent<GroupItemElement>();
        element->cellPrefab = engine::ObjectTemplate("Tile", [] {
            engine::GameObject* tile = engine::GameObject::CreateWith<engine::RectTransform>("Tile");
            tile->AddComponent<CellItem>();
            return tile;
        });
    }

    // The id is taken from the size before the cell is added, so the n-th format gets id c(n)
    // counted from zero, which the boxes are matched by.
    GroupData Page(const std::vector<F>& formats) const {
        GroupData page;
        for (F format : formats) {
            HomeCellData cell;
            cell._id = "c" + std::to_string(page.cellsData.size());
            cell.format = format;
            page.AddCellData(cell);
        }
        // Nesting looks at the page as a whole, so it waits until the last cell is in: A, A, W
        // becomes [c0 c1] c2.
        page.cellsData = HomePagePanel::CalculateSubGroupData(page.cellsData);
        return page;
    }

    // World y grows upwards, so top is page top minus tile top: a tile whose top edge lies 225
    // below the page's gives 225. The tile must exist, as it is dereferenced unchecked.
    Box BoxOf(const std::string& id) const {
        std::vector<engine::Vector3> page, tile;
        element->RectTransform()->GetWorldCorners(page);
        static_cast<engine::RectTransform*>(Tile(id)->transform())->GetWorldCorners(tile);
        return {tile[0].x - page[0].x, page[1].y - tile[1].y, tile[2].x - tile[0].x, tile[1].y - tile[0].y};
    }

    GroupItemElement* element = nullptr;
};

TEST_F(GroupItemElementTest, EachPageShapeFillsItsTwoByTwoBlock) {
    constexpr F A = F::Cell1x1, W = F::Cell2x1, T = F::Cell1x2, B = F::Cell2x2;
    const std::vector<LayoutCase> cases{
        {{A}, {{0, 0, 300, 225}}},  // the top-left quarter
        {{W}, {{0, 0, 600, 225}}},
        {{T}, {{0, 0, 300, 450}}},
        {{B}, {{0, 0, 600, 450}}},
        {{A, A, A, A}, {{0, 0, 300, 225}, {300, 0, 300, 225}, {0, 225, 300, 225}, {300, 225, 300, 225}}},
        {{W, W}, {{0, 0, 600, 225}, {0, 225, 600, 225}}},
        {{T, T}, {{0, 0, 300, 450}, {300, 0, 300, 450}}},
        // Nested pages: the wrapped cells split their half across the page's grid.
        {{A, A, W}, {{0, 0, 300, 225}, {300, 0, 300, 225}, {0, 225, 600, 225}}},
        {{W, A, A}, {{0, 0, 600, 225}, {0, 225, 300, 225}, {300, 225, 300, 225}}},
        {{T, A, A}, {{0, 0, 300, 450}, {300, 0, 300, 225}, {300, 225, 300, 225}}},
        {{T, A}, {{0, 0, 300, 450}, {300, 0, 300, 225}}},
        {{A, W}, {{0, 0, 300, 225}, {0, 225, 600, 225}}},
    };
    for (const LayoutCase& c : cases) {
        element->Data(Page(c.cells));
        Step();  // the wrappers' grids settle at the end of the frame
        for (std::size_t i = 0; i < c.boxes.size(); ++i) {
            const std::string id = "c" + std::to_string(i);
            ASSERT_TRUE(Tile(id)) << ::testing::PrintToString(c.cells) << " " << id;
            const Box box = BoxOf(id);
            for (std::size_t k = 0; k < 4; ++k)
                EXPECT_NEAR(box[k], c.boxes[i][k], 1e-3f) << ::testing::PrintToString(c.cells) << " " << id;
        }
        // Counts tiles across the scene, so one left from the previous case or made for a wrapper
        // would show up here.
        EXPECT_EQ(engine::Object::FindObjectsOfType<CellItem>().size(), c.boxes.size());
    }
}

} // namespace
