#pragma once
#include "learning/UnitInfo.h"

namespace engine {
class RawImage;
class Text;
} // namespace engine

// A lesson's entry in a lesson list: its name at once and its picture,
// transparent until it has loaded (shown white), when it has an address.
void ShowLessonTile(engine::Text* text, engine::RawImage* img, const LessonInfo& lesson);
