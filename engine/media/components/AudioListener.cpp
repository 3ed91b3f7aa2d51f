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

ListenerState& State() {
    static ListenerState state;
    return state;
}

} // namespace

AudioListener::~AudioListener() { std::erase(State().active, this); }

float AudioListener::volume() { return State().volume; }

void AudioListener::volume(float value) { State().volume = std::clamp(value, 0.0f, 1.0f); }

bool AudioListener::pause() { return State().pause; }

void AudioListener::pause(bool value) { State().pause = value; }

const std::vector<AudioListener*>& AudioListener::activeListeners() { return State().active; }

void AudioListener::Reset() { State() = ListenerState{}; }

void AudioListener::OnEnable() { State().active.push_back(this); }

void AudioListener::OnDisable() { std::erase(State().active, this); }


namespace {

[[maybe_unused]] const bool registered = EngineServices::Register(
    {.name = "AudioListener", .order = 80, .reset = &AudioListener::Reset});

} // namespace

} // namespace engine
