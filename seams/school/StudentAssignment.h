#pragma once
#include "engine/json/JsonMapping.h"

#include <cstdint>
#include <string>
#include <vector>

namespace WEXA {

// The score of one phonic of a word the student said.
struct BreakdownData {
    std::string phonic_sound;
    std::int32_t score = 0;
};
ENGINE_JSON(BreakdownData, phonic_sound, score)

// One word of an assignment as the student said it, with the id of its recording.
struct PhonicsRecord {
    std::string phonics_id;
    std::int32_t score = 0;
    std::string text;
    std::string sound_id;
    std::vector<BreakdownData> break_down;
};
ENGINE_JSON(PhonicsRecord, phonics_id, score, text, sound_id, break_down)

// What one student scored in one assignment, word by word.
struct StudentAssignment {
    std::string student_id;
    std::string assignment_id;
    std::int32_t score = 0;
    std::vector<PhonicsRecord> phonicsRecords;
};
ENGINE_JSON(StudentAssignment, student_id, assignment_id, score, phonicsRecords)

// A group of phonic words an assignment practises.
struct PhonicGroupData {
    std::string _id;
    std::vector<std::string> phonic_ids;
    std::string owner_id;
    std::string created_at;
    std::string title;
    std::vector<std::string> tags;
    std::string cover;
    std::int32_t __v = 0; // the server's version of the group
};
ENGINE_JSON(PhonicGroupData, _id, phonic_ids, owner_id, created_at, title, tags, cover, __v)

// An assignment of the school server; one without a phonic group cannot be practised.
struct AssignmentData {
    std::string _id;
    std::string assignment_name;
    std::string assignment_description;
    std::string assignment_image;
    std::string assignment_type;
    std::string share_code;
    std::string owner_id;
    std::string study_group_id;
    std::string phonic_group_id;
    bool archived = false;
};
ENGINE_JSON(AssignmentData, _id, assignment_name, assignment_description, assignment_image, assignment_type, share_code,
            owner_id, study_group_id, phonic_group_id, archived)

} // namespace WEXA
