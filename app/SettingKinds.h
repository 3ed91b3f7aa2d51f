#pragma once
#include "engine/json/JsonValue.h"

#include <string>

namespace vorlex {

// What is wrong with the kind of a build setting the app reads: "'production_api'
// must be a text, not a number" for the first setting that is present with a value
// of another kind than the app reads it as; empty when every one is of its kind.
// The app reads a setting of the wrong kind as absent, so without this check it
// would run on into connection failures instead of naming the key.
std::string WrongSettingKind(const engine::JsonValue& settings);

} // namespace vorlex
