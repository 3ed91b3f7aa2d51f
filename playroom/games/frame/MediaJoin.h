#pragma once
#include "seams/dictionary/DicPhonicsData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class Sprite;
} // namespace engine

// The downloads of a playroom mini-game and the introduction that follows their join. Every
// callback is bound to the game's manager, so a game that has gone hears nothing.
namespace PlayroomGameFrame {

using Clip = std::shared_ptr<engine::AudioClip>;
using SpriteRef = std::shared_ptr<engine::Sprite>;

// A sound (MPEG), tried 60 times of 15 s. `done` gets the clip, or none for an empty address
// (at once) or a sound that never came: the game goes on with its own clip or without.
void LoadSound(const engine::MonoBehaviour* owner, const std::string& uri, std::function<void(Clip)> done);
// A picture; `done` gets it, or none for an empty address (at once) or a failed download.
void LoadPicture(const engine::MonoBehaviour* owner, const std::string& uri, std::function<void(SpriteRef)> done);

// The word pictures of a game: each word counted once its picture has answered (a word without
// an address at once); the first picture of a word wins; once all are counted, a sprite-sheet
// word shows the top-left frame of its 2 x 2 sheet.
class WordPictures {
public:
    // Starts the downloads; `done` runs once every word is counted ("DownLoad Finish" logged).
    void Load(const engine::MonoBehaviour* owner, const std::vector<DicPhonicsData>& words, std::function<void()> done);

    engine::OrderedMap<std::string, SpriteRef> wordDict; // word -> picture
    std::vector<DicPhonicsData> arrived;                 // the words whose picture came, in order of arrival
    std::int32_t wordCountDict = 0;                      // the words counted so far

private:
    void Count(std::size_t words);
    std::function<void()> done_;
};

// The volume of a record's `bgm_volume`, or 1 when it is no number.
float MusicVolume(const std::string& bgmVolume);
// The playroom's music volume of the remote configuration (a percentage) as a fraction.
float PlayroomMusicVolume();

// The introduction: the clip, and `start` once it has played; else, without a message, `start`
// at once; else the translated message spoken with the voice, and `start` once it is said.
void Introduce(engine::MonoBehaviour* owner, const Clip& intro, const std::string& ttsMessage,
               const std::string& voiceName, std::function<void()> start);

} // namespace PlayroomGameFrame
