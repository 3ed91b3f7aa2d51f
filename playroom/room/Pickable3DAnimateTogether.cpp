/*
 * Chooses a carried item's group animation set from who stands nearby, swaps the animators of the
 * user and the item, and swaps both back on put-down. Pick fills friendList along the way and
 * returns the base pick's key, or an empty one when no set applies. The instrument variant wraps
 * the same two calls with a looping clip.
 */
#include "playroom/room/Pickable3DAnimateTogether.h"

#include "backend/storage/MemorizeObject.h"
#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/Environment3D.h"

#include "engine/math/Random.h"

#include <algorithm>

namespace Zerezore3V {

std::string Pickable3DAnimateTogether::Pick(CharacterBehaviour& character) {
    // Disabling the position memory keeps where the item lay.
    if (auto* memory = GetComponent<MemorizeObject>()) memory->enabled(false);
    if (!characterAnimators) return {};
    Environment3D* room = Environment3D::Live();
    const std::vector<CharacterBehaviour*> nearby =
        room ? room->GetAvailableCharacters(character, FriendRadius) : std::vector<CharacterBehaviour*>{};
    friendList.clear();
    bool chosen = false;
    // Sets are tried in order and the first usable one wins, so an earlier entry for the same
    // character type takes precedence over a later one.
    for (const CharacterAnimatorData& entry : *characterAnimators) {
        if (entry.type != character.CharType()) continue;
        std::vector<CharacterType> present;
        for (const CharacterBehaviour* other : nearby) {
            const bool friendType = std::ranges::any_of(
                entry.friends, [other](const CharacterAnimatorData& data) { return data.type == other->CharType(); });
            // Each type is kept once: two nearby characters of one friend type add a single entry,
            // and the search below takes the first of them.
            if (friendType && std::ranges::find(present, other->CharType()) == present.end())
                present.push_back(other->CharType());
        }
        // One friend type nearby is enough for a set that lists several, and a set that lists no
        // friends is usable alone.
        if (present.empty() && !entry.friends.empty()) continue;
        chosen = true;
        for (CharacterType type : present) {
            // Neither search can miss, since present holds only types found both in nearby and in
            // this entry's friends; that is why both iterators are dereferenced without a test.
            const auto mate = std::ranges::find_if(
                nearby, [type](const CharacterBehaviour* other) { return other->CharType() == type; });
            const auto data = std::ranges::find_if(
                entry.friends, [type](const CharacterAnimatorData& friendData) { return friendData.type == type; });
            friendList.emplace_back(*mate, *data);
        }
        break;
    }
    if (!chosen) return {};
    const std::string key = PickableItem3D::Pick(character);
    const float blend = SwapAnimator(character);
    if (matchData && matchData->itemAnimator) SwapItemAnimator(matchData->itemAnimator);
    itemControl.Play(animationKey, true);
    itemControl.SetFloat(BlendKey, blend);
    // Gathering the friends into the group animation belongs to the characters' chats.
    return key;
}

engine::Vector3 Pickable3DAnimateTogether::Unpick(CharacterBehaviour& character) {
    const engine::Vector3 point = PickableItem3D::Unpick(character);
    SwapBackAnimator(character);
    SwapItemAnimatorBack();
    if (auto* memory = GetComponent<MemorizeObject>()) memory->enabled(true);
    itemControl.Play(animationKey, false);
    return point;
}

void PickableInstrument3D::Awake() {
    Pickable3DAnimateTogether::Awake();
    audioSource = GetComponent<engine::AudioSource>();
}

std::string PickableInstrument3D::Pick(CharacterBehaviour& character) {
    if (!audios.empty() && audioSource) {
        // The index relies on the integer Range excluding its upper bound: three clips give 0, 1
        // or 2.
        audioSource->clip(audios[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(audios.size())))]);
        audioSource->loop(true);
        audioSource->Play();
    }
    return Pickable3DAnimateTogether::Pick(character);
}

engine::Vector3 PickableInstrument3D::Unpick(CharacterBehaviour& character) {
    if (!audios.empty() && audioSource) audioSource->Stop();
    return Pickable3DAnimateTogether::Unpick(character);
}

} // namespace Zerezore3V
