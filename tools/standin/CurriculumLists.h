#pragma once
#include "tools/standin/Store.h"

namespace standin {

// The list a curriculum document keeps under the key (or the document itself without
// one), by reference; an empty list when it is missing or no list, so that walking a
// malformed document finds nothing rather than failing.
inline const Json& ListOf(const Json& document, const char* key = nullptr) {
    static const Json empty = Json::array();
    if (!key) return document.is_array() ? document : empty;
    if (!document.is_object()) return empty;
    const auto found = document.find(key);
    return found != document.end() && found->is_array() ? *found : empty;
}

} // namespace standin
