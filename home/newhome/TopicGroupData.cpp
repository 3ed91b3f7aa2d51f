/*
 * Compares topics field by field, then their groups in order.
 */
#include "home/newhome/TopicGroupData.h"

#include <algorithm>

bool TopicGroupData::operator==(const TopicGroupData& other) const {
    return type == other.type && _id == other._id && title == other.title && percent == other.percent &&
           std::equal(cellsData.begin(), cellsData.end(), other.cellsData.begin(), other.cellsData.end(),
                      [](const HomeGroupData& a, const HomeGroupData& b) {
                          // Only these two fields count: a group that differs elsewhere still
                          // compares equal. Lists of different lengths never do.
                          return a._id == b._id && a.percentComplete == b.percentComplete;
                      });
}
