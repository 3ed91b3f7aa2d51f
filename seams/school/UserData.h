#pragma once
#include "engine/json/JsonMapping.h"
#include "engine/text/Strings.h"

#include <optional>
#include <string>

namespace WEXA {

// The user of the school edition; `token` is that edition's session token.
struct UserData {
    std::optional<std::string> id;
    std::optional<std::string> email;
    std::optional<std::string> name;
    std::optional<std::string> school;
    std::optional<std::string> token;
    std::optional<std::string> role;
    std::optional<std::string> avatar;

    // A teacher's role is "teacher" in any letter case; a missing role is a student's.
    bool IsTeacher() const { return role && engine::ToLowerInvariant(*role) == "teacher"; }
};
ENGINE_JSON(UserData, id, email, name, school, token, role, avatar)

} // namespace WEXA
