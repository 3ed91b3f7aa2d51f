/*
 * Holds back the rocking until the last seat is filled. Each Pick seats one character through the
 * base class, and the one that completes the set starts the animation, the bars and the position
 * lock for all. Any Unpick ends this for everybody.
 */
#include "playroom/room/Unpickable3DSeesaw.h"

#include "playroom/room/CharacterBehaviour.h"

#include "engine/media/components/Animator.h"

#include <algorithm>

namespace Zerezore3V {

void Unpickable3DSeesaw::Awake() {
    UnpickableItem3D::Awake();
    // Set after the base Awake. With autoPlay on, the base Pick would fire the pick triggers for
    // the first sitter already.
    autoPlay = false;
    stationMode = StationMode::Index;
}

void Unpickable3DSeesaw::OnDisable() { StopLock(); }

void Unpickable3DSeesaw::StopLock() {
    if (positionLock_) StopCoroutine(*positionLock_);
    positionLock_.reset();
}

std::string Unpickable3DSeesaw::Pick(CharacterBehaviour& character) {
    const std::string key = UnpickableItem3D::Pick(character);
    if (!characterAnimators) return key;
    SwapAnimator(character);
    if (!IsPicked()) return key;
    SetPickAnimation(true);
    for (std::size_t i = 0; i < stations.size(); ++i) {
        // Not null here, since IsPicked has just found a user at every station.
        CharacterBehaviour* sitter = stations[i].character.get();
        // One control serves all sitters, so it is pointed at each animator in turn.
        characterControl.Init(sitter->charAnimation.currentAnimator());
        characterControl.Play(PlayKey, true);
        characterControl.SetFloat(BlendKey, static_cast<float>(i));
        CreateProgression(*sitter);
    }
    // Ends an earlier lock first, so that only one runs at a time.
    StopLock();
    positionLock_ = StartCoroutine(ControlRotation());
    return key;
}

engine::Vector3 Unpickable3DSeesaw::Unpick(CharacterBehaviour& character) {
    const engine::Vector3 point = UnpickableItem3D::Unpick(character);
    SetPickAnimation(false);
    SwapBackAnimator(character);
    StopLock();
    for (StationData& station : stations) {
        CharacterBehaviour* other = station.character.get();
        // The base Unpick has freed the leaver's seat, so this loop reaches those still seated.
        if (!other || other == &character) continue;
        characterControl.Init(other->charAnimation.currentAnimator());
        characterControl.Play(PlayKey, false);
        RemoveProgress(*other);
    }
    return point;
}

engine::IEnumerator Unpickable3DSeesaw::ControlRotation() {
    // Has no end of its own; StopLock stops it when a sitter leaves or the item is disabled.
    while (true) {
        for (const StationData& station : stations)
            if (station.character && station.transform)
                station.character->transform()->position(station.transform->position());
        co_await engine::NextFrame{};
    }
}

} // namespace Zerezore3V
