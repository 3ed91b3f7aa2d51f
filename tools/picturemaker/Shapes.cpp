/*
 * Decides whether a point lies on a figure, with no pixels or colours involved: a caller such as
 * Icon samples many points per pixel and builds the picture from the answers. The basic tests for
 * circle, ring, rounded box, polygon and segment are combined with "or" to add parts and "and not"
 * to cut holes, which gives one predicate per glyph. Glyphs() maps names to these predicates, and
 * OnGlyph looks a name up and runs what it finds. Apart from that table, which is built once,
 * nothing is kept between calls.
 */
#include "tools/picturemaker/Shapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace picturemaker {
namespace {

constexpr float kPi = 3.14159265f;

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

// An arrow pointing right: a shaft and a head; the other arrows turn it.
bool ArrowRight(Point p) {
    // The tip at x = 0.65 matters to the table below, whose entries turn the point rather than the
    // figure. The shaft runs on to x = 0.1, past the head's back edge at 0.05, so no seam shows
    // between them.
    const Point head[3] = {{0.05f, 0.55f}, {0.65f, 0.0f}, {0.05f, -0.55f}};
    return InPolygon(p, head, 3) || (p.x >= -0.6f && p.x <= 0.1f && std::fabs(p.y) <= 0.18f);
}

// The door is subtracted last, from roof and body together. It starts at the body's own bottom
// edge, y = -0.6, so it is an opening rather than a closed hole.
bool Home(Point p) {
    const Point roof[3] = {{-0.7f, 0.05f}, {0.0f, 0.65f}, {0.7f, 0.05f}};
    const bool body = p.x >= -0.45f && p.x <= 0.45f && p.y >= -0.6f && p.y <= 0.1f;
    const bool door = p.x >= -0.12f && p.x <= 0.12f && p.y >= -0.6f && p.y <= -0.2f;
    return (InPolygon(p, roof, 3) || body) && !door;
}

bool Lock(Point p) {
    const bool body = InRoundedBox(p, {0.0f, -0.25f}, 0.5f, 0.38f, 0.08f);
    // Only the upper half of the ring is used. The legs carry it down at the same distances from
    // the middle, 0.22 to 0.36, and end at y = -0.05, below the body's top at 0.13, so the parts
    // join.
    const bool shackle = p.y >= 0.1f && InRing(p, {0.0f, 0.15f}, 0.22f, 0.36f);
    const bool legs = p.y >= -0.05f && p.y <= 0.15f && std::fabs(p.x) >= 0.22f && std::fabs(p.x) <= 0.36f;
    const bool keyhole =
        InCircle(p, {0.0f, -0.2f}, 0.09f) || (std::fabs(p.x) <= 0.04f && p.y >= -0.45f && p.y <= -0.2f);
    return (body || shackle || legs) && !keyhole;
}

bool Microphone(Point p) {
    // The corner radius equals the half width, which turns the box into a capsule.
    const bool head = InRoundedBox(p, {0.0f, 0.25f}, 0.2f, 0.38f, 0.2f);
    const bool cradle = p.y <= 0.15f && InRing(p, {0.0f, 0.15f}, 0.3f, 0.4f);
    const bool stem = std::fabs(p.x) <= 0.05f && p.y >= -0.55f && p.y <= -0.25f;
    const bool foot = std::fabs(p.x) <= 0.25f && p.y >= -0.62f && p.y <= -0.52f;
    return head || cradle || stem || foot;
}

bool Speaker(Point p) {
    const Point cone[4] = {{-0.55f, -0.2f}, {-0.55f, 0.2f}, {0.0f, 0.55f}, {0.0f, -0.55f}};
    const bool box = p.x >= -0.65f && p.x <= -0.35f && std::fabs(p.y) <= 0.2f;
    // The wedge |y| < 1.1x cuts two full rings down to arcs opening to the right; without it they
    // would run round behind the cone.
    const bool waves = p.x > 0.1f && std::fabs(p.y) < p.x * 1.1f &&
                       (InRing(p, {0.0f, 0.0f}, 0.25f, 0.35f) || InRing(p, {0.0f, 0.0f}, 0.48f, 0.58f));
    return InPolygon(p, cone, 4) || box || waves;
}

// A hand pointing up with its index finger: the games' hint of where to touch.
bool Finger(Point p) {
    const bool finger = InRoundedBox(p, {-0.05f, 0.2f}, 0.13f, 0.42f, 0.13f);
    const bool palm = InRoundedBox(p, {0.08f, -0.3f}, 0.34f, 0.3f, 0.14f);
    const bool thumb = InRoundedBox(p, {-0.3f, -0.18f}, 0.1f, 0.2f, 0.1f);
    return finger || palm || thumb;
}

// Within `width` of the segment from a to b.
bool NearSegment(Point p, Point a, Point b, float width) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    // t is the place along the segment nearest to p, 0 at a and 1 at b. Clamping it makes
    // distances beyond an end count from that end, so strokes get round caps. The squared length
    // is the divisor, so a and b must differ.
    const float t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return Length(p.x - a.x - t * dx, p.y - a.y - t * dy) <= width;
}

