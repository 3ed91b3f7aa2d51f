#pragma once
#include "engine/core/ObjectTemplate.h"

namespace VorlexService {

// Registers the dialog view's template, "VorlexDialog": a canvas with the
// popup (title bar, message, a row of two buttons) and the two style objects.
// Scenes that carry the VorlexDialog facade assign it as its dialogObj.
engine::ObjectTemplate RegisterDialogTemplate();

} // namespace VorlexService
