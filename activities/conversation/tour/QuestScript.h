#pragma once
#include "activities/conversation/tour/TourMemory.h"
#include "activities/conversation/tour/TourScriptData.h"

#include "engine/media/AudioClip.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The tour's script language: every text of a script is a template that is
// turned into plain text (or, for accepted answers, into several variants)
// with names, words drawn for the word slots, remembered words and one
// command in parentheses.
class QuestScript {
public:
    using Sounds = std::vector<std::shared_ptr<engine::AudioClip>>;

    static constexpr std::string_view SCRIPT_PLAYER_NAME = "@P";
    static constexpr std::string_view SCRIPT_NPC_NAME = "@N";
    static constexpr std::string_view SCRIPT_READ_WORD = "(@)";
    static constexpr std::string_view SCRIPT_FROM_MEMORY = "($M)";
    static constexpr std::string_view SCRIPT_FUNCTION_CONVERT_PRONOUN = "#N";
    static constexpr std::string_view SCRIPT_FUNCTION_CONVERT_NUMBER = "#CN";
    static constexpr std::string_view SCRIPT_FUNCTION_COMPAIRE_LIST = "#R";
    static constexpr std::string_view SCRIPT_FUNCTION_UPPER_FIRST_CHAR = "^1";
    static constexpr std::string_view SCRIPT_READ_PLAYER_NAME = "#P";
    static constexpr std::string_view SCRIPT_WRONG_WORD = "(!@)";
    static constexpr std::string_view DEFAULT_PLAYER_NAME = "Player";
    static constexpr int CARD_LAYER = ScriptImage::kLayers;

    // Index in the memory of the word the child's last accepted answer held;
    // -1 for none.
    static inline int MatchMemoryIndex = -1;

    // One alternative picked at random, its pieces joined.
    static std::string ToSingleString(const std::vector<std::vector<std::string>>& words);
    // The player's name and the characters' names; without npcs only the player's.
    static std::string DescriptContainNpc(std::string scriptText, const std::vector<NpcType>* npcs);
    // Refills memory and pictures from the line's word slots; a line without
    // slots leaves them. False when a slot has no word to draw.
    static bool DescriptContainVocabulary(const OutputData& output, std::vector<ScriptImage>& images,
                                          std::vector<MemoryData>& memorys);
    static std::string replaceMemorySign(std::string scriptText, const std::vector<MemoryData>& memories,
                                         bool isFirstUpper);
    static std::vector<std::string> DescriptAllSignList(const std::string& scriptText,
                                                        const std::vector<MemoryData>& memorys, const Sounds& audios,
                                                        bool isFirstUpper);
    static std::string DescriptAllSign(const std::string& scriptText, const std::vector<MemoryData>& memorys,
                                       const Sounds& audios);
    // Whether the child said the answer but without its keyword.
    static bool CorrectWithoutKeyword(const std::string& expectAnswer, const std::string& keyword,
                                      const std::string& detectText);
    // The text before the first startSymbol and after its closing symbol,
    // with the text between them in command; nothing when it is not closed.
    static std::optional<std::pair<std::string, std::string>> GetCommandInside(const std::string& scriptText,
                                                                               char startSymbol, std::string& command);
    // The text with every "<...>" tag cut out.
    static std::string RemoveScriptTag(std::string scriptText);

    // The text with its first character in upper case.
    static std::string UpperFirst(std::string text);
};
