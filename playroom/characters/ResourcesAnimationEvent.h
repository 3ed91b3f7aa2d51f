#pragma once
#include "engine/json/JsonMapping.h"

#include <string>
#include <vector>

namespace Zerezore3V {

// Payload of an animation event that names resources: the sound clips, say,
// of which one plays at random.
struct ResourcesAnimationEvent {
    std::vector<std::string> files;
};
ENGINE_JSON(ResourcesAnimationEvent, files)

// Plays one clip, picked at random, of the resource paths that the event's JSON
// text lists; nothing for an empty text, list or path; a text that is not such
// a record is logged as a warning.
void PlayRandomSFX(const std::string& json);

} // namespace Zerezore3V
