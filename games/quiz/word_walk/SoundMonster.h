#pragma once
#include "engine/media/AudioClip.h"

#include <memory>
#include <string>
#include <vector>

namespace WordWalk {

// The sounds of one monster template, by the event that plays them.
struct SoundMonster {
    using Clips = std::vector<std::shared_ptr<engine::AudioClip>>;
    Clips idle;
    Clips attack;
    Clips hit;
    Clips firstEncounter;

    // A random clip of the event's list ("Idle", "Attack", "Hit", "First"); none, with a
    // warning, for another name, and none for an empty list.
    std::shared_ptr<engine::AudioClip> GetClip(const std::string& eventName) const;
};

} // namespace WordWalk
