/*
 * Draws the graphics of one sorting canvas in the order the canvas lists them. For each graphic,
 * Paint works out the clip left by the masks above it and its tinted colour, then draws text glyph
 * by glyph and other kinds as triangles from MadeOf. Triangles are kept between paints and rebuilt
 * only when the keys of their inputs change. The lookups of masks, groups and kinds last until
 * SyncTree sees a new stamp, while clippers and values gathered along the transforms are started
 * afresh in each paint.
 */
#include "engine/render/CanvasPainter.h"

#include "engine/core/ChangeStamp.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/FontFace.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/GraphicMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILineRenderer.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {
namespace {

// Glyphs whose pen lies farther off the screen than this many pixels are not drawn.
constexpr float kFarOff = 1e6f;
// What a graphic was made into is forgotten after this many paints without it.
constexpr uint64_t kForgetAfter = 256;

// The pixels whose centres lie inside the screen rectangle around the points.
ClipArea PixelsInside(const ClipArea& outer, std::span<const Vector3> points) {
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const Vector3& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // A pixel belongs when its centre lies in [low, high): an edge at 2.5 gives 2 and one at 2.6
    // gives 3, as the centre of pixel 2 is 2.5. Rectangles that share an edge therefore share no
    // pixel.
    auto edge = [](float v) { return static_cast<int32_t>(std::ceil(v - 0.5f)); };
    return outer.Intersect(edge(x0), edge(y0), edge(x1), edge(y1));
}

} // namespace

namespace {

// The graphic's colour times its canvas renderer's, at the alpha the groups above leave.
Color TintedColor(const Graphic& graphic, float groupAlpha) {
    // The alphas multiply, while groups leave red, green and blue alone: an own alpha of 0.8, a
    // renderer's 0.5 and a group's 0.5 give 0.2.
    const Color own = graphic.color();
    const Color tint = graphic.canvasRenderer()->GetColor();
    const float inherited = tint.a * groupAlpha;
    return {own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a * inherited};
}

} // namespace

Color DrawnColor(const Graphic& graphic) {
    return TintedColor(graphic, CanvasGroup::Combined(graphic.gameObject()).alpha);
}

Color CanvasPainter::ColorOf(const Graphic& graphic) {
    float alpha = 1.0f;
    // GroupsOf caches which groups apply, not their alphas, so a fading group is read afresh here.
    for (const CanvasGroup* group : GroupsOf(graphic.transform())) alpha *= group->alpha();
    return TintedColor(graphic, alpha);
}

// The three caches hold answers read from parents, components and flags such as enabled, so they
// are good only while both stamps stand. Paint calls this before it uses any of them.
void CanvasPainter::SyncTree() {
    if (treeStamp_ == ChangeStamp::Hierarchy() && settingsStamp_ == ChangeStamp::Settings()) return;
    treeStamp_ = ChangeStamp::Hierarchy();
    settingsStamp_ = ChangeStamp::Settings();
    masksOn_.clear();
    groups_.clear();
    kinds_.clear();
}

// The enabled groups that act on t, its own first and then those of its parent. A group that
// ignores its parents stops the climb, though other groups on the same object still count: alpha
// 0.5 with that flag under a parent at 0.2 leaves 0.5. The recursion also fills the cache for the
// ancestors it visits.
const std::vector<const CanvasGroup*>& CanvasPainter::GroupsOf(const Transform* t) {
    if (const auto found = groups_.find(t); found != groups_.end()) return found->second;
    std::vector<const CanvasGroup*> groups;
    bool stop = false;
    for (const CanvasGroup* group : t->GetComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        groups.push_back(group);
        stop = stop || group->ignoreParentGroups();
    }
    if (!stop && t->parent()) {
        const std::vector<const CanvasGroup*>& above = GroupsOf(t->parent());
        groups.insert(groups.end(), above.begin(), above.end());
    }
    return groups_.emplace(t, std::move(groups)).first->second;
}

// The root canvas decides, not the sorting one. Without a camera, ScreenSpaceCamera falls back to
// the default projection, whereas WorldSpace tries the main camera and returns false if there is
// none either.
bool CanvasPainter::ProjectionOf(const Canvas& sortingCanvas, ScreenProjection& projection) {
    const Canvas* root = sortingCanvas.rootCanvas();
    if (!root) root = &sortingCanvas;
    const Camera* camera = root->worldCamera();
    switch (root->renderMode()) {
    case RenderMode::ScreenSpaceOverlay: projection = ScreenProjection(); return true;
    case RenderMode::ScreenSpaceCamera:
        projection = camera ? ScreenProjection(*camera) : ScreenProjection();
        return true;
    case RenderMode::WorldSpace:
        if (!camera) camera = Camera::main();
        if (!camera) return false;
        projection = ScreenProjection(*camera);
        return true;
    }
    return false;
}

