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

} // namespace Zerezore3V
