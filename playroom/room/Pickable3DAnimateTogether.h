#pragma once
#include "playroom/room/InteractableObject3D.h"

#include "engine/media/AudioClip.h"
#include "engine/media/components/AudioSource.h"

#include <memory>
#include <utility>
#include <vector>

namespace Zerezore3V {

// A carried item that starts a group animation with nearby friends: its user switches to the
// item's animation set for its type, the item's own animator plays the item's key, and the
// friends of the types the set names that stand within FriendRadius are gathered.
class Pickable3DAnimateTogether : public PickableItem3D {
public:
    static constexpr float FriendRadius = 20.0f;
    using Friend = std::pair<engine::Ref<CharacterBehaviour>, CharacterAnimatorData>;

    // Nothing without animation sets, or when no set of the character's type has friends near
    // or needs none.
    std::string Pick(CharacterBehaviour& character) override;
    // Put down at the place it was remembered at, both animators on their own sets again.
    engine::Vector3 Unpick(CharacterBehaviour& character) override;
    // The friends of the last pick: a nearby character of each friend type with its entry.
    const std::vector<Friend>& FriendList() const { return friendList; }

private:
    std::vector<Friend> friendList;
};

// A carried instrument: while carried it plays one of its clips, looped.
class PickableInstrument3D : public Pickable3DAnimateTogether {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> audios;

    std::string Pick(CharacterBehaviour& character) override;
    engine::Vector3 Unpick(CharacterBehaviour& character) override;

protected:
    void Awake() override;

private:
    engine::Ref<engine::AudioSource> audioSource;
};

} // namespace Zerezore3V
