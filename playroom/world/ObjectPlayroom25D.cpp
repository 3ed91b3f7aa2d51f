/*
 * Turns mouse events on a room object into presses, drags and taps, and lets a tap switch its
 * animation and sound on or off. OnMouseUp recognises the tap, OnMouseClick flips isPlay and calls
 * DoStart or DoStop, and ObjectPlayroom25D extends these two to tell the room which item is
 * playing. Closing an item stops it, hides it, gives it back to the inventory and destroys it
 * after a short wait.
 */
#include "playroom/world/ObjectPlayroom25D.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/app/Input.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/AudioSource.h"

#include <vector>

namespace Zerezore3V {
namespace {

engine::Vector2 Pointer() {
    const engine::Vector3 mouse = engine::Input::mousePosition();
    return {mouse.x, mouse.y};
}

} // namespace

void ObjectBase25D::Awake() { OnCreated(); }

engine::Animator* ObjectBase25D::animator() const { return GetComponentInChildren<engine::Animator>(true); }

engine::AudioSource* ObjectBase25D::audioSource() const { return GetComponent<engine::AudioSource>(); }

bool ObjectBase25D::CloseShows() const { return Room25DSeam::closeShows && Room25DSeam::closeShows(*gameObject()); }

void ObjectBase25D::OnMouseDown() {
    pressTime = engine::Time::realtimeSinceStartupAsDouble();
    OnPress(Pointer());
}

void ObjectBase25D::OnMouseDrag() { OnDrag(Pointer()); }

void ObjectBase25D::OnMouseUp() {
    OnRelease(Pointer());
    // Down at 10.00 s and up at 10.08 s is 80 ms and a tap; up at 10.15 s is not. A negative
    // pressTime means no press is pending, so a release without one never counts as a tap.
    const bool tap =
        pressTime >= 0.0 && (engine::Time::realtimeSinceStartupAsDouble() - pressTime) * 1000.0 <= ClickTime;
    pressTime = -1.0;
    if (tap) OnMouseClick();
}

void ObjectBase25D::OnMouseClick() {
    if (CloseShows()) return;
    // Flipped before Animate, which passes isPlay on to the animator.
    isPlay = !isPlay;
    Animate(0.0f);
    if (isPlay) DoStart();
    else DoStop();
}

void ObjectBase25D::Animate(float anim) {
    engine::Animator* bound = animator();
    if (!bound) return;
    bound->SetFloat("animType", anim);
    bound->SetBool("play", isPlay);
}

void ObjectBase25D::DoStart() {
    if (auto* source = audioSource()) source->Play();
}

void ObjectBase25D::DoStop() {
    if (auto* source = audioSource()) source->Stop();
}

void ObjectPlayroom25D::DoStart() {
    ObjectBase25D::DoStart();
    auto* source = audioSource();
    // Registered only if the sound really started, so an item without a playing source does not
    // claim the room's voice.
    if (source && source->isPlaying() && Room25DSeam::registerEventItem)
        Room25DSeam::registerEventItem(*gameObject(), true);
}

void ObjectPlayroom25D::DoStop() {
    ObjectBase25D::DoStop();
    if (Room25DSeam::registerEventItem) Room25DSeam::registerEventItem(*gameObject(), false);
}

void ObjectPlayroom25D::CloseItem() {
    if (Room25DSeam::registerEventItem) Room25DSeam::registerEventItem(*gameObject(), false);
    StartCoroutine(Close());
}

engine::IEnumerator ObjectPlayroom25D::Close() {
    SoundManager::Current().PlaySound("Wrong");
    DoStop();
    // The children are collected before any is hidden, so a change in the hierarchy during the
    // hiding can't upset the walk.
    std::vector<engine::Transform*> children;
    for (int i = 0; i < transform()->childCount(); ++i) children.push_back(transform()->GetChild(i));
    for (engine::Transform* child : children)
        if (child->gameObject()->name() != "smokeFx") child->gameObject()->SetActive(false);
    if (Room25DSeam::returnToInventory) Room25DSeam::returnToInventory(*gameObject());
    // The item's own object stays active through the wait, which keeps this coroutine running and
    // leaves the smoke time to show.
    co_await engine::WaitForSeconds(kCloseSeconds);
    Destroy(gameObject());
}

} // namespace Zerezore3V
