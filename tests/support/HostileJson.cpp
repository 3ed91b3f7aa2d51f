/*
 * Builds the JSON texts that readers must refuse, each paired with words expected in the failure.
 */
#include "tests/support/HostileJson.h"

#include "engine/json/JsonUtility.h"

namespace testing_support {

std::string NestedArrays(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// The size case is kMaxTextBytes - 1 letters plus two quotes, one byte over the bound. The cut-off
// case ends with two objects and an array still open.
std::vector<HostileJson> HostileJsonCases() {
    using engine::JsonUtility::kMaxDepth;
    using engine::JsonUtility::kMaxTextBytes;
    // A valid text (one string) a byte longer than the bound.
    std::string oversized = "\"" + std::string(kMaxTextBytes - 1, 'a') + "\"";
    return {
        {"nested 200,000 levels", NestedArrays(200'000), "nested deeper than"},
        {"nested one level past the bound", NestedArrays(kMaxDepth + 1), "nested deeper than"},
        {"one byte larger than the bound", std::move(oversized), "larger than"},
        {"cut off part-way", R"({"status": 200, "data": [{"id": "a")", "does not parse"},
    };
}

} // namespace testing_support
