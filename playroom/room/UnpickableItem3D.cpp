/*
 * Gives out an item's stations and ends their use. Pick remembers where the character stood, runs
 * the base use, starts effects and then assigns a free station; Unpick undoes this and returns the
 * remembered point. A station's character reference is the only record of who uses it, and the
 * lookups here all read it.
 */
#include "playroom/room/UnpickableItem3D.h"

#include "foundation/sound/SoundManager.h"
#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/Environment3D.h"

#include "engine/media/components/Animator.h"
#include "engine/physics3d/BoxCollider.h"

#include <algorithm>

namespace Zerezore3V {

namespace {

bool FreeFor(const StationData& station, const CharacterBehaviour& character) {
    return !station.character && (!station.fixCharacter || station.characterType == character.CharType());
}

} // namespace

void UnpickableItem3D::Awake() {
    InteractableObject3D::Awake();
    auto* box = GetComponent<engine::BoxCollider>();
    if (!box || !registable) return;
    // Skipped when no room is live, in which case the footprint is not registered later either.
    if (Environment3D* room = Environment3D::Live()) room->Registry(box->bounds(), gameObject());
}

engine::Vector3 UnpickableItem3D::WaitPosition() const {
    return waitTransform ? waitTransform->position() : transform()->position();
}

bool UnpickableItem3D::IsPicked() const {
    return std::ranges::all_of(stations,
                               [](const StationData& station) { return static_cast<bool>(station.character); });
}

// The pointer leads into the stations vector, so it must not be kept across a change to that list.
StationData* UnpickableItem3D::StationOf(const CharacterBehaviour& character) {
    const auto at = std::ranges::find_if(
        stations, [&character](const StationData& station) { return station.character.get() == &character; });
    return at == stations.end() ? nullptr : &*at;
}

StationData* UnpickableItem3D::FreeStationFor(const CharacterBehaviour& character) {
    StationData* chosen = nullptr;
    float best = 0.0f;
    const engine::Vector3 at = character.transform()->position();
    for (StationData& station : stations) {
        if (!FreeFor(station, character)) continue;
        if (stationMode == StationMode::Index) return &station;
        // Squared distances order the same way without a root: 2 and 3 units compare as 4 and 9. A
        // station without a transform counts as distance 0.
        const float distance = station.transform ? (station.transform->position() - at).sqrMagnitude() : 0.0f;
        // An equally near later station leaves the earlier one chosen.
        if (!chosen || distance < best) {
            chosen = &station;
            best = distance;
        }
    }
    return chosen;
}

std::string UnpickableItem3D::Pick(CharacterBehaviour& character) {
    // Drops an entry left from an earlier use, so each character has one start position at most.
    std::erase_if(startPositions, [&character](const auto& entry) { return entry.first.get() == &character; });
    startPositions.emplace_back(&character, character.transform()->position());
    InteractableObject3D::Pick(character);
    if (autoPlay) SetPickAnimation(true);
    for (std::size_t i = 0; i < particleList.size(); ++i) {
        // Effect i goes under part i. With two parts and three effects, the third goes under the
        // item itself.
        engine::Transform* under =
            i < referenceObjects.size() && referenceObjects[i] ? referenceObjects[i]->transform() : transform();
        particleCloneList.emplace_back(Instantiate(particleList[i], under));
    }
    StationData* station = FreeStationFor(character);
    // No key tells the caller that no station was free; the effects and the start position are in
    // place by now and are left for Unpick to clear.
    if (!station) return {};
    station->character = &character;
    // Looked up only after the base Pick has run.
    if (ItemProgression* bar = ProgressionOf(character)) bar->referenceTransform = station->transform;
    return station->animationKey;
}

engine::Vector3 UnpickableItem3D::Unpick(CharacterBehaviour& character) {
    InteractableObject3D::Unpick(character);
    if (autoPlay) SetPickAnimation(false);
    if (SoundManager* sound = SoundManager::Instance()) sound->StopAllSound();
    // Effects are kept per item and not per character, so this clears the whole list; one that is
    // already gone is skipped.
    for (const engine::Ref<engine::GameObject>& effect : particleCloneList)
        if (effect) Destroy(effect.get());
    particleCloneList.clear();
    if (stations.empty()) return engine::Vector3::zero();
    if (StationData* station = StationOf(character)) station->character = nullptr;
    const auto start = std::ranges::find_if(
        startPositions, [&character](const auto& entry) { return entry.first.get() == &character; });
    // A character that never picked the item, or has already left it, gets zero.
    if (start == startPositions.end()) return engine::Vector3::zero();
    const engine::Vector3 point = start->second;
    startPositions.erase(start);
    return point;
}

StationData* UnpickableItem3D::GetStationData(const CharacterBehaviour& character) {
    // Checked before the character's own station, so a station kept for its type wins even while
    // another character stands there.
    for (StationData& station : stations)
        if (station.fixCharacter && station.characterType == character.CharType()) return &station;
    if (StationData* own = StationOf(character)) return own;
    for (StationData& station : stations)
        if (!station.character && !station.fixCharacter) return &station;
    return nullptr;
}

void UnpickableItem3D::SetPickAnimation(bool isPick) {
    for (const engine::Ref<engine::GameObject>& part : referenceObjects) {
        auto* animator = part ? part->GetComponent<engine::Animator>() : nullptr;
        if (!animator) continue;
        // A trigger stays set until a transition uses it up. Without the resets, a quick pick and
        // unpick could leave both waiting.
        animator->ResetTrigger(PickTrigger);
        animator->ResetTrigger(UnpickTrigger);
        animator->SetTrigger(isPick ? PickTrigger : UnpickTrigger);
    }
}

} // namespace Zerezore3V
