/*
 * Tints a skill button's image and steps the number shown on a label, using the label's text
 * itself as the stored amount.
 */
#include "playroom/games/frame/ButtonManager.h"

#include "engine/core/GameObject.h"
#include "engine/text/NumberParse.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// An object without an image is left unchanged.
void Tint(engine::GameObject* object, engine::Color colour) {
    if (auto* image = object->GetComponent<engine::Image>()) image->color(colour);
}

void AddToLabel(engine::Text* label, std::int32_t step) {
    if (!label) return;
    // "12" with step -1 becomes "11". There is no lower limit, so "0" becomes "-1".
    const std::int32_t amount = engine::TryParseInt32(label->text()).value_or(0);
    label->text(std::to_string(amount + step));
}

} // namespace

void ButtonManager::BtnDisable() { Tint(gameObject(), kGrey); }

void ButtonManager::BtnEnable() { Tint(gameObject(), engine::Color::white()); }

void ButtonManager::AmountDecrease(engine::Text* label) { AddToLabel(label, -1); }

void ButtonManager::AmountIncrease(engine::Text* label) { AddToLabel(label, 1); }
