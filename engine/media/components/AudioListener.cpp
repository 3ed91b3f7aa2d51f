/*
 * Keeps the master volume, the pause flag and the list of enabled listeners in one state shared by
 * the whole program. Enabling appends a listener, disabling or destroying removes it, and the
 * reset registered with EngineServices puts the defaults back.
 */
#include "engine/media/components/AudioListener.h"

#include "engine/core/EngineServices.h"

#include <algorithm>

namespace engine {
namespace {

struct ListenerState {
    float volume = 1.0f;
    bool pause = false;
    std::vector<AudioListener*> active;
};

ListenerState& SharedListener() {
    static ListenerState state;
    return state;
}

} // namespace

AudioListener::~AudioListener() { std::erase(SharedListener().active, this); }

float AudioListener::volume() { return SharedListener().volume; }

void AudioListener::volume(float value) { SharedListener().volume = std::clamp(value, 0.0f, 1.0f); }

bool AudioListener::pause() { return SharedListener().pause; }

void AudioListener::pause(bool value) { SharedListener().pause = value; }

const std::vector<AudioListener*>& AudioListener::activeListeners() { return SharedListener().active; }

// Listeners that still exist drop out of the list too and return only through their next OnEnable.
void AudioListener::Reset() { SharedListener() = ListenerState{}; }

void AudioListener::OnEnable() { SharedListener().active.push_back(this); }

void AudioListener::OnDisable() { std::erase(SharedListener().active, this); }

namespace {

[[maybe_unused]] const bool audioListenerRegistered =
    EngineServices::Register({.name = "AudioListener", .order = 80, .reset = &AudioListener::Reset});

} // namespace

} // namespace engine
