#pragma once
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace VorlexService {

// Switches the dialog's view between its portrait and its landscape style.
class DialogDisplay : public engine::MonoBehaviour {
public:
    // Portrait (either way up): width 600, button row scaled 1.2; every other
    // orientation: width 505, button row at scale 1.
    void Setup(engine::ScreenOrientation orientation);

    engine::Ref<engine::RectTransform> dialogTransform;
    engine::Ref<engine::GameObject> styleLandscape;
    engine::Ref<engine::GameObject> stylePortrait;
    engine::Ref<engine::RectTransform> layerButton;
};

} // namespace VorlexService
