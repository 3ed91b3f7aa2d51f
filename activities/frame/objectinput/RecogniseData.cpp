/*
 * Guarded setters: unless exactly three values arrive, the earlier centroid or angles stay, and
 * the caller is not told.
 */
#include "activities/frame/objectinput/RecogniseData.h"

void RecogniseData::SetCentroid(const std::vector<engine::Vector2>& points) {
    if (points.size() != 3) return;
    centroid = {(points[0].x + points[1].x + points[2].x) / 3.0f, (points[0].y + points[1].y + points[2].y) / 3.0f};
}

void RecogniseData::SetAnagles(const std::vector<float>& newAngles) {
    if (newAngles.size() == 3) angles = newAngles;
}
