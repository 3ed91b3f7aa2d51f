/*
 * Makes silent clips, loads built-in tunes and fills a sound table with one silent clip for each
 * name.
 */
#include "activities/tracing/PresetSounds.h"

#include "learning/CharacterSoundManager.h"

#include "foundation/sound/SFXData.h"

#include "engine/core/GameObject.h"
#include "engine/bundles/ResourceAssets.h"

namespace PresetSounds {

namespace {

constexpr int kSoundRate = 8000;

} // namespace

std::shared_ptr<engine::AudioClip> Silence(const std::string& name, float seconds) {
    // The length is given in samples of one channel: the preset 0.3 s makes 0.3 * 8000 = 2400
    // samples.
    return engine::AudioClip::Create(name, static_cast<std::int32_t>(seconds * kSoundRate), 1, kSoundRate, false);
}

std::vector<std::shared_ptr<engine::AudioClip>> BuiltInMusic(const std::string& name) {
    auto clip = engine::Resources::Load<engine::AudioClip>("Sounds/BGM/" + name);
    if (!clip) return {};
    return {std::move(clip)};
}

CharacterSoundManager* SoundTable(engine::GameObject* holder, const std::vector<std::string>& names) {
    auto* sounds = holder->AddComponent<CharacterSoundManager>();
    sounds->isAutoAddListener = false;
    sounds->_sounds = std::make_shared<SFXData>();
    // Names are not compared, so a name listed twice gets two entries.
    for (const std::string& name : names) sounds->_sounds->data.push_back({name, Silence(name)});
    return sounds;
}

} // namespace PresetSounds
