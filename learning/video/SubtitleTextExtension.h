#pragma once
#include "learning/video/SubTitleHandleText.h"

namespace engine {
class Text;
}

// The subtitle member of the localisation extensions; it lives with the subtitle text
// component it adds, above the localisation service.
namespace UILocalizationExtension {

// Adds a SubTitleHandleText to the object of the UI text and returns it.
SubTitleHandleText* AddSubTitleProcessText(engine::Text* text);

} // namespace UILocalizationExtension
