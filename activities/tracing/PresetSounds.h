#pragma once
#include "engine/media/AudioClip.h"

#include <memory>
#include <string>
#include <vector>

class CharacterSoundManager;

namespace engine {
class GameObject;
}

// The preset sounds of the tracing and spelling scenes: short silent clips of
// ours, since the games only need their names and lengths, and the built-in tunes
// they play as music.
namespace PresetSounds {

inline constexpr float kSoundSeconds = 0.3f;
inline constexpr float kMusicSeconds = 4.0f;

std::shared_ptr<engine::AudioClip> Silence(const std::string& name, float seconds = kSoundSeconds);

// The built-in music tune of the name ("Sounds/BGM/<name>") as a list of one clip; empty
// where the resources lack it.
std::vector<std::shared_ptr<engine::AudioClip>> BuiltInMusic(const std::string& name);

// A table of named sounds on the object, one silent clip a name.
CharacterSoundManager* SoundTable(engine::GameObject* holder, const std::vector<std::string>& names);

} // namespace PresetSounds
