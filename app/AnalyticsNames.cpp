#include "app/AnalyticsNames.h"

#include "backend/analytics/AnalyticsManager.h"
#include "learning/ActivityDataManager.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vorlex {
namespace {

// The element at a 0-based index; std::out_of_range beyond the list, as the hook promises.
template <typename T>
const T& At(const std::vector<T>& list, std::int32_t index) {
    return list.at(static_cast<std::size_t>(index));
}

// {unit}: the unit's name; {unit, lesson}: the lesson's; {.., activity}: the activity's
// title; {.., game}: the game's type. Empty before the learning-path data is in.
std::string LearningPathName(const std::vector<std::int32_t>& path) {
    if (path.empty() || !ActivityDataManager::IsLive()) return {};
    const std::vector<UnitInfo>* units = ActivityDataManager::Instance()->UnitsInfo();
    if (!units || units->empty()) return {};
    const UnitInfo& unit = At(*units, path[0]);
    if (path.size() == 1) return unit.name;
    const LessonInfo& lesson = At(unit.lessons, path[1]);
    if (path.size() == 2) return lesson.name;
    const ActivityInfo& activity = At(lesson.activities, path[2]);
    if (path.size() == 3) return activity.title;
    return At(activity.game_data, path[3]).game_type;
}

} // namespace

void ConnectAnalyticsNames() { AnalyticsManager::learningPathName = &LearningPathName; }

} // namespace vorlex