// The side menu's three bars.
bool Menu(Point p) {
    for (const float y : {0.4f, 0.0f, -0.4f})
        if (InRoundedBox(p, {0.0f, y}, 0.55f, 0.1f, 0.1f)) return true;
    return false;
}

// A speech bubble with its tail at the bottom left and three dots.
bool Chat(Point p) {
    const Point tail[3] = {{-0.4f, -0.2f}, {-0.05f, -0.2f}, {-0.5f, -0.62f}};
    const bool bubble = InRoundedBox(p, {0.0f, 0.12f}, 0.62f, 0.42f, 0.25f) || InPolygon(p, tail, 3);
    // The dots are holes, so they are tested before the bubble's answer is returned.
    for (const float x : {-0.3f, 0.0f, 0.3f})
        if (InCircle(p, {x, 0.12f}, 0.09f)) return false;
    return bubble;
}

// An envelope: its flap's two edges drawn in the picture's colour.
bool Mail(Point p) {
    const bool body = InRoundedBox(p, {}, 0.62f, 0.42f, 0.08f);
    const bool flap =
        NearSegment(p, {-0.62f, 0.42f}, {0.0f, -0.08f}, 0.06f) || NearSegment(p, {0.62f, 0.42f}, {0.0f, -0.08f}, 0.06f);
    return body && !flap;
}

// An open book: two pages bending down to the spine.
bool Book(Point p) {
    const Point left[4] = {{-0.7f, 0.45f}, {-0.05f, 0.32f}, {-0.05f, -0.5f}, {-0.7f, -0.38f}};
    // One page is described and the other is found by mirroring the point. The pages stop at x =
    // -0.05 and 0.05, which leaves the spine as a clear gap.
    const Point mirrored{-p.x, p.y};
    return InPolygon(p, left, 4) || InPolygon(mirrored, left, 4);
}

// A film camera: a body and its lens cone to the right.
bool Camera(Point p) {
    const Point lens[3] = {{0.28f, 0.0f}, {0.7f, 0.35f}, {0.7f, -0.35f}};
    return InRoundedBox(p, {-0.18f, 0.0f}, 0.48f, 0.36f, 0.1f) || InPolygon(p, lens, 3);
}

// Four tiles: the topics to choose from.
bool Grid(Point p) {
    for (const float x : {-0.3f, 0.3f})
        for (const float y : {-0.3f, 0.3f})
            if (InRoundedBox(p, {x, y}, 0.24f, 0.24f, 0.08f)) return true;
    return false;
}

