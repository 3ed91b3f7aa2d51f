/*
 * Builds each basic shape and checks its bounds, its triangle count and its indices, and for
 * closed shapes that the surface has no gaps. A second test checks that the bounds follow the
 * vertices when these are replaced.
 */
#include "engine/media/Mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

namespace {

using engine::Mesh;
using engine::Vector3;

struct ShapeCase {
    const char* name;
    Mesh mesh;
    Vector3 size;
    float centreX; // the coarsest sphere is a double pyramid on a triangle, off centre along x
    std::size_t triangles;
    bool closed; // every edge joins two triangles
};

TEST(MeshTest, TheShapesCoverTheirSizeWithTrianglesOfTheirOwnVertices) {
    // A sphere has two triangles per segment in each ring, less one per segment at either pole: 6
    // rings of 8 give 96 - 16 = 80. Asking for 1 by 1 is raised to 2 rings of 3. Its triangle
    // reaches from x = -0.5 to 1, hence the width 1.5 and the centre 0.25.
    const ShapeCase cases[] = {
        {"box", Mesh::Box({2, 1, 3}), {2, 1, 3}, 0, 12, true},
        {"sphere", Mesh::Sphere(0.5f, 6, 8), {1, 1, 1}, 0, 2 * 8 * 6 - 2 * 8, true},
        {"coarsest sphere", Mesh::Sphere(1, 1, 1), {1.5f, 2, 1.7320508f}, 0.25f, 2 * 3 * 2 - 2 * 3, true},
        {"plane", Mesh::Plane({8, 4}, 4), {8, 0, 4}, 0, 2 * 4 * 4, false},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 size = c.mesh.bounds().size();
        EXPECT_NEAR(size.x, c.size.x, 1e-4f);
        EXPECT_NEAR(size.y, c.size.y, 1e-4f);
        EXPECT_NEAR(size.z, c.size.z, 1e-4f);
        EXPECT_NEAR(c.mesh.bounds().center().magnitude(), c.centreX, 1e-4f);
        const auto& t = c.mesh.triangles();
        // Must hold before going on, since the edge loop below reads the indices three at a time.
        ASSERT_EQ(t.size(), 3 * c.triangles);
        EXPECT_TRUE(std::all_of(t.begin(), t.end(), [&](int32_t i) {
            return i >= 0 && static_cast<std::size_t>(i) < c.mesh.vertices().size();
        }));
        if (!c.closed) continue;
        // A closed surface: each edge between two distinct points is met by exactly two triangles.
        std::map<std::pair<std::tuple<float, float, float>, std::tuple<float, float, float>>, int> edges;
        // Edges are matched by rounded position, not by index, so vertices that share a place but
        // have separate entries still count as one point.
        auto key = [&](int32_t i) {
            const Vector3 v = c.mesh.vertices()[static_cast<std::size_t>(i)];
            auto r = [](float f) { return std::round(f * 1e4f) / 1e4f + 0.0f; };
            return std::tuple{r(v.x), r(v.y), r(v.z)};
        };
        for (std::size_t i = 0; i < t.size(); i += 3)
            for (int k = 0; k < 3; ++k) {
                auto a = key(t[i + k]), b = key(t[i + (k + 1) % 3]);
                if (a == b) continue;
                // Neighbouring triangles may walk a shared edge in opposite directions; ordering
                // its ends gives both the same key.
                ++edges[std::minmax(a, b)];
            }
        EXPECT_TRUE(std::all_of(edges.begin(), edges.end(), [](const auto& e) { return e.second == 2; }));
    }
}

TEST(MeshTest, SettingVerticesRecalculatesTheBounds) {
    Mesh mesh;
    EXPECT_EQ(mesh.bounds().size(), Vector3{});
    mesh.vertices({{1, 2, 3}, {-1, 0, 5}});
    EXPECT_EQ(mesh.bounds().min(), (Vector3{-1, 0, 3}));
    EXPECT_EQ(mesh.bounds().max(), (Vector3{1, 2, 5}));
}

} // namespace