void CanvasPainter::Paint(const Canvas& sortingCanvas, const ScreenProjection& projection) {
    clippers_.clear();
    SyncTree();
    // Both maps are built from transforms, which may have moved since the last paint, so they
    // start empty each time.
    placementKeys_.clear();
    changedAlong_.clear();
    // The sweep runs on each 256th paint: at paint 512 an entry last used at 255 goes and one used
    // at 256 stays, so an unused entry can live for up to 512 paints.
    if (++paints_ % kForgetAfter == 0)
        std::erase_if(made_, [&](const auto& entry) { return entry.second.paint + kForgetAfter < paints_; });
    const uint64_t projectionKey = projection.Key();
    const Transform* top = sortingCanvas.transform();
    std::vector<const Component*> masks;
    for (const Canvas::DrawnGraphic& drawn : sortingCanvas.DrawnGraphics()) {
        const Graphic& graphic = *drawn.graphic;
        if (graphic.canvasRenderer()->cull() || !graphic.rectTransform()) continue;
        masks.clear();
        MasksAbove(graphic, top, masks);
        // Current reads the last clipper, so the clippers have to match this graphic's masks
        // first.
        SyncClippers(masks, projection);
        const ClipArea clip = Current();
        if (clip.Empty()) continue;
        // Here the graphic's own object is asked: a mask that hides its graphic still clips its
        // children through SyncClippers, but the graphic itself is not drawn.
        if (const Mask* mask = MasksOf(graphic.transform()).stencil;
            mask && !mask->showMaskGraphic() && mask->graphic() == &graphic)
            continue;
        const Color color = ColorOf(graphic);
        if (color.a <= 0.0f) continue;
        const Kind kind = KindOf(graphic);
        if (kind == Kind::Text) {
            DrawText(static_cast<const Text&>(graphic), color, projection, clip);
            continue;
        }
        const Made& made = MadeOf(graphic, kind, color, projection, projectionKey);
        if (made.drawn)
            rasterizer_.Draw(made.triangles, made.image.Valid() ? &made.image : nullptr, clip, made.trianglesKey);
    }
    clippers_.clear();
}

// Two checks come before a rebuild. The stamps are cheap but broad: one changed texture voids them
// even for graphics that do not use it. The second key reads this graphic's real inputs, so such a
// graphic matches again and keeps its triangles.
const CanvasPainter::Made& CanvasPainter::MadeOf(const Graphic& graphic, Kind kind, Color color,
                                                 const ScreenProjection& projection, uint64_t projectionKey) {
    // Nothing the graphic is made from changed while the change stamps of its object and those
    // above it stand, with the tree, the settings and the textures.
    const uint64_t stamps = PartKey()
                                .Of(projectionKey)
                                .Of(ChangeStamp::Hierarchy())
                                .Of(ChangeStamp::Settings())
                                .Of(Texture::LastChange())
                                .Of(ChangedAlong(graphic.transform()))
                                .Of(color)
                                .Of(kind)
                                .value();
    Made& made = made_[&graphic];
    made.paint = paints_;
    if (made.stamps == stamps && made.inputs != 0) return made;
    // Stored before the second check, so that after a match there the next paint can pass on the
    // stamps alone.
    made.stamps = stamps;
    PartKey key;
    key.Of(projectionKey).Of(PlacementKey(graphic.transform())).Of(graphic.rectTransform()->rect()).Of(color);
    if (!LooksKey(graphic, kind, key)) {
        // 0 means nothing usable is stored, which also keeps the stamp check from accepting this
        // entry next time.
        made.inputs = 0;
        return none_;
    }
    if (made.inputs == key.value() && made.inputs != 0) return made;
    made.inputs = key.value();
    made.image = SampledImage();
    made.triangles.clear();
    made.drawn = Geometry(graphic, color, made.triangles, made.image);
    if (made.drawn) {
        projection.Place(made.triangles, graphic.transform()->localToWorldMatrix());
        // Taken after Place, so that it covers the positions on screen. When nothing was drawn it
        // keeps its old value, which Paint does not read then.
        made.trianglesKey = TrianglesKey(made.triangles);
    }
    return made;
}

