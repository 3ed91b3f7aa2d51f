/*
 * Turns a canvas graphic into a flat triangle list that carries positions, texture coordinates and
 * colour together. OfImage works out the sprite's texture rectangle, its pivot and its pixel
 * scale, then hands them to the sliced, tiled or filled path, or falls through to one quad. Cuts
 * are made in fractions of the rectangle and applied alike to position and texture, so a partly
 * filled image is uncovered, not squeezed. The functions share no state: helpers append to the
 * caller's vector, in drawing order.
 */
#include "engine/render/GraphicMesh.h"

#include "engine/graphics/Sprite.h"
#include "engine/math/Vector4.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UILineRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::GraphicMesh {
namespace {

// More tiles than this are drawn as one stretched sprite.
constexpr int kMaxTiles = 4096;

// `n` is a place in the unit square, (0, 0) at the rectangle's x and y; using it for both
// rectangles keeps the texture fixed to the shape.
RenderVertex At(Rect position, Rect uv, Vector2 n, Color color) {
    return {{position.x + n.x * position.width, position.y + n.y * position.height, 0.0f},
            {uv.x + n.x * uv.width, uv.y + n.y * uv.height},
            color};
}

// The largest rectangle of the sprite's aspect inside `rect`, placed by the pivot.
Rect FitAspect(Rect rect, Vector2 pivot, const Sprite* sprite) {
    // An empty sprite or rectangle has no usable aspect and would divide by zero below, so the
    // rectangle is kept as it is.
    if (!sprite || sprite->rect().width <= 0 || sprite->rect().height <= 0 || rect.width <= 0 || rect.height <= 0)
        return rect;
    const float aspect = sprite->rect().width / sprite->rect().height;
    Rect out = rect;
    // A square sprite in a 200 by 100 rectangle: 2 > 1, so the width becomes 100, and a pivot x of
    // 0.5 moves it right by half of the 100 left over.
    if (rect.width / rect.height > aspect) {
        out.width = rect.height * aspect;
        out.x += (rect.width - out.width) * pivot.x;
    } else {
        out.height = rect.width / aspect;
        out.y += (rect.height - out.height) * pivot.y;
    }
    return out;
}

// Rectangle of cells i (of 3) × j (of 3) of a nine-slice grid given as x and y edges.
Rect Cell(const float* xs, const float* ys, int i, int j) {
    return Rect::MinMaxRect(xs[i], ys[j], xs[i + 1], ys[j + 1]);
}

// Where a ray from `centre` in direction `degrees` leaves the unit square.
Vector2 Exit(Vector2 centre, float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    const Vector2 d{std::cos(a), std::sin(a)};
    float t = 1e9f;
    constexpr float eps = 1e-6f;
    // The smallest t is the first side the ray meets. The eps tests skip sides the ray runs along:
    // the cosine of 90 degrees rounds to a tiny nonzero number, and a negative one from centre.x 0
    // would give t 0 and collapse the point onto the centre.
    if (d.x > eps) t = std::min(t, (1 - centre.x) / d.x);
    if (d.x < -eps) t = std::min(t, -centre.x / d.x);
    if (d.y > eps) t = std::min(t, (1 - centre.y) / d.y);
    if (d.y < -eps) t = std::min(t, -centre.y / d.y);
    return {std::clamp(centre.x + d.x * t, 0.0f, 1.0f), std::clamp(centre.y + d.y * t, 0.0f, 1.0f)};
}

void AddFilled(std::vector<RenderVertex>& out, const Image& image, Rect rect, Rect uv, Color color) {
    const float amount = image.fillAmount();
    if (amount <= 0) return;
    const int origin = image.fillOrigin();
    switch (image.fillMethod()) {
    case Image::FillMethod::Horizontal: {
        const bool right = origin == static_cast<int>(Image::OriginHorizontal::Right);
        // From the right with amount 0.25, `from` is 0.75 and the quad covers the last quarter of
        // both rectangle and texture.
        const float from = right ? 1 - amount : 0;
        AddQuad(out, {rect.x + rect.width * from, rect.y, rect.width * amount, rect.height},
                {uv.x + uv.width * from, uv.y, uv.width * amount, uv.height}, color);
        return;
    }
    case Image::FillMethod::Vertical: {
        const bool top = origin == static_cast<int>(Image::OriginVertical::Top);
        const float from = top ? 1 - amount : 0;
        AddQuad(out, {rect.x, rect.y + rect.height * from, rect.width, rect.height * amount},
                {uv.x, uv.y + uv.height * from, uv.width, uv.height * amount}, color);
        return;
    }
    case Image::FillMethod::Radial90: {
        static constexpr Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        const int o = std::clamp(origin, 0, 3);
        // `start` is the counter-clockwise end of the quarter that opens into the square from the
        // corner. AddRadial sweeps counter-clockwise only, so a clockwise fill passes its far end,
        // start - sweep: corner 0 at amount 0.5 covers 45 to 90 degrees.
        const float start = 90.0f - 90.0f * o, sweep = 90.0f * amount;
        AddRadial(out, corners[o], image.fillClockwise() ? start - sweep : start - 90.0f, sweep, rect, uv, color);
        return;
    }
    case Image::FillMethod::Radial180: {
        static constexpr Vector2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        const int o = std::clamp(origin, 0, 3);
        // The same scheme over the half turn that faces inward from the edge's midpoint: 0 to 180
        // degrees for edge 0, -90 to 90 for edge 1.
        const float start = 180.0f - 90.0f * o, sweep = 180.0f * amount;
        AddRadial(out, edges[o], image.fillClockwise() ? start - sweep : start - 180.0f, sweep, rect, uv, color);
        return;
    }
    case Image::FillMethod::Radial360: {
        // Origin 0 points down (270) and each further one a quarter turn counter-clockwise. Origin
        // 2 gives 450, which is up; a clockwise quarter from it covers 360 to 450, the upper
        // right.
        const float start = 270.0f + 90.0f * std::clamp(origin, 0, 3), sweep = 360.0f * amount;
        AddRadial(out, {0.5f, 0.5f}, image.fillClockwise() ? start - sweep : start, sweep, rect, uv, color);
        return;
    }
    }
}

} // namespace

