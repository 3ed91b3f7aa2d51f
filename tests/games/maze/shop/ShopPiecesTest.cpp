// The shop's pieces on their own: the snap distance on both sides of its threshold, and the
// content's music volume.
#include "games/maze/shop/ItemHandler.h"
#include "games/maze/shop/ShopData.h"
#include "tests/support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class ShopPiecesTest : public testing_support::EngineFixture {};

// A piece snaps when it is closer than 90.01243 to its snap point, the distance compared in
// double precision: 90.0124 snaps, the nearest distance above 90.01243 does not.
TEST_F(ShopPiecesTest, APieceSnapsOnlyCloserThanTheSnapDistance) {
    struct Case {
        float distance;
        bool snaps;
    };
    const float above = std::nextafter(static_cast<float>(ItemHandler::kSnapDistance), 100.0f);
    for (const Case& row : {Case{90.0124f, true}, Case{above, false}, Case{0.0f, true}, Case{200.0f, false}}) {
        engine::GameObject* object = engine::GameObject::Create("Piece");
        object->transform()->position({row.distance, 0.0f, 0.0f});
        auto* piece = object->AddComponent<ItemHandler>();
        Step();
        EXPECT_EQ(piece->inRightPosition, row.snaps) << row.distance;
        EXPECT_EQ(piece->previous_position.x, row.snaps ? 0.0f : row.distance) << row.distance;
    }
}

// A piece being dragged takes the snap point as its return point but is not placed yet.
TEST_F(ShopPiecesTest, ADraggedPieceIsNotPlaced) {
    engine::GameObject* object = engine::GameObject::Create("Piece");
    object->transform()->position({10.0f, 0.0f, 0.0f});
    auto* piece = object->AddComponent<ItemHandler>();
    piece->RightPosition = {20.0f, 0.0f, 0.0f};
    piece->selected = true;
    Step();
    EXPECT_FALSE(piece->inRightPosition);
    EXPECT_EQ(piece->previous_position.x, 20.0f);
}

TEST(ShopDataTest, MusicVolumeThatIsNoNumberPlaysAtOne) {
    for (const auto& [text, volume] : {std::pair{"0.4", 0.4f}, {"", 1.0f}, {"loud", 1.0f}}) {
        DDv2GameData set;
        set.bgm_volume = text;
        EXPECT_FLOAT_EQ(set.MusicVolume(), volume) << text;
    }
}

} // namespace
