#include "school/WexaStorage.h"
#include "school/WexaNetworkManager.h"

#include "backend/net/VorlexNetworkManager.h"
#include "foundation/files/WavFile.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Debug.h"
#include "engine/core/PerEngine.h"
#include "engine/json/JsonMapping.h"
#include "engine/json/JsonUtility.h"
#include "engine/net/WWWForm.h"
#include "engine/net/WebRequest.h"
#include "engine/text/Base64.h"
#include "engine/text/Clock.h"
#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <optional>

namespace WEXA {
namespace {

// A recording with the record it belongs to, kept after its upload failed.
struct UnsentUpload {
    SoundRecordData sound;
    std::string assignmentrecord_id;
};

// An attempt whose record was not stored, with its recordings.
struct UnsentAttempt {
    StudentAssignment attempt;
    std::vector<SoundRecordData> sounds;
};

struct StorageState {
    std::vector<SoundRecordData> soundRecordDataWithWord; // in the order the words were first said
    std::optional<UnsentAttempt> unsentAttempt;
    std::vector<UnsentUpload> unsentUploads;
    bool sending = false; // an unsent attempt is being posted again
};

StorageState& Storage() { return engine::PerEngineState<StorageState>(); }

// The answer of a stored record.
struct StoredRecord {
    std::string _id;
};
ENGINE_JSON(StoredRecord, _id)

std::string UnixSecondsText() {
    const double seconds = static_cast<double>(engine::Clock::UtcNow().Ticks() - engine::DateTime::UnixEpochTicks) /
                           static_cast<double>(engine::TimeSpan::TicksPerSecond);
    return engine::ToString(seconds);
}

// Uploads one after another; the failed ones are kept to be sent again.
engine::Task<void> UploadAll(std::vector<SoundRecordData> sounds, std::string recordId) {
    for (SoundRecordData& sound : sounds) {
        const bool sent = co_await WexaStorage::UploadAudioFile(sound.sound_id, sound.user_id, recordId, sound.data);
        if (!sent) Storage().unsentUploads.push_back({std::move(sound), recordId});
    }
}

engine::Task<void> UploadKept(std::vector<UnsentUpload> uploads) {
    for (UnsentUpload& upload : uploads) {
        const bool sent = co_await WexaStorage::UploadAudioFile(upload.sound.sound_id, upload.sound.user_id,
                                                                upload.assignmentrecord_id, upload.sound.data);
        if (!sent) Storage().unsentUploads.push_back(std::move(upload));
    }
}

void Post(UnsentAttempt unsent, std::function<void()> onStored, std::function<void(std::string)> onFailed) {
    const std::string json = engine::JsonUtility::ToJson(unsent.attempt);
    auto kept = std::make_shared<UnsentAttempt>(std::move(unsent));
    auto keep = [kept, onFailed](const std::string& why) {
        engine::Debug::LogWarning("WexaStorage: the assignment record is kept to be sent again: " + why);
        Storage().sending = false;
        Storage().unsentAttempt = std::move(*kept);
        QuorSafetyAction::SafeInvoke(onFailed, why);
    };
    WexaNetworkManager::Instance()->PostAssignmentRecord(
        json,
        [kept, keep, onStored](const std::string& text) {
            const auto stored = engine::JsonUtility::FromJson<StoredRecord>(text);
            if (!stored || stored->_id.empty()) return keep("no record id in " + text);
            Storage().sending = false;
            UploadAll(std::move(kept->sounds), stored->_id);
            QuorSafetyAction::SafeInvoke(onStored);
        },
        keep);
}

} // namespace

SoundRecordData::SoundRecordData(std::vector<std::uint8_t> data, std::string word, std::string user_id)
    : sound_id(engine::Base64Encode(user_id + "_" + UnixSecondsText())),
      data(std::move(data)),
      word(std::move(word)),
      user_id(std::move(user_id)) {}

std::string WexaStorage::AddAudioClip(const engine::AudioClip& clip, const std::string& word,
                                      const std::string& user_id) {
    SoundRecordData sound(Quor::Services::EncodeWav(clip), word, user_id);
    std::string id = sound.sound_id;
    auto& kept = Storage().soundRecordDataWithWord;
    auto same =
        std::find_if(kept.begin(), kept.end(), [&word](const SoundRecordData& entry) { return entry.word == word; });
    if (same != kept.end()) *same = std::move(sound);
    else kept.push_back(std::move(sound));
    return id;
}

std::string WexaStorage::GetSoundId(const std::string& word) {
    for (const SoundRecordData& entry : Storage().soundRecordDataWithWord)
        if (entry.word == word) return entry.sound_id;
    return {};
}

void WexaStorage::Reset() { Storage().soundRecordDataWithWord.clear(); }

void WexaStorage::UploadAudioFilesToServer(const std::string& assignmentrecord_id) {
    UploadAll(std::exchange(Storage().soundRecordDataWithWord, {}), assignmentrecord_id);
}

engine::Task<bool> WexaStorage::UploadAudioFile(const std::string& sound_id, const std::string& user_id,
                                                const std::string& assignmentrecord_id,
                                                std::vector<std::uint8_t> data) {
    engine::WWWForm form;
    form.AddField("sound_id", sound_id);
    form.AddField("user_id", user_id);
    form.AddField("assignmentrecord_id", assignmentrecord_id);
    form.AddBinaryData("file", std::move(data), "file");
    auto request = engine::WebRequest::Post(WexaNetworkManager::Address() + "assignmentrecord/upload", form);
    request->SetRequestHeader("Authorization", WexaNetworkManager::TOKEN());
    bool sent = false;
    co_await VorlexNetworkManager::Instance()->SendWebRequestAsync(
        request,
        [&sent](const std::string&) {
            engine::Debug::Log("File uploaded successfully!");
            sent = true;
        },
        [](const std::string& error) { engine::Debug::LogWarning("Error uploading file: " + error); });
    request->Dispose();
    co_return sent;
}

void WexaStorage::SendAttempt(StudentAssignment attempt, std::function<void()> onStored,
                              std::function<void(std::string)> onFailed) {
    Post({std::move(attempt), std::exchange(Storage().soundRecordDataWithWord, {})}, std::move(onStored),
         std::move(onFailed));
}

void WexaStorage::SendUnsent(std::function<void()> onStored, std::function<void(std::string)> onFailed) {
    if (!Storage().unsentUploads.empty()) UploadKept(std::exchange(Storage().unsentUploads, {}));
    if (!Storage().unsentAttempt || Storage().sending) return;
    Storage().sending = true;
    UnsentAttempt unsent = std::move(*Storage().unsentAttempt);
    Storage().unsentAttempt.reset();
    Post(std::move(unsent), std::move(onStored), std::move(onFailed));
}

bool WexaStorage::HasUnsent() {
    return Storage().unsentAttempt || !Storage().unsentUploads.empty() || Storage().sending;
}

} // namespace WEXA
