/*
 * Checks that a SpriteShape keeps the textures and sprites given to it, and that a Spline keeps
 * its points in order through inserts, moves and removals. The first test needs a running engine,
 * since a component sets the texture in Start, which runs during Step(). The second works on a
 * Spline alone and counts logged errors to tell accepted calls from refused ones.
 */
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteShapeController.h"
#include "engine/graphics/Texture2D.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace engine;

using SpriteShapeTest = testing_support::EngineFixture;

// Gives the ground beside it its fill texture before the first frame, as a game's setup does.
class GroundDresser : public MonoBehaviour {
public:
    // Public so that the test can compare this very texture with the one read back.
    std::shared_ptr<Texture2D> texture = std::make_shared<Texture2D>(4, 4);

protected:
    // Needs the controller on the same object and a shape already set on it, since neither pointer
    // is checked. The test sets both up before Step().
    void Start() override { GetComponent<SpriteShapeController>()->spriteShape()->fillTexture(texture); }
};

TEST_F(SpriteShapeTest, AFillTextureSetBeforeTheFirstFrameReadsBack) {
    GameObject* ground = GameObject::Create("Ground");
    auto* shape = ground->AddComponent<SpriteShapeController>();
    shape->spriteShape(std::make_shared<SpriteShape>());
    auto edge = Sprite::Create(std::make_shared<Texture2D>(8, 8), {0.0f, 0.0f, 8.0f, 8.0f}, {0.5f, 0.5f});
    shape->spriteShape()->edgeSprite(edge);
    auto* dresser = ground->AddComponent<GroundDresser>();
    Step();
    EXPECT_EQ(shape->spriteShape()->fillTexture(), dresser->texture);
    EXPECT_EQ(shape->spriteShape()->edgeSprite(), edge);
}

TEST_F(SpriteShapeTest, SplinePointsKeepTheirPositionsAndTangents) {
    testing_support::LogCapture log;
    Spline spline;
    spline.InsertPointAt(0, {0.0f, 0.0f});
    spline.InsertPointAt(1, {4.0f, 0.0f});
    // Inserting at 1 moves the point (4, 0) from index 1 to index 2.
    spline.InsertPointAt(1, {2.0f, 1.0f}); // between the two
    spline.SetLeftTangent(1, {-0.5f, 0.0f});
    spline.SetRightTangent(1, {0.5f, 0.2f});
    ASSERT_EQ(spline.GetPointCount(), 3);
    EXPECT_EQ(spline.GetPosition(1), (Vector3{2.0f, 1.0f}));
    EXPECT_EQ(spline.GetLeftTangent(1), (Vector3{-0.5f, 0.0f}));
    EXPECT_EQ(spline.GetRightTangent(1), (Vector3{0.5f, 0.2f}));
    // A point whose tangents were never set has zero tangents.
    EXPECT_EQ(spline.GetRightTangent(2), Vector3::zero());
    spline.SetPosition(2, {5.0f, -1.0f});
    // The later points move down by one, so the former points 1 and 2 are now 0 and 1.
    spline.RemovePointAt(0);
    EXPECT_EQ(spline.GetPosition(0), (Vector3{2.0f, 1.0f}));
    EXPECT_EQ(spline.GetPosition(1), (Vector3{5.0f, -1.0f}));
    EXPECT_EQ(log.Count(LogType::Error), 0u);

    // Outside the points: logged, nothing changes.
    spline.InsertPointAt(3, {9.0f, 9.0f});
    // With two points left the last index is 1, so 2 is already outside.
    spline.SetPosition(2, {9.0f, 9.0f});
    spline.RemovePointAt(-1);
    EXPECT_EQ(spline.GetPosition(5), Vector3::zero());
    EXPECT_EQ(spline.GetPointCount(), 2);
    // One error for each refused call: the insert, the move, the removal and the read at 5.
    EXPECT_EQ(log.Count(LogType::Error), 4u);
}

} // namespace
