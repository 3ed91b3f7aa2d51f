#pragma once
#include "dictionary/DicSpkPhonicSeam.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"

// The speaking game's filters of the phonics card: its sound, its word text and its picture.
// While the text is off the picture cannot be switched off too, and the other way round; the
// panels slide between the screen's slots, behind an input blocker.
class SpeechLabFilter : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Toggle> soundToggle, textToggle, imageToggle;
    engine::Ref<DicSpkPhonic> dicSpkPhonic;
    engine::Ref<engine::GameObject> blockPanel;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void OnSound(bool isOn);
    void OnText(bool isOn);
    void OnImage(bool isOn);
    void Block(bool value);
};

// The special filter of the tag popup: the mode and level lists shown only in special mode.
class SpecialFilter : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Toggle> showPinyinToggle, specialToggle;
    engine::Ref<engine::GameObject> clonePanel;
    engine::Ref<engine::Dropdown> modeDp, lvDp;

    void ActiveSpecialMode(bool isOn);

protected:
    void Start() override;
};
