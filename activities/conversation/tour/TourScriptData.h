#pragma once
#include "engine/json/JsonMapping.h"
#include "engine/text/EnumNames.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The records of a tour quest's script as the server sends it. JSON keys
// are the field names; enumerations travel as integers.

// A character of the town; the value names are the names the lines show.
enum class NpcType : std::int32_t {
    None = 0,
    Pira = 1,
    Dovo = 2,
    Ombly = 3,
    Frillo = 4,
    Lorra = 5,
    School = 10,
    Store = 11,
    Grocery = 12,
    Library = 13,
};
ENGINE_ENUM_NAMES(NpcType, {NpcType::None, "None"}, {NpcType::Pira, "Pira"}, {NpcType::Dovo, "Dovo"},
                  {NpcType::Ombly, "Ombly"}, {NpcType::Frillo, "Frillo"}, {NpcType::Lorra, "Lorra"},
                  {NpcType::School, "School"}, {NpcType::Store, "Store"}, {NpcType::Grocery, "Grocery"},
                  {NpcType::Library, "Library"})

enum class NpcState : std::int32_t { None = 0, Active = 1, Selected = 2 };

// The pronoun that stands for a word.
enum class EPronounType : std::int32_t { It = 0, He = 1, She = 2, They = 3 };

struct WordData {
    std::string word;
    std::string plural;
    std::string article;
    std::string img;
    EPronounType pronoun = EPronounType::It;
    std::int32_t number = 0;
};
ENGINE_JSON(WordData, word, plural, article, img, pronoun, number)

// A word pool; libraries of one _id share their pool.
struct LibraryData {
    std::string _id;
    std::vector<WordData> words;
};
ENGINE_JSON(LibraryData, _id, words)

// One word slot of a line, with its positional switches in options.
struct TextObject {
    std::vector<LibraryData> libraries;
    bool article = false;
    std::vector<std::int32_t> options;

    // How many pictures the slot shows; above 1 also asks the plural.
    std::int32_t PictureCount() const { return options.empty() ? 0 : options[0]; }
    bool IsPlural() const { return PictureCount() > 1; }
    // Whether the pictures show the picked word rather than another of its pool.
    bool PicturesShowPicked() const { return options.size() < 2 || options[1] == 1; }
    bool WantsArticle() const { return options.size() >= 3 && options[2] == 1; }
    bool IsShown() const { return options.size() < 4 || options[3] == 1; }
    bool IsMirrored() const { return options.size() >= 5 && options[4] == 1; }
};
ENGINE_JSON(TextObject, libraries, article, options)

struct TextScriptData {
    std::vector<std::vector<std::string>> txts;
    bool isLoud = false;
    bool hideImage = false;
    std::vector<TextObject> txtObjects;
    std::optional<std::vector<std::vector<std::int32_t>>> img_overlap;
};
ENGINE_JSON(TextScriptData, txts, isLoud, hideImage, txtObjects, img_overlap)

// One line of a character.
struct OutputData {
    TextScriptData txtData;
    NpcType nTalker = NpcType::None;
    std::string action;
    bool freeMem = false;
    bool freeWord = false;
};
ENGINE_JSON(OutputData, txtData, nTalker, action, freeMem, freeWord)

// What the child is expected to say after a line, and the replies.
struct InputData {
    std::vector<std::string> expectAnswers;
    std::vector<std::string> expectComments;
    std::vector<std::string> againAnswers;
    std::vector<std::string> againCommments;
    std::string keyword;
    NpcType nCompliment = NpcType::None;
    std::vector<std::string> retryComment;
    std::string missingKey;
    std::string wrongWord;
    // Absent gives the built-in end line; empty ends the step silently.
    std::optional<std::string> endMessage;
    bool isSpeak = false;
    bool skipRepeat = false;
    std::int32_t speakAmount = 0;
};
ENGINE_JSON(InputData, expectAnswers, expectComments, againAnswers, againCommments, keyword, nCompliment, retryComment,
            missingKey, wrongWord, endMessage, isSpeak, skipRepeat, speakAmount)

// One quest's script: the steps' lines, the child's parts and the pauses.
struct ScriptData {
    std::vector<NpcType> nTalking;
    std::vector<OutputData> output;
    // A null entry: nothing is expected from the child after that line.
    std::vector<std::optional<InputData>> input;
    std::vector<std::uint32_t> delay;
    std::vector<std::string> sounds;
};
ENGINE_JSON(ScriptData, nTalking, output, input, delay, sounds)
