/*
 * Picks a stock line for a character and plays it, with isPlaying held from the line's start to
 * its end so that no second line begins over it. Initial fills the messages from the
 * configuration, GetDatasByKey draws a variant, and Play takes that variant either to a recording,
 * timed by EndAfter, or to speech synthesis. Both ways clear the flag before running the callback,
 * so a callback can start the next line itself.
 */
#include "playroom/room/MessageResources.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "playroom/characters/ChatAiController.h"
#include "speech/tts/TtsReuse.h"

#include "engine/core/Debug.h"
#include "engine/core/Task.h"
#include "engine/bundles/ResourceAssets.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Zerezore3V {

void MessageResources::Initial() {
    const auto text = engine::Resources::ReadText(kConfig);
    if (!text) return;
    // The messages are replaced only after a successful parse; a failed one is logged and leaves
    // them as they were.
    if (auto parsed = engine::JsonUtility::FromJson<std::vector<Message>>(*text)) messages = std::move(*parsed);
    else engine::Debug::LogError(std::string("Can't read ") + kConfig);
}

std::optional<MessageResources::Data> MessageResources::GetDatasByKey(const std::string& key,
                                                                      CharacterType type) const {
    if (messages.empty()) return std::nullopt;
    const auto message = std::find_if(messages.begin(), messages.end(), [&](const Message& m) { return m.id == key; });
    if (message == messages.end()) {
        engine::Debug::LogWarning("Can't find text data");
        return std::nullopt;
    }
    const auto recorded = [type](const Data& data) {
        return std::any_of(data.sounds.begin(), data.sounds.end(),
                           [type](const Sound& sound) { return sound.type == type && !sound.path.empty(); });
    };
    // Points into the message's own variants, so only the one finally drawn is copied. If just the
    // second of three variants has a recording for the type, it is the sole candidate; if none
    // has, all three are.
    std::vector<const Data*> candidates;
    for (const Data& data : message->engs)
        if (recorded(data)) candidates.push_back(&data);
    if (candidates.empty())
        for (const Data& data : message->engs) candidates.push_back(&data);
    // A message without English variants has nothing to say.
    if (candidates.empty()) return std::nullopt;
    // The upper bound of the integer range is exclusive: 3 candidates give an index from 0 to 2.
    return *candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

std::shared_ptr<engine::AudioClip> MessageResources::Recording(const std::string& path) {
    if (auto cached = audioList.find(path); cached != audioList.end()) return cached->second;
    auto clip = engine::Resources::Load<engine::AudioClip>(path);
    // A failed load isn't cached, so the next request for the path tries again.
    if (clip) audioList.insert_or_assign(path, clip);
    return clip;
}

engine::Task<void> MessageResources::EndAfter(int milliseconds, std::function<void()> callback) {
    co_await engine::Delay(milliseconds);
    isPlaying = false;
    QuorSafetyAction::SafeInvoke(callback);
}

void MessageResources::Play(const std::optional<Data>& data, CharacterType type, std::function<void()> callback) {
    // A refused line still runs its callback, so a caller waiting for the end isn't left hanging.
    if (!data || isPlaying) return QuorSafetyAction::SafeInvoke(callback);
    const auto sound = std::find_if(data->sounds.begin(), data->sounds.end(),
                                    [type](const Sound& s) { return s.type == type && !s.path.empty(); });
    if (sound != data->sounds.end()) {
        std::shared_ptr<engine::AudioClip> clip = Recording(sound->path);
        // The clip's length is in seconds: 2.5 becomes 2500. A clip that failed to load gives 0,
        // and the line ends after an empty wait without falling back to speech.
        const int milliseconds = clip ? static_cast<int>(clip->length() * 1000.0f) : 0;
        if (clip && SoundManager::Instance()) SoundManager::Instance()->PlaySound(clip);
        isPlaying = true;
        // The line's end is this service's own bookkeeping, so the wait outlives any scene.
        static_cast<void>(EndAfter(milliseconds, std::move(callback)));
        return;
    }
    // Types above Zebra have no voice of their own.
    const CharacterVoiceConfig voice =
        type > CharacterType::Zebra ? CharacterVoiceConfig{} : ChatAiController::GetCharacterTtsConfig(type);
    // Set before Speak, because a callback arriving during that call would otherwise have its
    // reset overwritten and the flag would stay on.
    isPlaying = true;
    TtsReuse::Instance()->Speak(data->txt, voice.voice_name, voice.pitch, [this, callback = std::move(callback)] {
        isPlaying = false;
        QuorSafetyAction::SafeInvoke(callback);
    });
}

} // namespace Zerezore3V
