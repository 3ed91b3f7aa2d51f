/*
 * Colours a page dot by whether its page is the one shown.
 */
#include "home/islands/TopicImgCell.h"

#include "foundation/utility/ColorExtensions.h"

#include "engine/ui/Image.h"

void TopicImgCell::SetImgActive(bool active) {
    if (imgColor) imgColor->color(ColorExtensions::HexToColor(active ? colorActive : colorDeactive));
}
