/*
 * Lists the languages named by the server status and applies the chosen one. The items are built
 * when the status arrives, not in Start itself. The overridden Set passes the item's name to the
 * localization service, so the initial selection takes the same path as a tap.
 */
#include "account/onboarding/LanguagePanel.h"

#include "backend/localization/LocalizationService.h"
#include "backend/startup/VorlexVersions.h"
#include "backend/storage/LocalDataPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/text/Utf16.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>

namespace Onboarding {

namespace {

// The four-iterator form also compares lengths, so "en" does not match "english". Taking unsigned
// char keeps bytes above 127 valid for tolower.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

} // namespace

void LanguagePanel::Start() {
    ItemListPanel::Start();
    Create();
}

void LanguagePanel::Create() {
    VorlexVersions::Instance()->GetServerStatus(
        engine::BindTo(this, [this](ServerStatus, VorlexVersions::VersionData data) {
            auto files = data.localized_files;
            std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
            const std::string stored = LocalDataPlayer::Localization();
            for (const auto& file : files) {
                engine::GameObject* item = BuildItem(file.name, file.display);
                if (!item) continue;
                if (engine::ContainsThai(file.display) && lamonFont)
                    if (auto* text = item->GetComponentInChildren<engine::Text>(true)) text->font(lamonFont);
                // Set fills currentItem, so only the first match is selected. A stored "english"
                // selects a file named "English"; without a match nothing is selected.
                if (!currentItem && SameIgnoringCase(file.name, stored)) Set(item, true);
            }
        }));
}

void LanguagePanel::Set(engine::GameObject* item, bool sendCallback) {
    ItemListPanel::Set(item, sendCallback);
    if (!item) return;
    // Runs with sendCallback false as well, and after the base call has raised any events.
    if (auto* service = Localization::LocalizationService::Instance()) service->Localization(item->name());
}

} // namespace Onboarding
