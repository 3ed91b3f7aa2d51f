/*
 * Shows the value of the first entry whose language name equals the current one, or the previous
 * text with a placeholder filled in. Without entries, label, language source or match, the label
 * keeps its text.
 */
#include "foundation/ui/UISwitchText.h"

#include "engine/text/Strings.h"
#include "engine/ui/Text.h"
#include "engine/core/PerEngine.h"

#include <algorithm>

void UISwitchText::Refresh() {
    if (!uiText) uiText = GetComponent<engine::Text>();
    if (datas.empty() || !uiText || !currentLanguageName) return;
    const std::string language = currentLanguageName();
    const auto entry = std::find_if(datas.begin(), datas.end(), [&](const Data& d) {
        return engine::SystemLanguageName(d.lang) == language;
    });
    if (entry == datas.end()) return;
    // Read before the label is overwritten, because keys are sought in the old text: "Hi {n}" with
    // key "{n}" and value "Bob" becomes "Hi Bob". The first key found wins.
    const std::string shown = uiText->text();
    uiText->text(entry->value);
    const auto replace = std::find_if(entry->replces.begin(), entry->replces.end(), [&](const Replce& r) {
        return shown.find(r.key) != std::string::npos;
    });
    if (replace != entry->replces.end()) uiText->text(engine::Replace(shown, replace->key, replace->value));
}

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics uiSwitchTextStatics(UISwitchText::currentLanguageName);

} // namespace
