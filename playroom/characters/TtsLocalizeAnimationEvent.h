#pragma once
#include "engine/json/JsonMapping.h"
#include "engine/json/OrderedMap.h"

#include <string>
#include <vector>

namespace Zerezore3V {

// Payload of an animation event that speaks one line, chosen at random among those listed
// for the interface language (by language key, such as "eng").
struct TtsLocalizeAnimationEvent {
    engine::OrderedMap<std::string, std::vector<std::string>> speak_datas;
};
ENGINE_JSON(TtsLocalizeAnimationEvent, speak_datas)

} // namespace Zerezore3V
