#pragma once
#include "engine/json/JsonMapping.h"

#include <string>
#include <vector>

namespace WEXA {

// A student of a study group.
struct StudentData {
    std::string _id;
    std::string email;
    std::string name;
    std::string avatar;
    std::string role;
    std::string school;
};
ENGINE_JSON(StudentData, _id, email, name, avatar, role, school)

// A class or group of students; a student's own list starts with an entry of the empty id that
// stands for all of the student's assignments.
struct StudyGroup {
    std::string title;
    std::string owner_id;
    std::string description;
    std::string level;
    std::string img_url;
    bool archive = false;
    bool deleted = false;
    std::vector<std::string> tags;
    std::string _id;
};
ENGINE_JSON(StudyGroup, title, owner_id, description, level, img_url, archive, deleted, tags, _id)

} // namespace WEXA
