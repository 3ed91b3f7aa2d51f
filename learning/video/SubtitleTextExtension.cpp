/*
 * Attaches a SubTitleHandleText to the game object that holds the given text, which must not be
 * null.
 */
#include "learning/video/SubtitleTextExtension.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace UILocalizationExtension {

SubTitleHandleText* AddSubTitleProcessText(engine::Text* text) {
    return text->gameObject()->AddComponent<SubTitleHandleText>();
}

} // namespace UILocalizationExtension
