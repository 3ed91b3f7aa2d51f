#pragma once
#include "activities/tracing/tracing/BezierPoint.h"

#include "engine/json/JsonMapping.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One 2D vector of a stored path: each component the decimal text of a float.
struct BVector {
    std::string sX;
    std::string sY;
};
ENGINE_JSON(BVector, sX, sY)

// One stored point: [0] left arm, [1] position, [2] right arm.
struct BPoint {
    std::vector<BVector> bVectors;
};
ENGINE_JSON(BPoint, bVectors)

// One stored line of a letter path, with its texture tiling.
struct BLine {
    std::vector<BPoint> bPoints;
    std::int32_t tiling = 10;
};
ENGINE_JSON(BLine, bPoints, tiling)

// A line converted into a chain: its first point and its tiling.
struct BezierLine {
    std::shared_ptr<BezierPoint> point;
    std::int32_t tiling = 10;
};

// Between the stored lines of a path and the chains of points that are drawn.
namespace BezierConverter {

// The vector of the two texts; none when either is not a number.
std::optional<engine::Vector2> Convert(const BVector& vector);
// The text of a vector, "0" for an absent arm's components.
BVector Convert(engine::Vector2 vector);

// The chains of the lines (a line without points gives none); none when a
// point has not three vectors or a component is not a number.
std::optional<std::vector<BezierLine>> ConvertToBezier(const std::vector<BLine>& lines);
// The same for the JSON text of a list of lines; none when it is not one.
std::optional<std::vector<BezierLine>> ConvertToBezier(const std::string& json);

std::vector<BLine> ConvertToBLine(const std::vector<BezierLine>& lines);
std::string ConvertToJson(const std::vector<BezierLine>& lines);

} // namespace BezierConverter

// The polyline drawn for a chain of points: straight between two points
// without the arms facing each other, a quadratic curve with one of them and
// a cubic one with both, curves written as a point after every 0.5 units of
// path measured in steps of 0.002 of the curve parameter.
namespace BezierSampling {

std::vector<engine::Vector2> Sample(const std::shared_ptr<BezierPoint>& start);

} // namespace BezierSampling
