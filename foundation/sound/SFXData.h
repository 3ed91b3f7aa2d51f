#pragma once
#include "engine/json/OrderedMap.h"
#include "engine/media/AudioClip.h"

#include <memory>
#include <string>
#include <vector>

// A table of named sounds; its rows are content.
class SFXData {
public:
    struct Data {
        std::string key;
        std::shared_ptr<engine::AudioClip> clip;
    };
    using SoundMap = engine::OrderedMap<std::string, std::shared_ptr<engine::AudioClip>>;

    // The clip of the key; the map is built from the rows on the first call,
    // skipping rows without a clip. An unknown key raises std::out_of_range.
    std::shared_ptr<engine::AudioClip> GetSound(const std::string& key);

    // Builds a map from rows in order: an empty key is skipped with the warning
    // "Key null or Empty"; a row without a clip is warned about ("Null sound
    // Key:" + key) and kept only when keepRowsWithoutClip; a repeated key is
    // warned about ("Duplicate Key :" + key) and the later row replaces the earlier.
    static SoundMap BuildSoundDict(const std::vector<Data>& rows, bool keepRowsWithoutClip);

    std::vector<Data> data;
    SoundMap soundDict;

private:
    bool built_ = false;
};
