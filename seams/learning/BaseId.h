#pragma once
#include "engine/json/JsonMapping.h"

#include <optional>
#include <string>

// The three fields every record of the server carries; a record made on the
// device has none of them until the server has seen it.
struct BaseId {
    std::optional<std::string> _id;
    std::optional<std::string> created_at;
    std::optional<std::string> updated_at;

    bool operator==(const BaseId&) const = default;
};
ENGINE_JSON(BaseId, _id, created_at, updated_at)

// A named group of the learning path (a unit or a lesson) with its picture.
struct BaseGroup : BaseId {
    std::string name;
    std::string img_uri;

    bool operator==(const BaseGroup&) const = default;
};
ENGINE_JSON_DERIVED(BaseGroup, BaseId, name, img_uri)
