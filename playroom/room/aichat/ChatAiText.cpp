/*
 * String work on the chat's lines, with no state kept between calls. A reply loses its speaker
 * part before it is said, a correction is compared with the child's sentence, and long answers are
 * cut to one line or sentence. CleanReply builds on CleanCallReply, and Equals puts both its sides
 * through Comparable.
 */
#include "playroom/room/aichat/ChatAiText.h"

#include "engine/text/Strings.h"

#include <regex>
#include <vector>

namespace AiChat::ChatAiText {
namespace {

std::string Comparable(std::string_view text) {
    static const std::regex kQuoteMarks(R"(([\.,-?]):")");
    return engine::ToLowerInvariant(engine::Trim(std::regex_replace(std::string(text), kQuoteMarks, "")));
}

} // namespace

// Only an empty input gets `empty` here; "Bot:" comes out as "", which CleanReply then replaces.
// "Bot: well-known: yes" gives "well. known".
std::string CleanCallReply(std::string_view reply, const std::string& empty) {
    std::string text(reply);
    if (text.empty()) return empty;
    if (const auto first = text.find(':'); first != std::string::npos) {
        const auto second = text.find(':', first + 1);
        text =
            engine::Trim(text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1));
    }
    return engine::Replace(text, "-", ". ");
}

std::string CleanReply(std::string_view reply, const std::string& empty) {
    const std::string text = CleanCallReply(reply, empty);
    return text.empty() ? empty : text;
}

bool Equals(std::string_view m1, std::string_view m2) {
    const std::string first = Comparable(m1), second = Comparable(m2);
    return first == second || second.find(first) != std::string::npos;
}

std::string FinalAnswer(std::string_view answer, std::string_view expect) {
    if (answer.find('\n') == std::string_view::npos) return std::string(answer);
    const std::string wanted = engine::ToLowerInvariant(expect);
    for (const std::string& line : engine::Split(answer, '\n')) {
        if (engine::IsNullOrWhiteSpace(line)) continue;
        const std::string trimmed = engine::Trim(line);
        if (engine::ToLowerInvariant(trimmed).find(wanted) != std::string::npos) return trimmed;
    }
    return std::string(answer);
}

std::string DisplaySentence(std::string_view message) {
    std::string piece;
    // The loop goes one step past the last character so that a message without an end mark still
    // yields its last piece; "... Hi there. Bye" gives "Hi there".
    for (std::size_t at = 0; at <= message.size(); ++at) {
        const bool end = at == message.size() || message[at] == '!' || message[at] == '.' || message[at] == '?';
        if (!end) {
            piece += message[at];
            continue;
        }
        if (!engine::IsNullOrWhiteSpace(piece)) return engine::Trim(piece);
        piece.clear();
    }
    return std::string(message);
}

std::string CreateDiffText(std::string_view s1, std::string_view s2) {
    const std::vector<std::string> before = engine::Split(s1, ' '), after = engine::Split(s2, ' ');
    std::string text;
    for (std::size_t i = 0; i < after.size(); ++i) {
        const bool differs = i >= before.size() || before[i] != after[i];
        text += differs ? " <color=red>" + after[i] + "</color>" : " " + after[i];
    }
    return text;
}

} // namespace AiChat::ChatAiText
