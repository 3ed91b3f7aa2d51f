/*
 * Fills the picture picker with languages on first use, and greys out those that cannot be offered
 * once the server has answered. Init sorts data, builds the items in that order and looks up the
 * stored language, so data, list and index share one numbering. Reordering data after Init would
 * attach names and choices to the wrong items.
 */
#include "account/parentsettings/SelectLanguagePopup.h"

#include "account/parentsettings/ToggleImageItem.h"
#include "backend/localization/LocalizationService.h"
#include "backend/localization/StringExtension.h"
#include "backend/startup/VorlexVersions.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

SelectLanguagePopup* SelectLanguagePopup::Build(engine::Transform* parent, std::vector<LanguageData> languages) {
    engine::RectTransform* root = QuorUI::MakeRect("SelectLanguagePopup", parent, {1280, 720});
    auto* popup = root->gameObject()->AddComponent<SelectLanguagePopup>();
    popup->data = std::move(languages);
    Layout(*popup, root);
    return popup;
}

void SelectLanguagePopup::Init() {
    // Show and SetDefaultIndex both come through here; a second run would rebuild the items and
    // add another OnSelection listener.
    if (isInit) return;
    isInit = true;
    // Sorted by the name key, not by its translation, and before any position is taken from data.
    std::sort(data.begin(), data.end(), [](const LanguageData& a, const LanguageData& b) { return a.name < b.name; });
    Sprites flags;
    std::vector<std::string> names;
    for (const LanguageData& language : data) {
        flags.push_back(language.spr);
        names.push_back(StringExtension::Translate(language.name));
    }
    Create(flags, names);
    const std::string stored = LocalDataPlayer::Localization();
    const auto found = std::find_if(data.begin(), data.end(), [&](const LanguageData& l) { return l.name == stored; });
    // With Vietnamese, Arabic and English, sorting puts English at 1, so a stored "English" gives
    // 1. A stored name not in data gives -1, which preselects nothing.
    index = found == data.end() ? -1 : static_cast<int32_t>(found - data.begin());
    OnSelection.Add([this](int32_t chosen) { index = chosen; });
}

void SelectLanguagePopup::Create(const Sprites& sprites, const std::vector<std::string>& texts) {
    SelectImageItemPopup::Create(sprites, texts);
    // The answer may come after the popup is gone, hence the binding to it. Until then the items
    // stay as they were built.
    VorlexVersions::Instance()->GetServerStatus(engine::BindTo(this, [this](ServerStatus,
                                                                            VorlexVersions::VersionData version) {
        const auto* service = Localization::LocalizationService::Existing();
        for (size_t i = 0; i < list.size() && i < data.size(); ++i) {
            ToggleImageItem* entry = list[i].get();
            if (!entry) continue;
            const std::string& name = data[i].name;
            const bool listed = std::any_of(version.localized_files.begin(), version.localized_files.end(),
                                            [&](const auto& file) { return file.name == name; });
            // Without a localization service, every language is greyed.
            const bool available = service && service->AvalibleLanguage(name) && listed;
            if (entry->img)
                entry->img->color(available ? engine::Color::white() : engine::Color(kGrey, kGrey, kGrey, 1));
            // A greyed item cannot be tapped, so it does not reach OnSelection.
            entry->targer->interactable(available);
        }
    }));
}

void SelectLanguagePopup::SetDefaultIndex(int32_t chosen) {
    // The items must exist before the base method checks the index against them.
    Init();
    SelectImageItemPopup::SetDefaultIndex(chosen);
}

void SelectLanguagePopup::Show() {
    Init();
    // Uses the latest recorded choice, so reopening returns to it.
    SetDefaultIndex(index);
    SelectImageItemPopup::Show();
}
