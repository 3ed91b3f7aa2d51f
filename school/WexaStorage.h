#pragma once
#include "seams/school/StudentAssignment.h"

#include "engine/core/Task.h"
#include "engine/media/AudioClip.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace WEXA {

// One recording of a word, as the WAV file that is uploaded.
struct SoundRecordData {
    std::string sound_id;
    std::vector<std::uint8_t> data;
    std::string word;
    std::string user_id;

    // The id is the Base64 of "{user_id}_{Unix seconds}", the seconds with their fraction.
    SoundRecordData(std::vector<std::uint8_t> data, std::string word, std::string user_id);
};

// The recordings of an attempt's words, one per word, uploaded one after another once the
// attempt's record is stored. An attempt whose record could not be posted, and a recording whose
// upload failed, are kept and sent again at the next chance (SendUnsent); once sent they go.
class WexaStorage {
public:
    // Keeps the clip of the word as a WAV file, replacing an earlier recording of the word,
    // and returns the new recording's sound id.
    static std::string AddAudioClip(const engine::AudioClip& clip, const std::string& word, const std::string& user_id);
    // The sound id of the word's recording; empty when the word has none.
    static std::string GetSoundId(const std::string& word);
    // Forgets the recordings of the attempt under way (what a failure kept stays).
    static void Reset();

    // Uploads every recording of the attempt, each after the one before has ended, then
    // forgets them; a failed one is kept to be sent again.
    static void UploadAudioFilesToServer(const std::string& assignmentrecord_id);
    // One upload: the form fields "sound_id", "user_id", "assignmentrecord_id" and the file
    // part "file". True when the server took it.
    static engine::Task<bool> UploadAudioFile(const std::string& sound_id, const std::string& user_id,
                                              const std::string& assignmentrecord_id, std::vector<std::uint8_t> data);

    // Posts the attempt's record. Stored: its recordings are uploaded and onStored runs. Not
    // stored (a failed post or an answer without the record's id): the attempt and its
    // recordings are kept for SendUnsent and onFailed gets the reason.
    static void SendAttempt(StudentAssignment attempt, std::function<void()> onStored,
                            std::function<void(std::string)> onFailed);
    // Sends again what failed before: the kept attempt (with its recordings, the callbacks as
    // for SendAttempt) and the kept uploads.
    static void SendUnsent(std::function<void()> onStored = {}, std::function<void(std::string)> onFailed = {});
    // Whether an attempt or a recording waits to be sent again.
    static bool HasUnsent();
};

} // namespace WEXA
