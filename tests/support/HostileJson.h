#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace testing_support {

// One JSON text of the kind a hostile server, bundle or local file sends, with the
// words of the reason every reader's failure names.
struct HostileJson {
    std::string what;
    std::string text;
    std::string reason;
};

// Arrays nested `depth` levels deep: "[[[]]]" for 3.
std::string NestedArrays(std::size_t depth);

// The cases every reader of outside JSON is tried with: nested a few hundred thousand
// levels (a text of a few hundred kilobytes), one level past the bound, one byte larger
// than the bound, and cut off part-way.
std::vector<HostileJson> HostileJsonCases();

} // namespace testing_support
