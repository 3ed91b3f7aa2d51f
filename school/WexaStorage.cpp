#include "school/WexaStorage.h"

#include "engine/core/PerEngine.h"

#include <algorithm>
#include <cstdint>

namespace WEXA {
namespace {

struct Kept {
    std::string word;
    std::string soundId;
    std::shared_ptr<engine::AudioClip> clip;
};

struct State {
    std::vector<Kept> kept;
    std::int32_t next = 0; // numbers the sound ids of this run
};

State& S() { return engine::PerEngineState<State>(); }

[[maybe_unused]] const engine::PerEngineStatics storageStatics(WexaStorage::uploadAudioFile);

void UploadFrom(std::vector<Kept> files, std::size_t index, std::string recordId) {
    if (index >= files.size() || !WexaStorage::uploadAudioFile) return;
    const Kept& file = files[index];
    WexaStorage::uploadAudioFile(file.clip, file.soundId, recordId,
                                 [files, index, recordId] { UploadFrom(files, index + 1, recordId); });
}

} // namespace

std::string WexaStorage::AddAudioClip(std::shared_ptr<engine::AudioClip> clip, const std::string& word,
                                      const std::string& user_id) {
    auto& kept = S().kept;
    std::erase_if(kept, [&word](const Kept& entry) { return entry.word == word; });
    std::string soundId = user_id + "_" + word + "_" + std::to_string(++S().next);
    kept.push_back({word, soundId, std::move(clip)});
    return soundId;
}

std::string WexaStorage::GetSoundId(const std::string& word) {
    for (const Kept& entry : S().kept)
        if (entry.word == word) return entry.soundId;
    return {};
}

void WexaStorage::Reset() { S().kept.clear(); }

void WexaStorage::UploadAudioFilesToServer(const std::string& assignmentrecord_id) {
    UploadFrom(S().kept, 0, assignmentrecord_id);
}

} // namespace WEXA
