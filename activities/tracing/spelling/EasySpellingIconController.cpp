/*
 * Switches one image between the word's picture and the sprite for a right answer.
 */
#include "activities/tracing/spelling/EasySpellingIconController.h"

#include "engine/ui/Image.h"

void EasySpellingIconController::DisplayImage() {
    if (image) image->sprite(cardImage);
}

void EasySpellingIconController::SetCorrect() {
    if (image) image->sprite(correctImage);
}
