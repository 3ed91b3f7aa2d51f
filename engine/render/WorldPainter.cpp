/*
 * Turns scene components into lists of screen triangles and hands them to one rasterizer.
 * DrawMesh, DrawSprite and DrawLine share triangles_ as scratch space: each empties it, fills it
 * and draws it before returning, so nothing carries over. DrawParticles instead keeps a list per
 * system between calls and rebuilds it when its inputs change. Clear has to come before a camera's
 * meshes, because they are tested against the depth it resets.
 */
#include "engine/render/WorldPainter.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/media/Mesh.h"
#include "engine/media/components/LineRenderer.h"
#include "engine/media/components/MeshRenderer.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/render/DrawnParts.h"
#include "engine/render/FlatShading.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/GraphicMesh.h"
#include "engine/render/ScreenProjection.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

// Meshes without a material colour are drawn light grey.
constexpr Color kMeshColor{0.8f, 0.8f, 0.8f, 1.0f};
// What a particle system's draw made is forgotten after this many particle draws without it.
constexpr uint64_t kForgetAfter = 256;

// t is not clamped; 0 gives a, 1 gives b, and alpha is mixed like the other channels.
Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace

ClipArea WorldPainter::ViewOf(const Camera& camera) {
    const Rect r = camera.pixelRect();
    ClipArea area;
    return area.Intersect(static_cast<int32_t>(std::lround(r.xMin())), static_cast<int32_t>(std::lround(r.yMin())),
                          static_cast<int32_t>(std::lround(r.xMax())), static_cast<int32_t>(std::lround(r.yMax())));
}

void WorldPainter::Clear(const Camera& camera) {
    const CameraClearFlags flags = camera.clearFlags();
    if (flags == CameraClearFlags::Nothing) return;
    // The camera's rectangle may reach past the frame, so it is cut to the target before pixels or
    // depth are written.
    const ClipArea view = ViewOf(camera).Intersect(0, 0, target_.width(), target_.height());
    Color background = camera.backgroundColor();
    // The cleared area is opaque whatever alpha the camera's background has.
    background.a = 1.0f;
    if (view.Empty()) return;
    if (flags != CameraClearFlags::Depth) target_.Fill(view.x0, view.y0, view.x1, view.y1, Color32(background));
    target_.ClearDepth(view.x0, view.y0, view.x1, view.y1);
}

// Vertices go to world space once, then each triangle is shaded, cut at the near plane and
// projected, in that order: a corner behind the camera has no usable screen position.
void WorldPainter::DrawMesh(const MeshBoundsRenderer& renderer, const Camera& camera,
                            const ScreenProjection& projection, const Light* light) {
    const Mesh* mesh = renderer.mesh();
    // Made here rather than assigned, which would tell of a change to a mesh in use.
    std::optional<Mesh> box;
    // Added before the matrix is applied, so it is in the renderer's local space; it stays zero
    // for a real mesh.
    Vector3 offset = Vector3::zero();
    if (!mesh) {
        // Without a mesh of its own the renderer is drawn as the box of its bounds.
        const Bounds bounds = renderer.localBounds();
        const Vector3 size = bounds.size();
        // One positive side is enough, so a flat box is still drawn; the negated test also turns
        // away sizes that are all NaN.
        if (!(size.x > 0 || size.y > 0 || size.z > 0)) return;
        box.emplace(Mesh::Box(size));
        offset = bounds.center();
        // mesh now points into box, which must therefore live until the end of the function.
        mesh = &*box;
    }
    Color base = kMeshColor;
    if (const auto material = renderer.sharedMaterial(); material && material->HasProperty("_Color"))
        base = material->color();
    const Matrix4x4 m = renderer.transform()->localToWorldMatrix();
    std::vector<Vector3> world;
    world.reserve(mesh->vertices().size());
    for (const Vector3& v : mesh->vertices()) world.push_back(m.MultiplyPoint3x4(v + offset));
    const FlatShading shading(camera, light);
    const auto& indexes = mesh->triangles();
    const auto count = static_cast<int32_t>(world.size());
    triangles_.clear();
    // One or two indexes left over at the end make no triangle and are ignored.
    for (std::size_t i = 0; i + 2 < indexes.size(); i += 3) {
        const int32_t ia = indexes[i], ib = indexes[i + 1], ic = indexes[i + 2];
        // A triangle naming a vertex that does not exist is dropped alone; the rest of the mesh is
        // still drawn.
        if (std::min({ia, ib, ic}) < 0 || std::max({ia, ib, ic}) >= count) continue;
        const Vector3 corners[3] = {world[static_cast<std::size_t>(ia)], world[static_cast<std::size_t>(ib)],
                                    world[static_cast<std::size_t>(ic)]};
        // Shaded from the uncut corners, so every piece left by the near plane has the same
        // colour.
        const std::optional<Color> shade = shading.Of(corners, base);
        if (!shade) continue;
        // The part in front of the near plane, as a fan of triangles.
        const std::vector<Vector3> front = shading.InFront(corners);
        // Four corners give the triangles 0-1-2 and 0-2-3; fewer than three give none.
        for (std::size_t k = 1; k + 1 < front.size(); ++k)
            for (const Vector3& p : {front[0], front[k], front[k + 1]})
                triangles_.push_back({projection.ToScreen(p), {}, *shade});
    }
    rasterizer_.DrawDepthTested(triangles_, ViewOf(camera), projection.perspective());
}

