#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ToggleGroup.h"

#include <vector>

namespace DicSpeaking {

class DictTagPopup;
class DictStandardLevel;

// The picker's level chooser: one row per level of the standard, the level chosen last
// switched on; choosing a row or closing shows the chosen level on the picker.
class DictSettingPopup : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Button> closeButton;
    engine::Ref<DictTagPopup> dictTagPopup;
    engine::ObjectTemplate dictStandardLevel; // a row carrying DictStandardLevel
    engine::Ref<engine::Transform> levelParent;
    std::vector<engine::Ref<DictStandardLevel>> levelObj;
    engine::Ref<engine::ToggleGroup> toggleGroup;
    int toggleIsOnIndex = 0;

    // Builds the level rows unless they are up.
    void Init() { CreateFilter(); }
    void ClosePanel();

protected:
    void Start() override;
    void OnEnable() override { CreateFilter(); }

private:
    void CreateFilter();
};

} // namespace DicSpeaking
