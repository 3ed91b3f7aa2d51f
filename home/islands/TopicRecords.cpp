/*
 * Copies home topics into list rows, one row for each topic in the same order, so an index means
 * the same in both and no topics give no rows.
 */
#include "home/islands/TopicRecords.h"

TopicGroupData ToTopicGroupData(const HomeTopicData& topic) {
    TopicGroupData row;
    row.type = TopicGroupData::Type::Topic;
    row._id = topic._id;
    row.title = topic.title;
    row.percent = topic.percentComplete;
    row.cellsData = topic.group_datas;
    return row;
}

std::vector<TopicGroupData> ToTopicGroupData(const std::vector<HomeTopicData>& topics) {
    std::vector<TopicGroupData> rows;
    rows.reserve(topics.size());
    for (const HomeTopicData& topic : topics) rows.push_back(ToTopicGroupData(topic));
    return rows;
}
