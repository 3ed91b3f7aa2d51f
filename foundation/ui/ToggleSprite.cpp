/*
 * A state set while img is still empty is only stored; Start finds the image and applies it.
 */
#include "foundation/ui/ToggleSprite.h"

#include "engine/ui/Image.h"

void ToggleSprite::Start() {
    img = GetComponent<engine::Image>();
    IsOn(isOn);
}

void ToggleSprite::IsOn(bool value) {
    isOn = value;
    if (img) img->sprite(isOn ? sprOn : SprOff);
}
