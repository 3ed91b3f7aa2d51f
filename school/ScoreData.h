#pragma once
#include "engine/json/JsonMapping.h"
#include "engine/json/OrderedMap.h"

#include <string>
#include <vector>

namespace WEXA {

// One line of an assignment's ranking; the score is a percentage as decimal text.
struct RankData {
    std::string student_id;
    std::string name;
    std::string avatar;
    std::string role;
    std::string score;
};
ENGINE_JSON(RankData, student_id, name, avatar, role, score)

struct ReportData {
    std::string word;
};
ENGINE_JSON(ReportData, word)

// The class report of an assignment: the class average as decimal text and the ranking in rank order.
struct ScoreData {
    std::string totalScore;
    std::string averageScore;
    std::vector<RankData> rank;
    engine::OrderedMap<std::string, ReportData> report;
};
ENGINE_JSON(ScoreData, totalScore, averageScore, rank, report)

} // namespace WEXA
