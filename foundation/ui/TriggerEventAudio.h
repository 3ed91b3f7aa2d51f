#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/json/OrderedMap.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

namespace Quor {

// Plays a sound clip chosen by a text key through the shared sound manager;
// scene events call Trigger.
class TriggerEventAudio : public engine::MonoBehaviour {
public:
    struct Data {
        std::string key;
        std::shared_ptr<engine::AudioClip> clip;
    };

    std::vector<Data> collection;
    // Built from collection before the first frame: keyless entries are
    // skipped and the first entry of a key wins.
    std::optional<engine::OrderedMap<std::string, std::shared_ptr<engine::AudioClip>>> soundClips;

    // Plays the clip of the key; an unknown key plays nothing.
    void Trigger(const std::string& key);

protected:
    void Start() override;
};

} // namespace Quor
