#pragma once
#include "engine/json/JsonMapping.h"
#include "engine/text/EnumNames.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The content of the arrow path game (game type "SEQUENCEGAME"): the items
// of the rounds, the theme, the control and the difficulty.
namespace ArrowPath {

// How the child moves the character; the content names it as text.
enum class SPControl { STACK = 0, DIRECTION = 1, MAZE = 2 };
ENGINE_ENUM_NAMES(SPControl, {SPControl::STACK, "STACK"}, {SPControl::DIRECTION, "DIRECTION"},
                  {SPControl::MAZE, "MAZE"})

// The look and the character: Forest (Dovo), Desert (Frillo), Sea (Pira).
enum class SQTheme { Forest = 0, Desert = 1, Sea = 2 };
inline constexpr int kThemeCount = 3;

enum class Difficulty { Easy = 0, Normal = 1, Hard = 2 };

// One word of the set: a round shows it as a picture item on the board.
struct SqItemInfo {
    std::string word;
    std::string image_uri;
    std::string hit_audio_uri; // listed for the media check only
    std::string voice_name;    // read, not used: the sentence has its own voice
    std::string tts_message;   // the sentence spoken once the item is collected
    std::string scale;         // percent that enlarges the board item; empty or unreadable: none

    // The item's media links: its picture and its hit sound.
    std::vector<std::string> GetURI() const { return {image_uri, hit_audio_uri}; }
};
ENGINE_JSON(SqItemInfo, word, image_uri, hit_audio_uri, voice_name, tts_message, scale)

struct SequenceGameData {
    std::string _id;
    std::vector<SqItemInfo> items_info;
    std::int32_t character = 0; // read, not used: the theme decides the character
    SQTheme theme = SQTheme::Forest;
    std::string control;
    Difficulty difficulty = Difficulty::Easy;
    std::int32_t correct_count = 10;
    std::string sound_correct_uri;
    std::string bgm_uri;
    std::string bgm_volume; // read, not used: the music plays at 0.25
    std::string music_intro_uri;
    std::string tts_message;
    std::string voice_name;

    // The media links for the check: each item's, then the correct sound and the music; no empty entry.
    std::vector<std::string> GetURI() const;
    // The control the text names (case as written); none for another text.
    std::optional<SPControl> Control() const;
};
ENGINE_JSON(SequenceGameData, _id, items_info, character, theme, control, difficulty, correct_count, sound_correct_uri,
            bgm_uri, bgm_volume, music_intro_uri, tts_message, voice_name)

// The board item's scale for an item's `scale` text: 0.28, enlarged by v percent for a number v other than 0.
float ItemScale(const std::string& scale);

} // namespace ArrowPath
