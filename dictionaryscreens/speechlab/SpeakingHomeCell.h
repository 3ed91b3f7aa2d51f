#pragma once
#include "learning/HomeCellData.h"

#include <optional>

namespace DicSpeaking {

// The payload of the active home cell when the home page opened the speaking game from it: a tag
// game of kind SpeechLab. None when the scene was not opened from a home cell or from another one.
std::optional<HTagGame> SpeakingHomeCell();

} // namespace DicSpeaking
