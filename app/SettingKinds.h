#pragma once
#include "engine/json/JsonValue.h"

#include <string>

namespace vorlex {

// What is wrong with the build settings the app reads, as the one line a start
// that cannot go on prints; empty when nothing is. Every setting the build
// settings table of the README lists, but the optional `ca_file`, must be there:
// "missing 'app_version', 'content_base'" names all that are not. A setting that
// is there must be of the kind the app reads it as: "'production_api' must be a
// text, not a number" for the first that is not. The app reads an absent setting,
// or one of another kind, as empty, so without this check it would run on into
// connection failures instead of naming the key.
std::string SettingsProblem(const engine::JsonValue& settings);

} // namespace vorlex