Rect SpriteUV(const Sprite* sprite) {
    if (!sprite || !sprite->texture() || sprite->texture()->width() <= 0 || sprite->texture()->height() <= 0)
        return {0, 0, 1, 1};
    const Rect r = sprite->textureRect();
    const float w = static_cast<float>(sprite->texture()->width()), h = static_cast<float>(sprite->texture()->height());
    return {r.x / w, r.y / h, r.width / w, r.height / h};
}

void AddSliced(std::vector<RenderVertex>& out, const Sprite& sprite, Rect rect, Rect uv, float unitsPerPixel,
               bool fillCenter, Color color) {
    const Vector4 b = sprite.border(); // left, bottom, right, top, in sprite pixels
    float l = b.x * unitsPerPixel, bo = b.y * unitsPerPixel, r = b.z * unitsPerPixel, t = b.w * unitsPerPixel;
    // Borders wider than the rectangle shrink in proportion.
    if (l + r > rect.width && l + r > 0) {
        // Borders of 30 and 10 in a width of 20 give k 0.5, so 15 and 5. The middle column is then
        // empty, where unshrunk edges would cross.
        const float k = rect.width / (l + r);
        l *= k;
        r *= k;
    }
    if (bo + t > rect.height && bo + t > 0) {
        const float k = rect.height / (bo + t);
        bo *= k;
        t *= k;
    }
    const float xs[4] = {rect.xMin(), rect.xMin() + l, rect.xMax() - r, rect.xMax()};
    const float ys[4] = {rect.yMin(), rect.yMin() + bo, rect.yMax() - t, rect.yMax()};
    const float tw = static_cast<float>(sprite.texture()->width()), th = static_cast<float>(sprite.texture()->height());
    // Texture edges use the unscaled border pixels, so a border shrunk on screen still shows its
    // whole strip of the texture.
    const float us[4] = {uv.xMin(), uv.xMin() + b.x / tw, uv.xMax() - b.z / tw, uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMin() + b.y / th, uv.yMax() - b.w / th, uv.yMax()};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            const Rect cell = Cell(xs, ys, i, j);
            // A border of zero, or borders that fill the rectangle, leave cells with no area.
            if (cell.width <= 0 || cell.height <= 0) continue;
            AddQuad(out, cell, Cell(us, vs, i, j), color);
        }
}

void AddTiled(std::vector<RenderVertex>& out, Rect rect, Rect uv, Vector2 tile, Color color) {
    // A tile size of zero or less would keep the loops below from advancing. The count is compared
    // as a float, so a huge one cannot overflow an integer.
    if (tile.x <= 0 || tile.y <= 0 || (rect.width / tile.x) * (rect.height / tile.y) > kMaxTiles) {
        AddQuad(out, rect, uv, color);
        return;
    }
    for (float y = rect.yMin(); y < rect.yMax(); y += tile.y) {
        const float h = std::min(tile.y, rect.yMax() - y);
        for (float x = rect.xMin(); x < rect.xMax(); x += tile.x) {
            const float w = std::min(tile.x, rect.xMax() - x);
            // A width of 250 with tiles of 100 gives 100, 100 and 50; the last samples half of the
            // uv width, so it is cut at the same scale.
            AddQuad(out, {x, y, w, h}, {uv.x, uv.y, uv.width * w / tile.x, uv.height * h / tile.y}, color);
        }
    }
}

void AddQuad(std::vector<RenderVertex>& out, Rect position, Rect uv, Color color) {
    const RenderVertex a = At(position, uv, {0, 0}, color), b = At(position, uv, {1, 0}, color),
                       c = At(position, uv, {1, 1}, color), d = At(position, uv, {0, 1}, color);
    out.insert(out.end(), {a, b, c, a, c, d});
}