void WorldPainter::DrawSprite(const SpriteRenderer& renderer, const ScreenProjection& projection,
                              const ClipArea& clip) {
    const Sprite* sprite = renderer.sprite().get();
    // The pixelsPerUnit test also guards the division below.
    if (!sprite || !sprite->texture() || sprite->pixelsPerUnit() <= 0) return;
    const float unitsPerPixel = 1.0f / sprite->pixelsPerUnit();
    // The pivot as a fraction of the sprite: 16 pixels into a width of 64 is 0.25. An empty side
    // falls back to the middle.
    const Vector2 pivot{sprite->rect().width > 0 ? sprite->pivot().x / sprite->rect().width : 0.5f,
                        sprite->rect().height > 0 ? sprite->pivot().y / sprite->rect().height : 0.5f};
    const SpriteDrawMode mode = renderer.drawMode();
    // Only the sliced and tiled modes use the renderer's own size; a simple sprite of 64 pixels at
    // 100 per unit is 0.64 units wide.
    const Vector2 size = mode == SpriteDrawMode::Simple ? sprite->rect().size() * unitsPerPixel : renderer.size();
    // Puts the pivot at the local origin: with pivot 0.25 and width 2, x runs from -0.5 to 1.5.
    // The flips below rely on this.
    const Rect rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    const Rect uv = GraphicMesh::SpriteUV(sprite);
    const Color color = renderer.color();
    triangles_.clear();
    if (mode == SpriteDrawMode::Sliced)
        GraphicMesh::AddSliced(triangles_, *sprite, rect, uv, unitsPerPixel, true, color);
    else if (mode == SpriteDrawMode::Tiled)
        GraphicMesh::AddTiled(triangles_, rect, uv, sprite->rect().size() * unitsPerPixel, color);
    else GraphicMesh::AddQuad(triangles_, rect, uv, color);
    // Flipping mirrors the sprite about its pivot, the object's origin.
    for (RenderVertex& v : triangles_) {
        if (renderer.flipX()) v.position.x = -v.position.x;
        if (renderer.flipY()) v.position.y = -v.position.y;
    }
    // Must follow the flips, which negate local coordinates and would mirror about the screen's
    // origin afterwards.
    projection.Place(triangles_, renderer.transform()->localToWorldMatrix());
    SampledImage image = SampledImage::Of(*sprite->texture());
    image.repeat = false;
    rasterizer_.Draw(triangles_, &image, clip);
}