const CanvasPainter::MasksOn& CanvasPainter::MasksOf(const Transform* t) {
    auto found = masksOn_.find(t);
    if (found != masksOn_.end()) return found->second;
    const GameObject* go = t->gameObject();
    MasksOn masks;
    if (const RectMask2D* rect = go->GetComponent<RectMask2D>(); rect && rect->IsActive()) masks.rect = rect;
    if (const Mask* mask = go->GetComponent<Mask>(); mask && mask->MaskEnabled()) masks.stencil = mask;
    return masksOn_.emplace(t, masks).first->second;
}

// Starts at the graphic's parent, so a mask does not clip its own graphic, and ends with top
// included. Reversing puts the outermost mask first, the order SyncClippers needs to share leading
// masks; on one object the stencil then comes before the rectangle.
void CanvasPainter::MasksAbove(const Graphic& graphic, const Transform* top, std::vector<const Component*>& out) {
    const Transform* t = graphic.transform();
    while (t != top && (t = t->parent())) {
        const MasksOn& masks = MasksOf(t);
        if (masks.rect) out.push_back(masks.rect);
        if (masks.stencil) out.push_back(masks.stencil);
    }
    std::reverse(out.begin(), out.end());
}

// Intersecting with the target's size keeps the clip inside the frame buffer, with or without a
// mask.
ClipArea CanvasPainter::Current() const {
    ClipArea whole;
    return (clippers_.empty() ? whole : clippers_.back().area).Intersect(0, 0, target_.width(), target_.height());
}

// Keeps the clippers of the leading masks shared with the previous graphic: going from masks A, B
// to A, C keeps A, drops B and builds only C. Each clipper starts from the one before it, so a
// difference at one depth also voids the deeper ones.
void CanvasPainter::SyncClippers(const std::vector<const Component*>& masks, const ScreenProjection& projection) {
    std::size_t same = 0;
    while (same < masks.size() && same < clippers_.size() && clippers_[same].source == masks[same]) ++same;
    clippers_.resize(same);
    for (std::size_t i = same; i < masks.size(); ++i) {
        const ClipArea outer = Current();
        if (const auto* rectMask = dynamic_cast<const RectMask2D*>(masks[i])) {
            const RectTransform* rt = rectMask->rectTransform();
            ClipArea area = outer;
            if (rt) {
                const Rect r = rt->rect();
                const Vector4 pad = rectMask->padding();
                const Matrix4x4 m = rt->localToWorldMatrix();
                // Padding shrinks the rectangle in local space, before rotation and scale: x and z
                // move the left and right edges inwards, y and w the lower and upper ones.
                const Vector3 corners[4] = {
                    projection.ToScreen(m.MultiplyPoint3x4({r.xMin() + pad.x, r.yMin() + pad.y, 0})),
                    projection.ToScreen(m.MultiplyPoint3x4({r.xMax() - pad.z, r.yMin() + pad.y, 0})),
                    projection.ToScreen(m.MultiplyPoint3x4({r.xMax() - pad.z, r.yMax() - pad.w, 0})),
                    projection.ToScreen(m.MultiplyPoint3x4({r.xMin() + pad.x, r.yMax() - pad.w, 0}))};
                area = PixelsInside(outer, corners);
            }
            clippers_.push_back({masks[i], area});
            continue;
        }
        // A stencil mask: the pixels its graphic covers with some alpha, inside the outer area.
        const Graphic* shape = static_cast<const Mask*>(masks[i])->graphic();
        // One buffer per depth, because an outer mask is still needed while an inner one is
        // filled. The unique_ptr keeps each buffer object in place when stencils_ grows, as
        // area.mask points to it.
        const std::size_t depth = clippers_.size();
        while (stencils_.size() <= depth) stencils_.push_back(std::make_unique<std::vector<std::uint8_t>>());
        std::vector<std::uint8_t>& stencil = *stencils_[depth];
        // Only pixels inside the outer area (and the frame's limit) are ever tested against
        // the mask, so only those are cleared.
        stencil.resize(static_cast<std::size_t>(target_.width()) * static_cast<std::size_t>(target_.height()));
        target_.ClearMask(stencil, outer);
        std::vector<RenderVertex> triangles;
        SampledImage image;
        if (shape && Geometry(*shape, Color::white(), triangles, image)) {
            projection.Place(triangles, shape->transform()->localToWorldMatrix());
            rasterizer_.Cover(triangles, image.Valid() ? &image : nullptr, outer, stencil);
        } else if (shape && shape->rectTransform()) {
            // A text's mask is its rectangle.
            triangles.clear();
            GraphicMesh::AddQuad(triangles, shape->rectTransform()->rect(), {0, 0, 1, 1}, Color::white());
            projection.Place(triangles, shape->transform()->localToWorldMatrix());
            rasterizer_.Cover(triangles, nullptr, outer, stencil);
        }
        ClipArea area = outer;
        area.mask = &stencil;
        clippers_.push_back({masks[i], area});
    }
}

