/*
 * Lists the ways an answer word sounds and their text names, which the button compares with a
 * word's type.
 */
#pragma once
#include "seams/activities/TapSpriteSheet.h"

#include "engine/text/EnumNames.h"

// How a single answer word sounds.
enum class TapToSayType { image = 0, sound = 1, image_sound = 2 };
ENGINE_ENUM_NAMES(TapToSayType, {TapToSayType::image, "image"}, {TapToSayType::sound, "sound"},
                  {TapToSayType::image_sound, "image_sound"})
