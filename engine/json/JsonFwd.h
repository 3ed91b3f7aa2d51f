#pragma once
#include <nlohmann/json_fwd.hpp>

namespace engine {

// Any JSON value, with object keys kept in the order they were read or added.
// A data-class field of this type is carried as is: read without conversion and
// written back unchanged, to be decoded later into a record. == compares by value
// (numbers across integer and float kinds; object keys in order).
// Declared only here, for headers that name it in declarations or pass it by
// reference; a file that builds, reads or copies values includes engine/json/JsonValue.h.
using JsonValue = nlohmann::ordered_json;

} // namespace engine