// False means the type has no triangles here, as with text, which Paint sends to DrawText.
// Whatever shapes the result must also go into the key, through LooksKey or MadeOf, or outdated
// triangles would be kept.
bool CanvasPainter::Geometry(const Graphic& graphic, Color color, std::vector<RenderVertex>& triangles,
                             SampledImage& image) {
    const Rect rect = graphic.rectTransform()->rect();
    if (const auto* picture = dynamic_cast<const Image*>(&graphic)) {
        triangles = GraphicMesh::OfImage(*picture, rect, color);
        if (const auto& sprite = picture->activeSprite(); sprite && sprite->texture()) {
            image = SampledImage::Of(*sprite->texture());
            // Sprites are cut from their texture: its far side never bleeds in.
            image.repeat = false;
        }
        return true;
    }
    if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
        triangles = GraphicMesh::OfRawImage(*raw, rect, color);
        if (raw->texture()) image = SampledImage::Of(*raw->texture());
        return true;
    }
    if (const auto* line = dynamic_cast<const UILineRenderer*>(&graphic)) {
        triangles = GraphicMesh::OfLine(*line, color);
        return true;
    }
    return false;
}

// Each link's address is hashed with its local placement, so a move anywhere above changes the
// key, as does another parent.
uint64_t CanvasPainter::PlacementKey(const Transform* t) {
    return AlongChain(t, placementKeys_, [](uint64_t above, const Transform* link) {
        return PartKey()
            .Of(above)
            .Of(link)
            .Of(link->localPosition())
            .Of(link->localRotation())
            .Of(link->localScale())
            .value();
    });
}

// The largest stamp from the root down to t: stamps 7, 3 and 9 give 7, 7 and 9. This relies on
// newer changes carrying larger stamps.
uint64_t CanvasPainter::ChangedAlong(const Transform* t) {
    return AlongChain(t, changedAlong_,
                      [](uint64_t above, const Transform* link) { return std::max(above, link->changedHere()); });
}

// Climbs only to the first known transform, then computes downwards and stores each step, so
// siblings reuse their parent's value. A root starts from 0. chain_ is shared scratch space, so
// link must not call AlongChain itself.
template <typename Link>
uint64_t CanvasPainter::AlongChain(const Transform* t, std::unordered_map<const Transform*, uint64_t>& known,
                                   Link&& link) {
    // The transforms up to the first one whose value is known, then their values downwards.
    std::vector<const Transform*>& chain = chain_;
    chain.clear();
    uint64_t above = 0;
    for (; t; t = t->parent()) {
        if (const auto found = known.find(t); found != known.end()) {
            above = found->second;
            break;
        }
        chain.push_back(t);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        above = link(above, *it);
        known.emplace(*it, above);
    }
    return above;
}

// The cached kind spares later paints the casts. Paint and LooksKey rely on it for their
// static_casts.
CanvasPainter::Kind CanvasPainter::KindOf(const Graphic& graphic) {
    if (const auto found = kinds_.find(&graphic); found != kinds_.end()) return found->second;
    Kind kind = Kind::Other;
    if (dynamic_cast<const Text*>(&graphic)) kind = Kind::Text;
    else if (dynamic_cast<const Image*>(&graphic)) kind = Kind::Picture;
    else if (dynamic_cast<const RawImage*>(&graphic)) kind = Kind::Raw;
    else if (dynamic_cast<const UILineRenderer*>(&graphic)) kind = Kind::Line;
    return kinds_.emplace(&graphic, kind).first->second;
}

