#pragma once
#include "seams/dictionary/SpeechLabTag.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace DicSpeaking {

class DictSettingPopup;

// One row of the level chooser: the level's name and description and a toggle whose change
// colours the row and closes the chooser.
class DictStandardLevel : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> levelTitle, description;
    int levelIndex = 0;
    engine::Ref<engine::Image> panelImage;
    engine::Color colorSelect{1.0f, 0.85f, 0.3f};
    engine::Color colorUnSelect = engine::Color::white();
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<DictSettingPopup> dictSetting;

    // Fills the row; the chosen one is coloured and switched on without closing the chooser.
    void Setup(const SpeechLab_Standard_Level& level, int index, bool chosen, DictSettingPopup* setting);
    void Colour(bool on);
};

} // namespace DicSpeaking
