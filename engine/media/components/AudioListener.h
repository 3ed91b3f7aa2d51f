#pragma once
#include "engine/core/MonoBehaviour.h"

#include <vector>

namespace engine {

// The point sound is heard from. The engine keeps the enabled listeners on active objects, in
// the order they were enabled; the master volume and the pause flag are global.
class AudioListener : public MonoBehaviour {
public:
    ~AudioListener() override;

    // Master volume 0..1 (clamped).
    static float volume();
    static void volume(float value);
    // While set, audio sources hold their place.
    static bool pause();
    static void pause(bool value);

    // The listeners that are enabled on active objects, oldest first.
    static const std::vector<AudioListener*>& activeListeners();

    // Back to a fresh engine: volume 1, not paused, no listeners.
    static void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
