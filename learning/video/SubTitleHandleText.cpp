/*
 * Turns the subtitle manager's language name into the language value the text processing works
 * with, and takes its fonts from that manager.
 */
#include "learning/video/SubTitleHandleText.h"

#include "learning/video/SubTitleManager.h"

#include "engine/app/SystemLanguage.h"
#include "engine/text/Strings.h"

void SubTitleHandleText::Initialize() {
    ProcessText::Initialize();
    if (SubTitleManager* manager = SubTitleManager::Instance())
        manager->OnSubTitleChange.Add(this, [this] { OnSubTitleChange(); });
}

void SubTitleHandleText::Start() { OnSubTitleChange(); }

void SubTitleHandleText::OnSubTitleChange() {
    if (SubTitleManager* manager = SubTitleManager::Instance()) {
        // Tries the language values from 0 up to and including Unknown and stops at the first
        // whose name matches, ignoring case. Without a match _language keeps its earlier value,
        // and the text is processed again either way.
        for (int value = 0; value <= static_cast<int>(engine::SystemLanguage::Unknown); ++value) {
            const auto language = static_cast<engine::SystemLanguage>(value);
            if (engine::Equals(engine::SystemLanguageName(language), manager->SubTitleLanguage(),
                               engine::StringComparison::OrdinalIgnoreCase)) {
                _language = language;
                break;
            }
        }
    }
    Process();
}

std::shared_ptr<engine::Font> SubTitleHandleText::GetFontByType(Localization::FontType type) {
    SubTitleManager* manager = SubTitleManager::Instance();
    return manager ? manager->GetFontByType(type) : nullptr;
}
