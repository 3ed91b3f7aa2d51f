#pragma once
#include "engine/json/JsonMapping.h"

#include <string>

namespace DicSpeaking {

// The reply of the word-record request: the id the list's recordings are filed under.
struct RecordId {
    std::string _id;
};
ENGINE_JSON(RecordId, _id)

} // namespace DicSpeaking
