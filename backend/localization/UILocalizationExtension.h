#pragma once
#include "backend/localization/ProcessText.h"

namespace engine {
class Text;
}

namespace UILocalizationExtension {

// Gives the UI text the current language's font of the type, adding the
// font component to its object when it has none.
Localization::UILocalizationProcessText* ProcessText(engine::Text* text, Localization::FontType fontType);

} // namespace UILocalizationExtension