// The letter keeps the kinds apart. A texture's address alone would miss new pixels in the same
// texture, so pixelVersion goes in too.
bool CanvasPainter::LooksKey(const Graphic& graphic, Kind kind, PartKey& key) {
    if (kind == Kind::Picture) {
        const auto* picture = static_cast<const Image*>(&graphic);
        const Sprite* sprite = picture->activeSprite().get();
        const Texture* texture = sprite ? sprite->texture().get() : nullptr;
        key.Of('I').Of(sprite).Of(texture).Of(texture ? texture->pixelVersion() : 0);
        key.Of(picture->type()).Of(picture->preserveAspect()).Of(picture->fillCenter()).Of(picture->fillMethod());
        key.Of(picture->fillAmount()).Of(picture->fillClockwise()).Of(picture->fillOrigin());
        key.Of(picture->pixelsPerUnit()).Of(picture->pixelsPerUnitMultiplier());
        return true;
    }
    if (kind == Kind::Raw) {
        const auto* raw = static_cast<const RawImage*>(&graphic);
        const Texture* texture = raw->texture().get();
        key.Of('R').Of(texture).Of(texture ? texture->pixelVersion() : 0).Of(raw->uvRect());
        // A raw image's picture repeats beyond its edges as its texture's wrap mode says.
        key.Of(texture ? texture->wrapMode() : TextureWrapMode::Clamp);
        return true;
    }
    if (kind == Kind::Line) {
        const auto& line = static_cast<const UILineRenderer&>(graphic);
        const auto& points = line.Points();
        key.Of('L').Of(line.LineThickness()).Add(points.data(), points.size() * sizeof(Vector2));
        return true;
    }
    return false;
}

template <typename Draw>
void CanvasPainter::EachGlyph(const Text& text, const ScreenProjection& projection, Draw&& draw) {
    if (text.text().empty()) return;
    TextGenerator& generator = text.cachedTextGenerator();
    const Matrix4x4 m = text.transform()->localToWorldMatrix();
    const Vector3 origin = projection.ToScreen(m.MultiplyPoint3x4({0, 0, 0}));
    const Vector3 across = projection.ToScreen(m.MultiplyPoint3x4({1, 0, 0}));
    // The length of a local unit on screen is the font scale: size 14 at scale 2 asks the face for
    // 28-pixel bitmaps. Only the pens follow a rotation; the bitmaps stay upright.
    const float scale = std::hypot(across.x - origin.x, across.y - origin.y);
    if (!(scale > 0.0f)) return;
    for (const UIGlyphInfo& glyph : generator.glyphs()) {
        const int32_t pixels = static_cast<int32_t>(std::lround(glyph.size * scale));
        const GlyphBitmap& bitmap = glyph.face->Bitmap(glyph.code, pixels);
        if (bitmap.coverage.empty()) continue;
        // Glyphs sit on whole pixels, so that they are drawn as FreeType drew them.
        const Vector3 pen = projection.ToScreen(m.MultiplyPoint3x4({glyph.origin.x, glyph.origin.y, 0}));
        // Written as a negation so that NaN is skipped as well; the conversion to integers below
        // needs finite values in range.
        if (!(std::fabs(pen.x) < kFarOff && std::fabs(pen.y) < kFarOff)) continue;
        draw(glyph, bitmap, static_cast<int32_t>(std::lround(pen.x)) + bitmap.left,
             static_cast<int32_t>(std::lround(pen.y)) + bitmap.top);
    }
}

void CanvasPainter::DrawText(const Text& text, Color color, const ScreenProjection& projection, const ClipArea& clip) {
    EachGlyph(text, projection, [&](const UIGlyphInfo& glyph, const GlyphBitmap& bitmap, int32_t left, int32_t top) {
        Color tint = color;
        // A glyph's own colour replaces the tinted red, green and blue but still fades: its alpha
        // 0.5 at a colour alpha of 0.4 gives 0.2.
        if (glyph.color) tint = {glyph.color->r, glyph.color->g, glyph.color->b, glyph.color->a * color.a};
        rasterizer_.DrawGlyph(bitmap, left, top, tint, clip);
    });
}

ClipArea CanvasPainter::TextInk(const Text& text) {
    // Starts inside out, so that the first glyph sets all four edges; a text without ink stays
    // empty and returns zeros.
    ClipArea ink{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    ScreenProjection projection;
    const Canvas* canvas = text.canvas();
    if (!canvas || !ProjectionOf(*canvas, projection)) return {0, 0, 0, 0};
    EachGlyph(text, projection, [&](const UIGlyphInfo&, const GlyphBitmap& bitmap, int32_t left, int32_t top) {
        // Rows are drawn from top - 1 downwards.
        ink.x0 = std::min(ink.x0, left);
        ink.x1 = std::max(ink.x1, left + bitmap.width);
        // A bitmap 12 high with top 20 fills rows 8 to 19, hence y0 = 8 and the exclusive y1 = 20.
        ink.y0 = std::min(ink.y0, top - bitmap.height);
        ink.y1 = std::max(ink.y1, top);
    });
    return ink.Empty() ? ClipArea{0, 0, 0, 0} : ink;
}

} // namespace engine
