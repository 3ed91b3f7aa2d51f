/*
 * Applies one of two looks to the dialog from the orientation passed in, leaving out whichever
 * references are unset.
 */
#include "foundation/ui/DialogDisplay.h"

namespace VorlexService {

void DialogDisplay::Setup(engine::ScreenOrientation orientation) {
    const bool portrait = orientation == engine::ScreenOrientation::Portrait ||
                          orientation == engine::ScreenOrientation::PortraitUpsideDown;
    if (stylePortrait) stylePortrait->SetActive(portrait);
    if (styleLandscape) styleLandscape->SetActive(!portrait);
    // Only the width is switched; the height is read back, so the one set by CalculateLayout
    // survives.
    if (dialogTransform) dialogTransform->sizeDelta({portrait ? 600.0f : 505.0f, dialogTransform->sizeDelta().y});
    const float scale = portrait ? 1.2f : 1.0f;
    if (layerButton) layerButton->localScale({scale, scale, scale});
}

} // namespace VorlexService
