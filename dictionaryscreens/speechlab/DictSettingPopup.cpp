/*
 * Builds one row per level when the chooser opens and tears the rows down when it closes. A row's
 * toggle calls ClosePanel, which reads the choice back from the toggles, passes it to the picker
 * and remembers it in toggleIsOnIndex for the next opening.
 */
#include "dictionaryscreens/speechlab/DictSettingPopup.h"
#include "dictionaryscreens/speechlab/DictStandardLevel.h"
#include "dictionaryscreens/speechlab/DictTagPopup.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalBack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace DicSpeaking {

void DictSettingPopup::Start() {
    if (closeButton)
        closeButton->onClick().AddListener([this] {
            if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("SFX_ClickCancel");
            ClosePanel();
        });
}

void DictSettingPopup::CreateFilter() {
    // Both Init and OnEnable come here, so rows that already exist end the call; otherwise one
    // opening would build them twice.
    if (!dictTagPopup || !dictStandardLevel || !levelParent || !levelObj.empty()) return;
    const auto& levels = dictTagPopup->GetSpeechLabStandardLevel();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        engine::GameObject* row = engine::Object::Instantiate(dictStandardLevel, levelParent.get());
        row->name("Level " + std::to_string(i));
        row->SetActive(true);
        auto* level = row->GetComponent<DictStandardLevel>();
        if (!level) continue;
        level->Setup(levels[i], static_cast<int>(i), static_cast<int>(i) == toggleIsOnIndex, this);
        // Joined once switched, so joining changes no row.
        if (level->toggle && toggleGroup) level->toggle->group(toggleGroup.get());
        levelObj.emplace_back(level);
    }
}

void DictSettingPopup::ClosePanel() {
    if (!gameObject()->activeSelf()) return;
    // With no row switched on, toggleIsOnIndex keeps the earlier choice.
    for (const engine::Ref<DictStandardLevel>& row : levelObj)
        if (row && row->toggle && row->toggle->isOn()) {
            toggleIsOnIndex = row->levelIndex;
            break;
        }
    if (dictTagPopup) dictTagPopup->ChangeLevel(toggleIsOnIndex);
    for (const engine::Ref<DictStandardLevel>& row : levelObj)
        if (row) engine::Object::Destroy(row->gameObject());
    // The list must be emptied, or CreateFilter would take the destroyed rows for existing ones
    // and build none at the next opening.
    levelObj.clear();
    gameObject()->SetActive(false);
    if (UniversalBack* back = UniversalBack::Instance()) back->Show();
}

} // namespace DicSpeaking
