/*
 * Turns rows of named clips into a map for lookup by key.
 */
#include "foundation/sound/SFXData.h"

#include "engine/core/Debug.h"

#include <stdexcept>

std::shared_ptr<engine::AudioClip> SFXData::GetSound(const std::string& key) {
    // The flag marks the map as built even when it came out empty; rows changed later are not
    // picked up.
    if (!built_) {
        soundDict = BuildSoundDict(data, false);
        built_ = true;
    }
    auto it = soundDict.find(key);
    if (it == soundDict.end()) throw std::out_of_range("SFXData: the key '" + key + "' was not present");
    return it->second;
}

SFXData::SoundMap SFXData::BuildSoundDict(const std::vector<Data>& rows, bool keepRowsWithoutClip) {
    SoundMap map;
    for (const Data& row : rows) {
        if (row.key.empty()) {
            engine::Debug::LogWarning("Key null or Empty");
            continue;
        }
        if (!row.clip) {
            engine::Debug::LogWarning("Null sound Key:" + row.key);
            if (!keepRowsWithoutClip) continue;
        }
        if (map.contains(row.key)) engine::Debug::LogWarning("Duplicate Key :" + row.key);
        // For rows a=x, then a without a clip, keeping clipless rows leaves a null; otherwise x
        // stays.
        map.insert_or_assign(row.key, row.clip);
    }
    return map;
}