void WorldPainter::DrawLine(const LineRenderer& line, const ScreenProjection& projection, const ClipArea& clip) {
    const auto& points = line.GetPositions();
    if (points.size() < 2) return;
    const Matrix4x4 m = line.useWorldSpace() ? Matrix4x4::identity() : line.transform()->localToWorldMatrix();
    std::vector<Vector3> screen;
    for (const Vector3& p : points) screen.push_back(projection.ToScreen(m.MultiplyPoint3x4(p)));
    // The first point is repeated to close the loop, so four points give n = 5 and the end width
    // and colour are reached back at the start.
    if (line.loop()) screen.push_back(screen.front());
    const std::size_t n = screen.size();
    // Half the width in pixels at a point. It is spread by point number, not by distance: widths 1
    // to 3 over three points give 2 in the middle, whatever the spacing. n is at least 2, so n - 1
    // is never zero. The scale is taken at the point's own depth.
    auto widthAt = [&](std::size_t i) {
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        const float world = (line.startWidth() + (line.endWidth() - line.startWidth()) * t) * line.widthMultiplier();
        return world * projection.PixelsPerUnit(screen[i].z) / 2.0f;
    };
    auto colorAt = [&](std::size_t i) {
        return Lerp(line.startColor(), line.endColor(), static_cast<float>(i) / (n - 1));
    };
    triangles_.clear();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const Vector3 p = screen[i], q = screen[i + 1];
        const float dx = q.x - p.x, dy = q.y - p.y, length = std::hypot(dx, dy);
        // Points that land on the same spot have no direction, and dividing by their length would
        // fail.
        if (length <= 0) continue;
        const float wp = widthAt(i), wq = widthAt(i + 1);
        // The segment's direction turned a quarter and scaled to the half width: for dx = 10, dy =
        // 0 and wp = 2, np is (0, 2).
        const Vector3 np{-dy / length * wp, dx / length * wp, 0}, nq{-dy / length * wq, dx / length * wq, 0};
        const Color cp = colorAt(i), cq = colorAt(i + 1);
        const RenderVertex a{p - np, {0, 0}, cp}, b{q - nq, {1, 0}, cq}, c{q + nq, {1, 1}, cq}, d{p + np, {0, 1}, cp};
        // Two triangles share the diagonal a-c. Each segment is its own quad; no joint is added
        // between neighbours.
        triangles_.insert(triangles_.end(), {a, b, c, a, c, d});
    }
    rasterizer_.Draw(triangles_, nullptr, clip);
}

void WorldPainter::DrawParticles(const ParticleSystem& system, const ScreenProjection& projection,
                                 const ClipArea& clip) {
    if (system.particleCount() == 0) return;
    // Counts calls with particles, over all systems, not frames. At draw 512 the sweep drops
    // entries last drawn before draw 256. It runs before the lookup below, so the entry in use is
    // not affected.
    if (++particleDraws_ % kForgetAfter == 0)
        std::erase_if(quads_, [&](const auto& entry) { return entry.second.draw + kForgetAfter < particleDraws_; });
    const auto& sheet = system.textureSheetAnimation();
    const Sprite* sprite = sheet.enabled && !sheet.sprites.empty() ? sheet.sprites.front().get() : nullptr;
    SampledImage image;
    if (sprite && sprite->texture()) {
        image = SampledImage::Of(*sprite->texture());
        image.repeat = false;
    }
    const Rect uv = GraphicMesh::SpriteUV(sprite);
    // Whatever the quads are built from has to be part of this key, or a change to it would leave
    // old quads on the screen.
    const uint64_t inputs =
        PartKey().Of(system.particlesVersion()).Of(projection.Key()).Of(sprite).Of(image.texels).Of(uv).value();
    Quads& quads = quads_[&system];
    quads.draw = particleDraws_;
    // A new entry has inputs 0, which is no proof of a match, so an empty list is always rebuilt.
    if (quads.inputs != inputs || quads.triangles.empty()) {
        quads.inputs = inputs;
        quads.triangles.clear();
        for (const auto& particle : system.particles()) {
            const Vector3 at = projection.ToScreen(particle.position);
            // Through a camera, a particle at or behind it cannot be projected; without one, z is
            // no reason to skip it.
            if (projection.throughCamera() && at.z <= 0) continue;
            // Half the side in pixels: size 0.5 at 40 pixels per unit gives 10, hence a quad 20
            // pixels wide.
            const float half = particle.startSize * projection.PixelsPerUnit(at.z) / 2.0f;
            GraphicMesh::AddQuad(quads.triangles, {at.x - half, at.y - half, half * 2, half * 2}, uv, Color::white());
        }
        // Taken only after a rebuild, so it must be renewed whenever the list changes.
        quads.trianglesKey = TrianglesKey(quads.triangles);
    }
    rasterizer_.Draw(quads.triangles, image.Valid() ? &image : nullptr, clip, quads.trianglesKey);
}

} // namespace engine
