#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

// The speaking game's phonics card as its filters reach it: the toggle that shows the word's
// phonics, the word and picture panels, and what the filters have switched off.
class DicSpkPhonic : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Toggle> phonicToggle;
    engine::Ref<engine::RectTransform> rectWordTransform;
    engine::Ref<engine::RectTransform> rectImageTransform;
    bool IsDisableText = false;
    bool IsDisableImage = false;
    bool IsWaitDisableWordPanel = false;
};
