#pragma once
#include <string>
#include <string_view>

// How the AI chat shapes and compares the texts it says, shows and checks.
namespace AiChat::ChatAiText {

// The reply as the character says it: the part between its first and second ":" (to the end
// without a second one) when it holds one, trimmed; every "-" said as ". ". `empty` stands in
// for a reply that is empty before or after that.
std::string CleanReply(std::string_view reply, const std::string& empty);
// The same for a reply of the phone call, where a reply emptied by the cleaning is said empty.
std::string CleanCallReply(std::string_view reply, const std::string& empty);
// Whether the correction `m1` says what the child said (`m2`): both without the quote marks
// a correction may carry (a mark ".", "," to "?" before `:"`), trimmed and lower-cased, equal
// or the second holding the first.
bool Equals(std::string_view m1, std::string_view m2);
// The line of a multi-line answer that holds what was expected (the first, ignoring case and
// blank lines), trimmed; the answer itself when it is one line or no line holds it.
std::string FinalAnswer(std::string_view answer, std::string_view expect);
// The first sentence (up to "!", "." or "?") that is not blank, trimmed; the message itself
// when it has none.
std::string DisplaySentence(std::string_view message);
// The words of `s2`, each after a space, those that differ from `s1`'s word at the same place
// (split at single spaces, compared exactly) in red.
std::string CreateDiffText(std::string_view s1, std::string_view s2);

} // namespace AiChat::ChatAiText
