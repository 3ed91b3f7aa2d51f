/*
 * Turns stored lines of text vectors into linked chains of BezierPoint and back, and flattens a
 * chain into the polyline to draw. JSON is first parsed into BLine values and then checked point
 * by point, so one bad point rejects the whole input instead of giving a partial path. Saving
 * walks each chain through NextPoint. Sampling stands apart from both and needs just the first
 * point of a chain.
 */
#include "activities/tracing/tracing/BezierConverter.h"

#include "engine/json/JsonUtility.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/NumberParse.h"

#include <cmath>

namespace BezierConverter {

std::optional<engine::Vector2> Convert(const BVector& vector) {
    const std::optional<float> x = engine::TryParseFloat(vector.sX);
    const std::optional<float> y = engine::TryParseFloat(vector.sY);
    // Infinity and NaN are refused even where the text parses, as one such component would spoil
    // the sampled points of its segments.
    if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y)) return std::nullopt;
    return engine::Vector2{*x, *y};
}

BVector Convert(engine::Vector2 vector) { return {engine::ToString(vector.x), engine::ToString(vector.y)}; }

std::optional<std::vector<BezierLine>> ConvertToBezier(const std::vector<BLine>& lines) {
    std::vector<BezierLine> converted;
    for (const BLine& line : lines) {
        std::shared_ptr<BezierPoint> previous;
        for (const BPoint& stored : line.bPoints) {
            // The count is checked before the three fixed indexes below are read.
            if (stored.bVectors.size() != static_cast<std::size_t>(BezierPoint::PointType::Count)) return std::nullopt;
            const auto left = Convert(stored.bVectors[0]);
            const auto position = Convert(stored.bVectors[1]);
            const auto right = Convert(stored.bVectors[2]);
            if (!left || !position || !right) return std::nullopt;
            auto point = std::make_shared<BezierPoint>();
            point->LeftArm(*left);
            point->Position(*position);
            point->RightArm(*right);
            // Only the first point of a line is listed; each later one is kept alive by its
            // predecessor's NextPoint. A line without points never gets here, so the result can be
            // shorter than the input.
            if (previous) BezierPoint::Link(previous, point);
            else converted.push_back({point, line.tiling});
            previous = point;
        }
    }
    return converted;
}

std::optional<std::vector<BezierLine>> ConvertToBezier(const std::string& json) {
    auto lines = engine::JsonUtility::FromJson<std::vector<BLine>>(json);
    if (!lines) return std::nullopt;
    return ConvertToBezier(*lines);
}

namespace {

// An absent arm is written as zeros.
BVector Arm(engine::Vector2 arm) { return Convert(BezierPoint::HasArm(arm) ? arm : engine::Vector2{}); }

} // namespace

std::vector<BLine> ConvertToBLine(const std::vector<BezierLine>& lines) {
    std::vector<BLine> stored;
    for (const BezierLine& line : lines) {
        BLine& out = stored.emplace_back();
        out.tiling = line.tiling;
        // A null first point leaves a line that has its tiling but no points.
        for (const BezierPoint* point = line.point.get(); point; point = point->NextPoint.get())
            out.bPoints.push_back({{Arm(point->LeftArm()), Convert(point->Position()), Arm(point->RightArm())}});
    }
    return stored;
}

std::string ConvertToJson(const std::vector<BezierLine>& lines) {
    return engine::JsonUtility::ToJson(ConvertToBLine(lines));
}

} // namespace BezierConverter

namespace BezierSampling {

namespace {

// The loop ends at step 499, where t is 0.998; the exact end is appended after it, so rounding in
// t cannot shift the end.
constexpr int kSteps = 500;
constexpr float kStep = 0.002f;
constexpr float kSpacing = 0.5f;

// A curved segment: its start, a point after each 0.5 units of path, its end.
template <typename Curve>
void DrawCurve(std::vector<engine::Vector2>& written, engine::Vector2 from, engine::Vector2 to, Curve curve) {
    written.push_back(from);
    float sum = 0.0f;
    engine::Vector2 prev = from;
    engine::Vector2 last{};
    for (int i = 1; i < kSteps; ++i) {
        // Writing a point uses up a loop step. At 0.25 units per step, steps 1 and 2 bring the sum
        // to 0.5, step 3 writes the point of t = 0.004, and step 4 measures from there to t =
        // 0.008, which is 0.5 again. As the sum starts at 0, last is computed before it is first
        // written.
        if (sum < kSpacing) {
            last = curve(kStep * static_cast<float>(i));
            sum += (last - prev).magnitude();
            prev = last;
        } else {
            written.push_back(last);
            sum = 0.0f;
        }
    }
    written.push_back(to);
}

} // namespace

std::vector<engine::Vector2> Sample(const std::shared_ptr<BezierPoint>& start) {
    std::vector<engine::Vector2> written;
    // A chain of one point has no segment and gives an empty polyline.
    for (const BezierPoint* b = start.get(); b && b->NextPoint; b = b->NextPoint.get()) {
        const BezierPoint& n = *b->NextPoint;
        const bool right = BezierPoint::HasArm(b->RightArm());
        const bool left = BezierPoint::HasArm(n.LeftArm());
        const engine::Vector2 from = b->Position();
        const engine::Vector2 to = n.Position();
        if (!right && !left) {
            // After the first segment the start is already present as the previous end. DrawCurve
            // adds its start regardless, so a joint leading into a curve appears twice.
            if (written.empty()) written.push_back(from);
            written.push_back(to);
        } else if (right && left) {
            const engine::Vector2 c1 = b->RightArm();
            const engine::Vector2 c2 = n.LeftArm();
            DrawCurve(written, from, to, [&](float t) {
                const float u = 1.0f - t;
                return from * (u * u * u) + c1 * (3.0f * u * u * t) + c2 * (3.0f * u * t * t) + to * (t * t * t);
            });
        } else {
            // The one arm present is the control point of the quadratic, whichever end it belongs
            // to.
            const engine::Vector2 arm = right ? b->RightArm() : n.LeftArm();
            DrawCurve(written, from, to, [&](float t) {
                const float u = 1.0f - t;
                return from * (u * u) + arm * (2.0f * t * u) + to * (t * t);
            });
        }
    }
    return written;
}

} // namespace BezierSampling
