/*
 * Keeps an item's pointer and background colour in step with its toggle. The toggle is listened to
 * only while the item is enabled, and each change goes through OnValueChanged, which starts a
 * tween that feeds AnimateColor.
 */
#include "account/parentsettings/ToggleImageItem.h"

#include "foundation/utility/ColorExtensions.h"
#include "foundation/utility/Tween.h"

#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

ToggleImageItem::ToggleImageItem() : actColor(ColorExtensions::HexToColor("#6161F7")) {}

void ToggleImageItem::OnEnable() {
    if (!targer) targer = GetComponent<engine::Toggle>();
    if (!targer) return;
    listener_ = targer->onValueChanged.AddListener([this](bool isOn) { OnValueChanged(isOn); });
    // Catches up with a toggle that was set silently or changed while the item was disabled, as no
    // event arrives for those.
    OnValueChanged(targer->isOn());
}

void ToggleImageItem::OnDisable() {
    // Without the removal, each disabling and enabling would add one more listener.
    if (targer && listener_) targer->onValueChanged.RemoveListener(*listener_);
    listener_.reset();
}

void ToggleImageItem::OnValueChanged(bool isOn) {
    if (pointer) pointer->SetActive(isOn);
    if (!background) return;
    // The fade starts from the present colour, so a change halfway through does not jump.
    Quor::Tween::Color(engine::BindTo(this, [this](engine::Color color) { AnimateColor(color); }), background->color(),
                       isOn ? actColor : engine::Color::white(), kColorTime, 0.0f, EasingType::Linear, {});
}

void ToggleImageItem::AnimateColor(engine::Color color) {
    if (background) background->color(color);
}

void ToggleImageItem::Setup(std::shared_ptr<engine::Sprite> sprite, const std::string& caption) {
    if (img) img->sprite(std::move(sprite));
    if (text) text->text(caption);
}

void ToggleImageItem::Debug() { engine::Debug::Log("Log" + (text ? text->text() : std::string())); }
