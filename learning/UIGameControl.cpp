/*
 * Turns a counter value into text and shows it in its label.
 */
#include "learning/UIGameControl.h"

#include <string>

void UIGameControl::UpdateScore(std::int32_t value) { scoreText->text(std::to_string(value)); }

void UIGameControl::UpdateHint(std::int32_t value) { hintText->text("Hint : " + std::to_string(value)); }
