#include "backend/localization/UILocalizationExtension.h"

#include "foundation/utility/QuorFunction.h"

#include "engine/ui/Text.h"

namespace UILocalizationExtension {

Localization::UILocalizationProcessText* ProcessText(engine::Text* text, Localization::FontType fontType) {
    auto* process = QuorFunction::GetComponentExtensions<Localization::UILocalizationProcessText>(text, true);
    process->Type(fontType);
    return process;
}

} // namespace UILocalizationExtension