void AddRadial(std::vector<RenderVertex>& out, Vector2 centre, float start, float sweep, Rect position, Rect uv,
               Color color) {
    sweep = std::clamp(sweep, 0.0f, 360.0f);
    if (sweep <= 0) return;
    // The rim begins with the sweep's two ends; corners strictly between them are added so that
    // the fan follows the square's outline instead of cutting across it.
    std::vector<std::pair<float, Vector2>> rim{{start, Exit(centre, start)},
                                               {start + sweep, Exit(centre, start + sweep)}};
    constexpr float eps = 1e-4f;
    for (Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
        const Vector2 d{corner.x - centre.x, corner.y - centre.y};
        // A centre lying on this corner has no direction to it.
        if (std::fabs(d.x) < eps && std::fabs(d.y) < eps) continue;
        // Angles are brought into [start, start + 360) to compare with the sweep: with start 360,
        // the upper right corner seen from the middle goes from 45 to 405.
        float angle = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
        while (angle < start) angle += 360.0f;
        while (angle >= start + 360.0f) angle -= 360.0f;
        if (angle > start + eps && angle < start + sweep - eps) rim.push_back({angle, corner});
    }
    // The ends were put in first and the corners in a fixed order, but neighbours in the rim must
    // be neighbours by angle. A full turn from the middle starting at 270 has six rim points and
    // so five triangles.
    std::sort(rim.begin(), rim.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    const RenderVertex middle = At(position, uv, centre, color);
    for (std::size_t i = 0; i + 1 < rim.size(); ++i)
        out.insert(out.end(),
                   {middle, At(position, uv, rim[i].second, color), At(position, uv, rim[i + 1].second, color)});
}

std::vector<RenderVertex> OfImage(const Image& image, Rect rect, Color color) {
    std::vector<RenderVertex> out;
    const Sprite* sprite = image.activeSprite().get();
    const Rect uv = SpriteUV(sprite);
    // The rectangle is placed relative to the pivot at the origin, so the pivot is read back from
    // it: x -50 with width 200 gives 0.25.
    const Vector2 pivot{rect.width > 0 ? -rect.x / rect.width : 0.5f, rect.height > 0 ? -rect.y / rect.height : 0.5f};
    // The floor keeps the division finite when the product is zero or negative.
    const float unitsPerPixel = 1.0f / std::max(image.pixelsPerUnit() * image.pixelsPerUnitMultiplier(), 1e-4f);
    switch (image.type()) {
    case Image::Type::Sliced:
        if (sprite && image.hasBorder()) {
            AddSliced(out, *sprite, rect, uv, unitsPerPixel, image.fillCenter(), color);
            return out;
        }
        // Without a sprite or borders there is nothing to slice, so the image is drawn as a simple
        // one, preserveAspect included.
        break;
    case Image::Type::Tiled:
        if (sprite) {
            AddTiled(out, rect, uv, sprite->rect().size() * unitsPerPixel, color);
            return out;
        }
        break;
    case Image::Type::Filled:
        AddFilled(out, image, image.preserveAspect() ? FitAspect(rect, pivot, sprite) : rect, uv, color);
        return out;
    case Image::Type::Simple: break;
    }
    AddQuad(out, image.preserveAspect() ? FitAspect(rect, pivot, sprite) : rect, uv, color);
    return out;
}

std::vector<RenderVertex> OfRawImage(const RawImage& image, Rect rect, Color color) {
    std::vector<RenderVertex> out;
    AddQuad(out, rect, image.uvRect(), color);
    return out;
}

std::vector<RenderVertex> OfLine(const UILineRenderer& line, Color color) {
    std::vector<RenderVertex> out;
    const auto& points = line.Points();
    const float half = line.LineThickness() / 2.0f;
    // Written as i + 1 < size because size - 1 would wrap round for an empty list; fewer than two
    // points draw nothing.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector2 p = points[i], q = points[i + 1];
        const float dx = q.x - p.x, dy = q.y - p.y, length = std::sqrt(dx * dx + dy * dy);
        // Repeated points have no direction, and the normal below would divide by zero.
        if (length <= 0) continue;
        // The segment's normal at half the thickness: from (0, 0) to (10, 0) with thickness 4 it
        // is (0, 2), and the quad spans y -2 to 2.
        const Vector2 n{-dy / length * half, dx / length * half};
        const RenderVertex a{{p.x - n.x, p.y - n.y, 0}, {0, 0}, color}, b{{q.x - n.x, q.y - n.y, 0}, {1, 0}, color},
            c{{q.x + n.x, q.y + n.y, 0}, {1, 1}, color}, d{{p.x + n.x, p.y + n.y, 0}, {0, 1}, color};
        out.insert(out.end(), {a, b, c, a, c, d});
    }
    return out;
}

} // namespace engine::GraphicMesh