// A class board on two legs, an empty frame with a line of writing.
bool Board(Point p) {
    const bool frame =
        InRoundedBox(p, {0.0f, 0.15f}, 0.65f, 0.45f, 0.06f) && !InRoundedBox(p, {0.0f, 0.15f}, 0.53f, 0.33f, 0.0f);
    const bool writing = InRoundedBox(p, {-0.1f, 0.15f}, 0.3f, 0.06f, 0.06f);
    const bool legs = NearSegment(p, {-0.3f, -0.3f}, {-0.45f, -0.68f}, 0.06f) ||
                      NearSegment(p, {0.3f, -0.3f}, {0.45f, -0.68f}, 0.06f);
    return frame || writing || legs;
}

// A screen on a stand showing a play triangle.
bool Monitor(Point p) {
    const Point play[3] = {{-0.15f, 0.35f}, {0.25f, 0.12f}, {-0.15f, -0.11f}};
    const bool screen = InRoundedBox(p, {0.0f, 0.12f}, 0.65f, 0.45f, 0.08f) && !InPolygon(p, play, 3);
    const bool stand =
        InRoundedBox(p, {0.0f, -0.45f}, 0.08f, 0.15f, 0.0f) || InRoundedBox(p, {0.0f, -0.6f}, 0.35f, 0.06f, 0.06f);
    return screen || stand;
}

// A question mark: the hook of a ring over its stem, and the dot.
bool Help(Point p) {
    // Dropping the ring's lower left quarter leaves the hook. Its lower end, y from -0.08 to 0.10
    // at x = 0, overlaps the stem, whose top is at 0.02.
    const bool hook = InRing(p, {0.0f, 0.28f}, 0.18f, 0.36f) && !(p.x < 0.0f && p.y < 0.28f);
    const bool stem = InRoundedBox(p, {0.0f, -0.14f}, 0.09f, 0.16f, 0.0f);
    return hook || stem || InCircle(p, {0.0f, -0.52f}, 0.11f);
}

// A circling arrow, open at the top right, its head at the open end: do it again.
bool Again(Point p) {
    // The gap spans the upper right quarter from the slope y = 0.4x up to the vertical; the head
    // is added afterwards, so the gap does not cut it.
    const bool gap = p.x > 0.0f && p.y > 0.0f && p.y > p.x * 0.4f;
    const bool ring = InRing(p, {}, 0.32f, 0.52f) && !gap;
    const Point head[3] = {{0.2f, 0.42f}, {0.62f, 0.05f}, {0.72f, 0.55f}};
    return ring || InPolygon(p, head, 3);
}

// A cross of two bars: close.
bool Close(Point p) {
    return NearSegment(p, {-0.42f, -0.42f}, {0.42f, 0.42f}, 0.13f) ||
           NearSegment(p, {-0.42f, 0.42f}, {0.42f, -0.42f}, 0.13f);
}

// Three dots in a row: something is on its way.
bool Wait(Point p) {
    for (const float x : {-0.4f, 0.0f, 0.4f})
        if (InCircle(p, {x, 0.0f}, 0.13f)) return true;
    return false;
}

