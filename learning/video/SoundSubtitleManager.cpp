/*
 * Keeps one record per instruction sound of the current game, keyed by the sound's address, which
 * gathers its subtitle text from the server and its audio clip from the game independently of each
 * other.
 */
#include "learning/video/SoundSubtitleManager.h"

#include "backend/net/VorlexNetworkManager.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/json/JsonUtility.h"

void SoundSubtitleManager::LoadSoundSubtitle(const std::vector<std::string>& soundUris,
                                             std::function<void()> successCallback) {
    if (soundUris.empty()) return;
    soundSubDictionary.clear();
    std::vector<std::string> addresses;
    // Repeated addresses are requested once: a, b, a sends a and b.
    for (const std::string& uri : soundUris)
        if (!soundSubDictionary.contains(uri)) {
            soundSubDictionary.insert_or_assign(uri, SoundSubtitleData{});
            addresses.push_back(uri);
        }
    // The reply carries the number of its own load. If load 2 starts before reply 1 arrives, 1 no
    // longer equals loadNumber and the old texts are dropped.
    const std::uint64_t number = ++loadNumber;
    VorlexNetworkManager::Instance()->GetSubtitleSound(addresses, [number](std::string text) {
        SoundSubtitleManager* self = Instance();
        if (number != self->loadNumber || text.empty()) return;
        auto texts = engine::JsonUtility::FromJson<engine::OrderedMap<std::string, std::string>>(text);
        if (!texts) return;
        for (const auto& [uri, subtitle] : *texts) {
            // Looked up rather than inserted, so an address the game did not ask for adds no
            // record.
            auto record = self->soundSubDictionary.find(uri);
            if (record != self->soundSubDictionary.end()) record->second.subtitle = subtitle;
        }
    });
    QuorSafetyAction::SafeInvoke(successCallback);
}

std::optional<SoundSubtitleData> SoundSubtitleManager::GetSubtitleData(const std::string& soundUri) const {
    auto record = soundSubDictionary.find(soundUri);
    if (soundUri.empty() || record == soundSubDictionary.end()) return std::nullopt;
    return record->second;
}

void SoundSubtitleManager::AssignAudioClip(const std::string& soundUri, std::shared_ptr<engine::AudioClip> audio) {
    auto record = soundSubDictionary.find(soundUri);
    if (record != soundSubDictionary.end()) record->second.audio = std::move(audio);
}
