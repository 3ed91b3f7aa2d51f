#pragma once
#include "engine/json/JsonMapping.h"
#include "engine/math/Vector2.h"

#include <string>
#include <vector>

// One saved object: the three interior angles of the triangle its feet make
// (degrees, ascending) and what it is. The centre of the last triangle
// recognised as it is kept but not stored.
class RecogniseData {
public:
    std::vector<float> angles;
    std::string name;
    engine::Vector2 centroid{};

    RecogniseData() = default;
    RecogniseData(std::string name, std::vector<float> angles) : angles(std::move(angles)), name(std::move(name)) {}

    // The mean of exactly three points; any other count leaves it.
    void SetCentroid(const std::vector<engine::Vector2>& points);
    // Takes a list of exactly three angles only.
    void SetAnagles(const std::vector<float>& newAngles);
    engine::Vector2 GetCentroidPosition() const { return centroid; }
};
ENGINE_JSON(RecogniseData, angles, name)

// The saved objects, in order.
class RecogniseDataList {
public:
    std::vector<RecogniseData> list;

    RecogniseDataList() = default;
    explicit RecogniseDataList(std::vector<RecogniseData> datas) : list(std::move(datas)) {}
};
ENGINE_JSON(RecogniseDataList, list)
