/*
 * Checks the world-space boxes of line and mesh renderers, whether those boxes count as seen by
 * the main camera, and when a canvas line needs its geometry rebuilt. The first two tests run
 * through tables whose entries build a renderer on demand, so each case sets up its own object and
 * states the expected result. Visibility rests on the same boxes, so a change to how widths or
 * transforms enter the bounds affects both tests. The canvas line is separate: it is checked
 * through its dirty flag alone.
 */
#include "engine/media/components/LineRenderer.h"
#include "engine/media/components/MeshRenderer.h"
#include "engine/ui/UILineRenderer.h"

#include "engine/math/Quaternion.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/CanvasFixture.h"

#include <functional>

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing_support::ExpectNear;

class RendererBoundsTest : public testing_support::CanvasFixture {
protected:
    // An object at (10, 0, 0), scaled by 2 and turned a quarter about z.
    template <typename T>
    static T* MakePlaced(const std::string& name) {
        // With this placement a local point (x, y) lands at (10 − 2y, 2x), so local width becomes
        // world height. An error in the order of scale and rotation would show in the expected
        // boxes.
        auto* go = GameObject::Create(name);
        go->transform()->position({10, 0, 0});
        go->transform()->localScale({2, 2, 2});
        go->transform()->rotation(Quaternion::Euler(0, 0, 90));
        return go->AddComponent<T>();
    }
    // The end is half as wide as the start, so bounds that took the end width or an average would
    // come out too small.
    static LineRenderer* MakeLine(std::vector<Vector3> points, float width, bool worldSpace) {
        auto* line = MakePlaced<LineRenderer>("line");
        line->SetPositions(points);
        line->startWidth(width);
        line->endWidth(width / 2);
        line->useWorldSpace(worldSpace);
        return line;
    }
};