// The table is built on the first call and only read afterwards. A new glyph needs an entry here
// to be found by OnGlyph and IsGlyph.
const std::map<std::string, std::function<bool(Point)>>& Glyphs() {
    static const std::map<std::string, std::function<bool(Point)>> glyphs{
        {"back",
         [](Point p) {
             return ArrowRight({-p.x, p.y});
         }},
        {"left",
         [](Point p) {
             return ArrowRight({-p.x, p.y});
         }},
        {"right", [](Point p) { return ArrowRight(p); }},
        {"up",
         [](Point p) {
             // Turns the point a quarter clockwise, which turns the arrow counterclockwise: (0,
             // 0.65) becomes (0.65, 0), the tip, so the arrow points up.
             return ArrowRight({p.y, -p.x});
         }},
        {"down",
         [](Point p) {
             return ArrowRight({-p.y, p.x});
         }},
        {"pause", [](Point p) { return std::fabs(p.y) <= 0.55f && std::fabs(p.x) >= 0.1f && std::fabs(p.x) <= 0.4f; }},
        {"play",
         [](Point p) {
             const Point corners[3] = {{-0.4f, 0.6f}, {0.6f, 0.0f}, {-0.4f, -0.6f}};
             return InPolygon(p, corners, 3);
         }},
        {"home", Home},
        {"star", [](Point p) { return InStar(p, 0.72f, 0.3f); }},
        {"coin",
         [](Point p) {
             return InRing(p, {0, 0}, 0.5f, 0.65f) || InCircle(p, {0, 0}, 0.38f);
         }},
        {"lock", Lock},
        {"microphone", Microphone},
        {"speaker", Speaker},
        {"finger", Finger},
        {"menu", Menu},
        {"chat", Chat},
        {"mail", Mail},
        {"book", Book},
        {"camera", Camera},
        {"grid", Grid},
        {"board", Board},
        {"screen", Monitor},
        {"help", Help},
        {"wait", Wait},
        {"again", Again},
        {"close", Close},
    };
    return glyphs;
}

} // namespace

bool InCircle(Point p, Point centre, float radius) { return Length(p.x - centre.x, p.y - centre.y) <= radius; }

bool InRing(Point p, Point centre, float inner, float outer) {
    const float d = Length(p.x - centre.x, p.y - centre.y);
    return d >= inner && d <= outer;
}

// The radius is first limited to the smaller half size, so an oversized one gives round ends. dx
// and dy measure how far p lies beyond the inner box where the corner arcs have their centres, and
// are 0 along the straight sides. With half sizes 0.62 and 0.42 and radius 0.25, an offset of
// (0.6, 0.4) gives dx = dy = 0.23, a length of about 0.33, so it is outside.
bool InRoundedBox(Point p, Point centre, float hw, float hh, float radius) {
    radius = std::min({radius, hw, hh});
    const float dx = std::max(std::fabs(p.x - centre.x) - (hw - radius), 0.0f);
    const float dy = std::max(std::fabs(p.y - centre.y) - (hh - radius), 0.0f);
    return std::fabs(p.x - centre.x) <= hw && std::fabs(p.y - centre.y) <= hh && Length(dx, dy) <= radius;
}

// Counts the edges crossed by a ray from p to the right; an odd count means inside. The corners
// may run either way round, and the last is joined to the first by starting j at count - 1. For
// the play triangle and p = (0, 0.1), the left edge is crossed at x = -0.4, behind p, and the
// upper edge at about 0.43, so one crossing counts.
bool InPolygon(Point p, const Point* corners, int count) {
    bool inside = false;
    for (int i = 0, j = count - 1; i < count; j = i++) {
        const Point a = corners[i], b = corners[j];
        // The strict test on both ends counts a corner shared by two edges consistently and skips
        // level edges, so the division never meets a zero height.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

bool InStar(Point p, float outer, float inner) {
    constexpr int kCorners = 10;
    Point corners[kCorners];
    for (int k = 0; k < kCorners; ++k) {
        // Even corners are the points and odd ones the notches, 36 degrees apart. Starting at 90
        // degrees puts corner 0 at (0, outer).
        const float radius = k % 2 == 0 ? outer : inner;
        const float angle = kPi / 2.0f + static_cast<float>(k) * kPi / 5.0f;
        corners[k] = {radius * std::cos(angle), radius * std::sin(angle)};
    }
    return InPolygon(p, corners, kCorners);
}

// An unknown name gives the same false as a point off the glyph, so Icon would draw a plain disc
// for it; IsGlyph tells the two cases apart.
bool OnGlyph(const std::string& glyph, Point p) {
    const auto found = Glyphs().find(glyph);
    return found != Glyphs().end() && found->second(p);
}

bool IsGlyph(const std::string& glyph) { return Glyphs().count(glyph) > 0; }

} // namespace picturemaker
