/*
 * Turns a node's JSON value into text or into child snapshots, where a value that is no object, an
 * array included, has no children.
 */
#include "engine/platform/DataSnapshot.h"

#include "engine/json/JsonUtility.h"

namespace engine {

std::string DataSnapshot::GetRawJsonValue() const { return JsonUtility::Dump(value_); }

std::vector<DataSnapshot> DataSnapshot::Children() const {
    std::vector<DataSnapshot> children;
    if (!value_.is_object()) return children;
    for (const auto& [key, child] : value_.items()) children.emplace_back(key, child);
    return children;
}

} // namespace engine
