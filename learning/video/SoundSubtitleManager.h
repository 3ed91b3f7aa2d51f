#pragma once
#include "foundation/core/SingletonC.h"

#include "engine/json/OrderedMap.h"
#include "engine/media/AudioClip.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The subtitle of one instruction sound: its text (empty until the server
// answers) and the clip the game downloaded (empty until assigned).
struct SoundSubtitleData {
    std::string subtitle;
    std::shared_ptr<engine::AudioClip> audio;
};

// The sound subtitles of the current game, in the interface language.
class SoundSubtitleManager : public SingletonC<SoundSubtitleManager> {
public:
    engine::OrderedMap<std::string, SoundSubtitleData> soundSubDictionary;

    // An empty list does nothing at all. Otherwise replaces the records with
    // one empty record per distinct address, asks the server for the texts and
    // calls back at once; the texts fill in when the reply arrives (a reply to
    // an earlier load is dropped).
    void LoadSoundSubtitle(const std::vector<std::string>& soundUris, std::function<void()> successCallback);
    // None for an empty or unknown address.
    std::optional<SoundSubtitleData> GetSubtitleData(const std::string& soundUri) const;
    // An unknown address is ignored.
    void AssignAudioClip(const std::string& soundUri, std::shared_ptr<engine::AudioClip> audio);

private:
    std::uint64_t loadNumber = 0;
};
