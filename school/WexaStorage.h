#pragma once
#include "engine/media/AudioClip.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace WEXA {

// The recordings of an assignment's words, kept until the assignment record
// is stored and then uploaded one after another.
class WexaStorage {
public:
    // Uploads one recording for an assignment record and calls done when it
    // has finished; the school edition fills it. Unset, nothing is uploaded.
    using UploadFile = std::function<void(const std::shared_ptr<engine::AudioClip>& clip, const std::string& soundId,
                                          const std::string& assignmentrecordId, std::function<void()> done)>;
    static inline UploadFile uploadAudioFile;

    // Keeps the recording of the word, replacing an earlier one, and returns its sound id.
    static std::string AddAudioClip(std::shared_ptr<engine::AudioClip> clip, const std::string& word,
                                    const std::string& user_id);
    // The sound id of the word's kept recording; empty when none is kept.
    static std::string GetSoundId(const std::string& word);
    // Forgets every kept recording; a new attempt starts empty.
    static void Reset();
    // Uploads every kept recording, each after the one before has finished.
    static void UploadAudioFilesToServer(const std::string& assignmentrecord_id);
};

} // namespace WEXA
