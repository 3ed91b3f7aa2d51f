#include "playroom/room/shop/WheelObject25D.h"

#include "foundation/sound/SoundManager.h"
#include "playroom/room/EventsTriggerAll.h"

#include "engine/core/Time.h"
#include "engine/media/AudioClip.h"

namespace Zerezore3V {

void WheelObject25D::Start() {
    if (rotate) rotate->speed = 0.0f;
}

void WheelObject25D::OnMouseDown() {
    if (!EventsAllDemension::EventsTriggerAll::IsPointerOverUIElement()) timeClick = engine::Time::timeAsDouble();
}

void WheelObject25D::OnMouseUp() {
    if (EventsAllDemension::EventsTriggerAll::IsPointerOverUIElement() || isClick) return;
    if (engine::Time::timeAsDouble() - timeClick >= kLongPress) return;
    isClick = true;
    if (rotate) rotate->speed = kSpinSpeed;
    StartCoroutine(Spin());
}

engine::IEnumerator WheelObject25D::Spin() {
    if (sfxSpin) SoundManager::Current().PlaySound(sfxSpin);
    co_await engine::WaitForSeconds(kSpinSeconds);
    isStop = true;
    isClick = false;
}

void WheelObject25D::Update() {
    if (!isStop || !rotate) return;
    rotate->speed -= kSlowDown * engine::Time::deltaTime();
    if (rotate->speed > 0.0f) return;
    rotate->speed = 0.0f;
    isStop = false;
    isClick = false;
}

} // namespace Zerezore3V
