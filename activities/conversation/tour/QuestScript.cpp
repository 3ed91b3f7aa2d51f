/*
 * Turns script lines with markers and bracketed commands into the text to show, say or compare.
 * DescriptContainVocabulary draws one word per slot and fills the memories that the other methods
 * read by number, from 1. DescriptAllSignList replaces those numbered markers first, then plays
 * the sounds, then resolves match markers and at most one command, giving several variants where a
 * line allows alternatives. The asked word held by QuestManager is shared state: drawing a word
 * sets it, and an "&" marker changes it.
 */
#include "activities/conversation/tour/QuestScript.h"

#include "activities/conversation/tour/QuestManager.h"
#include "backend/storage/PlayerDataManager.h"
#include "activities/conversation/tour/TourSound.h"

#include "engine/core/Debug.h"
#include "engine/core/PerEngine.h"
#include "engine/math/Random.h"
#include "engine/text/Strings.h"

#include <cctype>

namespace {

[[maybe_unused]] const engine::PerEngineStatics questScriptStatics(QuestScript::MatchMemoryIndex);

using engine::Replace;

bool Has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Puts the number in the pattern's gap: "(#{0})" with 2 gives "(#2)".
std::string Format(std::string_view pattern, std::size_t n) { return Replace(pattern, "{0}", std::to_string(n)); }

std::string ArticleAndWord(const WordFinal& word, bool isFirstUpper) {
    std::string text = word[0] + word[1];
    // The joined text is raised, so "an " and "apple" give "An apple", while a word without an
    // article is raised itself.
    return isFirstUpper ? QuestScript::UpperFirst(std::move(text)) : text;
}

std::string WordPart(const WordFinal& word, bool isFirstUpper) {
    return isFirstUpper ? QuestScript::UpperFirst(word[1]) : word[1];
}

// A decimal number, or nothing for a text that is not one.
std::optional<int> Number(std::string_view text) {
    // Nine digits at most keep the value within a 32-bit int; a sign is refused below like other
    // non-digits.
    if (text.empty() || text.size() > 9) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Field 1 of a "#N" or "#CN" command: the memory number k (1 to 9, from
// "#k") and the alternatives after "=". Nothing for a field not of that form.
struct Choice {
    int k = 0;
    std::vector<std::string> alternatives;
};
std::optional<Choice> ReadChoice(const std::vector<std::string>& fields) {
    if (fields.size() < 2) return std::nullopt;
    const std::size_t equals = fields[1].find('=');
    // An "=" at 2 or later guarantees that the character read as the digit stands before it.
    // "#2=is/are" gives k 2 with the alternatives "is" and "are".
    if (equals == std::string::npos || equals < 2) return std::nullopt;
    const char digit = fields[1][1];
    if (digit < '1' || digit > '9') return std::nullopt;
    return Choice{digit - '0', engine::Split(std::string_view(fields[1]).substr(equals + 1), '/')};
}

std::string Pick(const std::vector<std::string>& alternatives, std::optional<int> index) {
    // A missing or out-of-range index gives an empty text, so the command just disappears from the
    // line.
    if (!index || *index < 0 || *index >= static_cast<int>(alternatives.size())) return "";
    return alternatives[static_cast<std::size_t>(*index)];
}

std::string PlayerName() {
    PlayerDataManager* player = PlayerDataManager::Instance();
    return player ? player->Name() : std::string(QuestScript::DEFAULT_PLAYER_NAME);
}

} // namespace

std::string QuestScript::UpperFirst(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

// Each entry is one complete wording in pieces. One entry is drawn and its pieces are joined
// without separators, so they must bring their own spaces.
std::string QuestScript::ToSingleString(const std::vector<std::vector<std::string>>& words) {
    if (words.empty()) return "";
    const auto& pieces = words[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(words.size())))];
    return engine::Join("", pieces);
}

std::string QuestScript::DescriptContainNpc(std::string scriptText, const std::vector<NpcType>* npcs) {
    scriptText = Replace(scriptText, SCRIPT_PLAYER_NAME, PlayerName());
    // The list serves as a switch; its contents are not read, as the name comes from the digit in
    // the text.
    if (!npcs) return scriptText;
    const std::size_t at = scriptText.find(SCRIPT_NPC_NAME);
    if (at == std::string::npos || at + 2 >= scriptText.size()) return scriptText;
    const char digit = scriptText[at + 2];
    if (!std::isdigit(static_cast<unsigned char>(digit))) return scriptText;
    // The first marker's digit decides: further markers with the same digit are replaced too,
    // those with another digit stay.
    const std::string marker = std::string(SCRIPT_NPC_NAME) + digit;
    return Replace(scriptText, marker, engine::EnumName(static_cast<NpcType>(digit - '0')));
}

bool QuestScript::DescriptContainVocabulary(const OutputData& output, std::vector<ScriptImage>& images,
                                            std::vector<MemoryData>& memorys) {
    const TextScriptData& text = output.txtData;
    // A line without slots succeeds and leaves both lists as they were.
    if (text.txtObjects.empty()) return true;
    images.clear();
    memorys.clear();
    QuestManager& quests = *QuestManager::Instance();
    for (std::size_t i = 0; i < text.txtObjects.size(); ++i) {
        const TextObject& slot = text.txtObjects[i];
        const std::optional<VocabularyPick> pick = quests.GetVocabulary(slot);
        if (!pick) return false;
        // Stored for hidden slots too, so that memory n belongs to slot n. It must happen before
        // the next draw, which overwrites the asked word.
        memorys.push_back({quests.AskingWord(), pick->poolId, pick->position, pick->number});
        if (!slot.IsShown() || pick->pictures.empty()) continue;
        // Overlapped pictures are further layers of the first card, which has room for two.
        if (i > 0 && text.img_overlap) {
            // There is no card to add a layer to when the first slot showed no picture.
            if (images.empty() || i >= static_cast<std::size_t>(CARD_LAYER)) continue;
            ScriptImage& card = images.front();
            card.imgLayers[i] = pick->pictures.front();
            card.colorLayers[i] = engine::Color::white();
            card.flipLayers[i] = slot.IsMirrored();
            // Several pictures become one tiled layer: a second slot asking for three puts its
            // picture in layer 1 with tiling 3, not on three cards.
            card.tilings[i] = static_cast<std::int32_t>(pick->pictures.size());
            continue;
        }
        for (const std::string& picture : pick->pictures) {
            ScriptImage card;
            card.imgLayers[0] = picture;
            card.flipLayers[0] = slot.IsMirrored();
            images.push_back(std::move(card));
        }
    }
    return true;
}

std::string QuestScript::replaceMemorySign(std::string scriptText, const std::vector<MemoryData>& memories,
                                           bool isFirstUpper) {
    // A reference, so the assignment in the loop changes the manager's word. The read-word marker
    // is replaced before that and gets the word asked until now.
    WordFinal& asked = QuestManager::Instance()->AskingWord();
    scriptText = Replace(scriptText, SCRIPT_READ_WORD, ArticleAndWord(asked, isFirstUpper));
    for (std::size_t n = 1; n <= memories.size(); ++n) {
        const WordFinal& word = memories[n - 1].wordFinal;
        const auto replaceForm = [&](std::string_view pattern, const std::string& value) {
            const std::string plain = Format(pattern, n);
            // The "&" form is looked for first because it contains the plain one; replacing the
            // plain form would leave a stray "&". It also makes the word the asked one.
            const std::string made = "&" + plain;
            if (Has(scriptText, made)) {
                scriptText = Replace(scriptText, made, value);
                asked = word;
            } else {
                scriptText = Replace(scriptText, plain, value);
            }
        };
        replaceForm("(#{0})", ArticleAndWord(word, isFirstUpper));
        // "(#1)" includes the article and "(#1.1)" leaves it out; the closing bracket keeps the
        // first pattern from matching the second.
        replaceForm("(#{0}.1)", WordPart(word, isFirstUpper));
    }
    return scriptText;
}

std::vector<std::string> QuestScript::DescriptAllSignList(const std::string& scriptText,
                                                          const std::vector<MemoryData>& memorys, const Sounds& audios,
                                                          bool isFirstUpper) {
    std::string text = replaceMemorySign(scriptText, memorys, isFirstUpper);

    for (std::size_t n = 1; n <= audios.size(); ++n) {
        text = Replace(text, Format("(${0})", n), "");
        // Plays the clip whether or not its marker occurs in the text, so calling this again for
        // the same line plays the sounds again.
        TourSound::Play(audios[n - 1]);
    }

    const int match = MatchMemoryIndex;
    if (match >= 0 && match < static_cast<int>(memorys.size())) {
        const WordFinal& matched = memorys[static_cast<std::size_t>(match)].wordFinal;
        // With a single memory there is no other word, so the matched one stands in. Otherwise the
        // first different memory is taken: for match 0, the one at index 1.
        const WordFinal* other = &matched;
        for (std::size_t i = 0; i < memorys.size(); ++i)
            if (static_cast<int>(i) != match) {
                other = &memorys[i].wordFinal;
                break;
            }
        // Here the plain marker is the bare word and ".1" adds the article, the reverse of the
        // numbered markers.
        text = Replace(text, "(&M)", matched[1]);
        text = Replace(text, "(&M.1)", matched[0] + matched[1]);
        text = Replace(text, "(!M)", (*other)[1]);
        text = Replace(text, "(!M.1)", (*other)[0] + (*other)[1]);
    }

    if (Has(text, SCRIPT_FROM_MEMORY)) {
        std::vector<std::string> variants;
        for (const MemoryData& memory : memorys) {
            // Each memory gives two variants, with and without its article, so two memories give
            // four. This returns before commands are handled.
            variants.push_back(Replace(text, SCRIPT_FROM_MEMORY, memory.wordFinal[0] + memory.wordFinal[1]));
            variants.push_back(Replace(text, SCRIPT_FROM_MEMORY, memory.wordFinal[1]));
        }
        return variants;
    }

    const std::size_t open = text.find('(');
    std::size_t close = text.find(')');
    // With a marker nested in the command, the first ")" closes the inner one; one character
    // further takes in the outer bracket.
    if (Has(text, "))") && Has(text, SCRIPT_FUNCTION_UPPER_FIRST_CHAR) && close != std::string::npos &&
        close + 1 < text.size())
        ++close;
    // No command, or a ")" before the first "(": the text stays as it is.
    if (open == std::string::npos || close == std::string::npos || close < open) return {text};

    // For "Is (A:#1=he/she) in", before is "Is ", after is " in", and the fields are "A" and
    // "#1=he/she". Later commands stay in after, unresolved.
    const std::string before = text.substr(0, open);
    const std::string after = text.substr(close + 1);
    const std::vector<std::string> fields =
        engine::Split(std::string_view(text).substr(open + 1, close - open - 1), ':');
    const std::string& head = fields.front();

    std::string replacement;
    if (head == SCRIPT_FUNCTION_CONVERT_PRONOUN) {
        if (const std::optional<Choice> choice = ReadChoice(fields)) {
            const std::size_t k = static_cast<std::size_t>(choice->k);
            const WordFinal& word =
                k <= memorys.size() ? memorys[k - 1].wordFinal : QuestManager::Instance()->AskingWord();
            // The word's third entry is a zero-based index: "1" picks "she" from "he/she/it". A k
            // beyond the memories uses the asked word instead.
            replacement = Pick(choice->alternatives, Number(word[2]));
        }
    } else if (head == SCRIPT_FUNCTION_CONVERT_NUMBER) {
        if (const std::optional<Choice> choice = ReadChoice(fields)) {
            const std::size_t k = static_cast<std::size_t>(choice->k);
            // The memory's number is the zero-based index here, and a k beyond the memories leaves
            // the replacement empty.
            if (k <= memorys.size()) replacement = Pick(choice->alternatives, memorys[k - 1].number);
        }
    } else if (head == SCRIPT_FUNCTION_COMPAIRE_LIST) {
        if (fields.size() < 2) return {before + after};
        std::vector<std::string> variants;
        for (const std::string& alternative : engine::Split(fields[1], '/'))
            variants.push_back(before + alternative + after);
        return variants;
    }
    if (Has(head, SCRIPT_FUNCTION_UPPER_FIRST_CHAR)) {
        // Drops the first two characters of the head; what follows is the text to capitalise, or a
        // numbered marker to fill in with a capital.
        const std::string rest = head.size() > 2 ? head.substr(2) : std::string();
        replacement = Has(rest, "(#") ? replaceMemorySign(rest, memorys, true) : UpperFirst(rest);
    }
    return {before + replacement + after};
}

std::string QuestScript::DescriptAllSign(const std::string& scriptText, const std::vector<MemoryData>& memorys,
                                         const Sounds& audios) {
    // Has the same side effects as the list form, including the sounds, though one variant is
    // used.
    const std::vector<std::string> variants = DescriptAllSignList(scriptText, memorys, audios, false);
    // "($M)" without remembered words has no variant: the marker is dropped.
    if (variants.empty()) return Replace(scriptText, SCRIPT_FROM_MEMORY, "");
    return variants.front();
}

bool QuestScript::CorrectWithoutKeyword(const std::string& expectAnswer, const std::string& keyword,
                                        const std::string& detectText) {
    if (keyword.empty()) return false;
    const std::string answer = engine::ToLowerInvariant(expectAnswer);
    const std::string key = engine::ToLowerInvariant(keyword);
    // An answer that does not contain the keyword passes without a look at detectText.
    if (!Has(answer, key)) return true;
    // Removing a word from the middle leaves two spaces, merged here: "a red car" without "red"
    // becomes "a car", which "it is a car" contains.
    const std::string rest = Replace(Replace(answer, key, ""), "  ", " ");
    return Has(engine::ToLowerInvariant(detectText), rest);
}

std::optional<std::pair<std::string, std::string>>
QuestScript::GetCommandInside(const std::string& scriptText, char startSymbol, std::string& command) {
    const std::size_t open = scriptText.find(startSymbol);
    if (open == std::string::npos) return std::nullopt;
    // The closing symbol is two codes after the opening one, as with "<" and ">" or "[" and "]";
    // round brackets are adjacent codes and do not fit.
    const std::size_t close = scriptText.find(static_cast<char>(startSymbol + 2), open + 1);
    if (close == std::string::npos) {
        engine::Debug::LogWarning("Not close script command");
        return std::nullopt;
    }
    // Written on success alone; the pair returned is the text before and after the command.
    command = scriptText.substr(open + 1, close - open - 1);
    return std::pair{scriptText.substr(0, open), scriptText.substr(close + 1)};
}

// Each round removes one tag, so the loop ends; an unclosed one stays: "a<b>c<d" becomes "ac<d".
std::string QuestScript::RemoveScriptTag(std::string scriptText) {
    std::string command;
    while (auto parts = GetCommandInside(scriptText, '<', command)) scriptText = parts->first + parts->second;
    return scriptText;
}
