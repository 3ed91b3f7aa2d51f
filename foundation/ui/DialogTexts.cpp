/*
 * Routes the dialog's text work through static hooks that are tested on each call, so a hook
 * filled in later takes effect from the next call without any further setup.
 */
#include "foundation/ui/DialogTexts.h"

#include "engine/ui/Text.h"
#include "engine/core/PerEngine.h"

namespace VorlexService {

std::string DialogTexts::Translate(const std::string& key) { return translator ? translator(key) : key; }

void DialogTexts::ProcessText(engine::Text* text) {
    if (processor && text) processor(text);
}

void DialogTexts::SetText(engine::Text* element, const std::string& text) {
    if (!element) return;
    // The text goes in first, so the processor works on an element that already holds its new
    // content.
    element->text(text);
    ProcessText(element);
}

} // namespace VorlexService

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics dialogTextsStatics(VorlexService::DialogTexts::translator,
                                                                   VorlexService::DialogTexts::processor,
                                                                   VorlexService::DialogTexts::listenLanguageChange);

} // namespace
