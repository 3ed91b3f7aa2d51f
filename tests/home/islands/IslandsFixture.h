#pragma once
#include "tests/home/page/HomePageFixture.h"

#include <string>
#include <vector>

namespace islands_testing {

// Groups named <topic>-g<i>, each with one cell; quiz groups are marked.
inline std::vector<learning_testing::GroupSpec> Groups(const std::string& topic, int count, int quizAt = -1) {
    std::vector<learning_testing::GroupSpec> groups;
    for (int i = 0; i < count; ++i) {
        const std::string id = topic + "-g" + std::to_string(i);
        groups.push_back({id, {learning_testing::Cell(id + "-c")}, i == quizAt});
    }
    return groups;
}

// The built-in route points, as placed anchored positions.
inline std::vector<engine::Vector2> RoutePoints() {
    return {{-420, -150}, {-330, -60}, {-250, 20}, {-150, 70}, {-40, 40},
            {60, -30},    {160, -80},  {260, -40}, {340, 40},  {420, 130}};
}

} // namespace islands_testing
