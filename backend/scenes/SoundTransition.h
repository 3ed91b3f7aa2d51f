#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/media/AudioClip.h"

#include <memory>
#include <vector>

namespace LoadingScreen {

// The clips played between the splash logos, set where the component is placed.
class SoundTransition : public engine::MonoBehaviour {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    // A random clip of the list, or none when the list is empty.
    Clip RandomSound() { return Pick(clip); }
    Clip RandomSoundBM() { return Pick(clipBM); }

    std::vector<Clip> clip;
    std::vector<Clip> clipBM;

private:
    static Clip Pick(std::vector<Clip>& list);
};

} // namespace LoadingScreen
