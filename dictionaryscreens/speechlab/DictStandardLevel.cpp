#include "dictionaryscreens/speechlab/DictStandardLevel.h"
#include "dictionaryscreens/speechlab/DictSettingPopup.h"

namespace DicSpeaking {

void DictStandardLevel::Setup(const SpeechLab_Standard_Level& level, int index, bool chosen,
                              DictSettingPopup* setting) {
    levelIndex = index;
    dictSetting = setting;
    if (levelTitle) levelTitle->text(level.name);
    if (description) description->text(level.description);
    Colour(chosen);
    if (!toggle) return;
    toggle->SetIsOnWithoutNotify(chosen);
    toggle->onValueChanged.AddListener([this](bool on) {
        Colour(on);
        // Only the row switched on closes: the rows switched off on the way are no choice.
        if (on && dictSetting) dictSetting->ClosePanel();
    });
}

void DictStandardLevel::Colour(bool on) {
    if (panelImage) panelImage->color(on ? colorSelect : colorUnSelect);
}

} // namespace DicSpeaking
