/*
 * Runs the popup by its own activation: each time it is enabled it starts a rise, and the rise's
 * end disables it again.
 */
#include "playroom/room/TextCoinPopup.h"

#include "foundation/utility/QuorTweenEctensions.h"
#include "playroom/world/Environment3DSeam.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"

void TextCoinPopup::Start() { cam = Zerezore3V::Environment3DSeam::camera3d; }

void TextCoinPopup::Update() {
    if (cam && lookAt) lookAt->transform()->LookAt(*cam->transform());
}

void TextCoinPopup::OnEnable() {
    // The start is read at this moment, so the popup must be placed before it is shown.
    const engine::Vector3 from = transform()->position();
    const engine::Ref<TextCoinPopup> self = this;
    QuorTweenEctensions::TweenTranfrom(transform(), Quor::Ttype::Position, EasingType::Linear, from,
                                       from + engine::Vector3{0.0f, kRise, 0.0f}, kRiseSeconds, 0.0f, [self, from] {
                                           // The popup may be destroyed during the rise.
                                           if (!self) return;
                                           // Hidden first, so the jump back is not seen.
                                           self->gameObject()->SetActive(false);
                                           self->transform()->position(from);
                                       });
}