TEST_F(RendererBoundsTest, LinesBoxTheirPointsAndWidthsAndMeshesTheirLocalBox) {
    struct Case {
        const char* name;
        std::function<Renderer*()> make;
        Vector3 center, size;
    };
    // The local line spans x 0 to 4 and, padded by half its width of 1, has the size (5, 1, 1)
    // around (2, 0, 0). Doubled and turned, that is (2, 10, 2) around (10, 4, 0).
    const Case cases[] = {
        {"world line: the transform is ignored, the widest width pads every side",
         [] {
             // The widest width is 1 × 2 = 2, so each side gains 1: x runs from −1 to 5, y from −1
             // to 3 and z from −1 to 1.
             auto* line = MakeLine({{0, 0, 0}, {4, 2, 0}}, 1.0f, true);
             line->widthMultiplier(2.0f);
             return line;
         },
         {2, 1, 0}, {6, 4, 2}},
        {"local line: the padded box follows position, scale and rotation",
         [] { return MakeLine({{0, 0, 0}, {4, 0, 0}}, 1.0f, false); }, {10, 4, 0}, {2, 10, 2}},
        {"line without points: the object's position",
         [] { return MakeLine({}, 1.0f, true); }, {10, 0, 0}, {0, 0, 0}},
        {"mesh without a box: the object's position",
         [] { return MakePlaced<MeshRenderer>("mesh"); }, {10, 0, 0}, {0, 0, 0}},
        {"skinned mesh with a box: the box transformed",
         [] {
             auto* mesh = MakePlaced<SkinnedMeshRenderer>("skin");
             // The centre (1, 0, 0) goes to (10, 2, 0). The size (2, 4, 1) doubles to (4, 8, 2),
             // and the quarter turn swaps x and y.
             mesh->localBounds(Bounds({1, 0, 0}, {2, 4, 1}));
             return mesh;
         },
         {10, 2, 0}, {8, 4, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bounds box = c.make()->bounds();
        ExpectNear(box.center(), c.center);
        ExpectNear(box.size(), c.size);
    }
}

TEST_F(RendererBoundsTest, VisibleWhileTheBoundsOverlapTheMainCamerasView) {
    // An orthographic view 5 high on each side of the axis, 8.33 wide (1000 × 600 screen).
    auto* cameraObject = GameObject::Create("Main Camera");
    // The tag is what makes this the main camera; the object's name plays no part in the check.
    cameraObject->tag("MainCamera");
    cameraObject->AddComponent<Camera>()->orthographic(true);
    // Placed back along z, so that objects at z = 0 lie in front of the camera.
    cameraObject->transform()->position({0, 0, -10});

    auto worldLine = [](Vector3 from, Vector3 to, float width) {
        auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
        line->SetPositions(std::vector<Vector3>{from, to});
        line->startWidth(width);
        line->endWidth(width);
        return line;
    };
    // The box is centred on the object; a zero size tests a single point.
    auto mesh = [](Vector3 position, Vector3 size) {
        auto* go = GameObject::Create("mesh");
        go->transform()->position(position);
        auto* renderer = go->AddComponent<MeshRenderer>();
        renderer->localBounds(Bounds(Vector3::zero(), size));
        return renderer;
    };
    struct Case {
        const char* name;
        std::function<Renderer*()> make;
        bool visible;
    };
    // The side edges are at x = ±8.33. A line from x = 9 with width 1 reaches back to 8.5 and
    // stays outside, while width 2 reaches 8 and is seen. The mesh boxes work alike: size 2 at x =
    // 9 starts at 8, and at y = −7 it ends at −6, below the edge at −5.
    const Case cases[] = {
        {"line across the view", [&] { return worldLine({-20, 0, 0}, {20, 0, 0}, 0.1f); }, true},
        {"line right of the view", [&] { return worldLine({9, 0, 0}, {10, 0, 0}, 1.0f); }, false},
        {"its width reaches into the view", [&] { return worldLine({9, 0, 0}, {10, 0, 0}, 2.0f); }, true},
        {"line behind the camera", [&] { return worldLine({0, 0, -11}, {0, 0, -20}, 1.0f); }, false},
        {"line beyond the far plane", [&] { return worldLine({0, 0, 991}, {0, 0, 995}, 1.0f); }, false},
        {"local line on an object out of view",
         [&] {
             auto* line = worldLine({0, 0, 0}, {1, 0, 0}, 1.0f);
             // In world space these points would be in view; once they follow the object to y =
             // 20, they are not.
             line->useWorldSpace(false);
             line->transform()->position({0, 20, 0});
             return line;
         },
         false},
        {"mesh point inside", [&] { return mesh({8, 0, 0}, Vector3::zero()); }, true},
        {"mesh point outside", [&] { return mesh({9, 0, 0}, Vector3::zero()); }, false},
        {"mesh box reaching in", [&] { return mesh({9, 0, 0}, {2, 2, 2}); }, true},
        {"mesh below the view", [&] { return mesh({0, -7, 0}, {2, 2, 2}); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Renderer* renderer = c.make();
        EXPECT_EQ(renderer->isVisible(), c.visible);
        // The checks below show that a renderer stops being visible, which proves something just
        // for those that were visible to begin with.
        if (!c.visible) continue;
        renderer->enabled(false);
        EXPECT_FALSE(renderer->isVisible());
        // Enabled again first, so that the inactive object is the one reason left for the renderer
        // to be hidden.
        renderer->enabled(true);
        renderer->gameObject()->SetActive(false);
        EXPECT_FALSE(renderer->isVisible());
    }
    // Removed at once, so the mesh at the origin, which the camera would have seen, has no view to
    // be in.
    Object::DestroyImmediate(cameraObject);
    EXPECT_FALSE(mesh({0, 0, 0}, {1, 1, 1})->isVisible()); // no main camera
}

TEST_F(RendererBoundsTest, TheUiLineIsACanvasGraphicWhoseChangesMarkItsGeometry) {
    Canvas* canvas = MakeCanvas();
    // Added before the line, so it takes depth 0 and the line gets 1.
    Add<Image>(MakeRect("under", canvas->transform()));
    auto* line = Add<UILineRenderer>(MakeRect("stroke", canvas->transform()));
    EXPECT_EQ(line->canvas(), canvas);
    EXPECT_EQ(line->depth(), 1); // drawn over the image before it
    EXPECT_TRUE(line->raycastTarget());
    EXPECT_TRUE(line->maskable());
    EXPECT_TRUE(line->IsDirty()); // new geometry

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"points", [&] { line->Points({{0, 0}, {10, 5}}); }},
        {"thickness", [&] { line->LineThickness(4.0f); }},
        {"colour", [&] { line->color(Color::red()); }},
        {"everything", [&] { line->SetAllDirty(); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // Clears the flag left by the previous change, so that each entry has to set it by its own
        // effect.
        line->Rebuild();
        EXPECT_FALSE(line->IsDirty());
        change();
        EXPECT_TRUE(line->IsDirty());
    }
    line->Rebuild();
    // Red was set by the loop above, so this assignment changes nothing and must leave the flag
    // clear.
    line->color(Color::red()); // the same colour: nothing to rebuild
    EXPECT_FALSE(line->IsDirty());
    // The points and thickness set in the loop outlast the rebuilds; rebuilding clears the flag,
    // not the settings.
    EXPECT_EQ(line->Points(), (std::vector<Vector2>{{0, 0}, {10, 5}}));
    EXPECT_FLOAT_EQ(line->LineThickness(), 4.0f);
}

} // namespace
} // namespace engine
