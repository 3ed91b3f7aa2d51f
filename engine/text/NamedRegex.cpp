// GCC 12 under the sanitizers reports false "maybe uninitialized" warnings inside the
// standard regex compiler; they are not about this file's code.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include "engine/text/NamedRegex.h"

namespace engine {
namespace {

// Names stay in order of first use. Rewrite passes rising numbers, so the list under a repeated
// name is ascending, which NamedMatch::Group relies on when it walks the list backwards.
void AddName(GroupNames& names, std::string name, size_t number) {
    for (auto& [existing, numbers] : names) {
        if (existing == name) {
            numbers.push_back(number);
            return;
        }
    }
    names.push_back({std::move(name), {number}});
}

// Copies the pattern in one pass while counting capturing groups the way std::regex will number
// them. "(a)(?<n>b)" becomes "(a)(b)" with n at 2; with explicitCapture it becomes "(?:a)(b)" with
// n at 1. Any new form that emits a capturing "(" must also raise the count, or later names point
// at the wrong group.
std::string Rewrite(std::string_view pattern, bool explicitCapture, GroupNames& names) {
    std::string out;
    size_t groups = 0;
    bool inClass = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // An escape is copied as a pair, so "\(" opens no group and "\]" does not end a class.
        if (c == '\\' && i + 1 < pattern.size()) {
            out += pattern.substr(i, 2);
            ++i;
            continue;
        }
        if (inClass) {
            inClass = c != ']';
        } else if (c == '[') {
            inClass = true;
            // A "]" right after "[" or "[^" is a member, not the end.
            out += c;
            if (i + 1 < pattern.size() && pattern[i + 1] == '^') out += pattern[++i];
            if (i + 1 < pattern.size() && pattern[i + 1] == ']') out += pattern[++i];
            continue;
        } else if (c == '(') {
            std::string_view rest = pattern.substr(i);
            // "(?<=" and "(?<!" share the prefix of a named group but are lookbehinds, so they are
            // copied as written.
            bool named = (rest.starts_with("(?<") && !rest.starts_with("(?<=") && !rest.starts_with("(?<!")) ||
                rest.starts_with("(?'");
            if (named) {
                char close = rest[2] == '<' ? '>' : '\'';
                size_t end = rest.find(close, 3);
                if (end == std::string_view::npos) throw std::regex_error(std::regex_constants::error_paren);
                AddName(names, std::string(rest.substr(3, end - 3)), ++groups);
                out += '(';
                // Stops on the closing delimiter; the loop's own increment then enters the group's
                // body.
                i += end;
                continue;
            }
            if (!rest.starts_with("(?")) {
                if (explicitCapture) {
                    out += "(?:";
                    continue;
                }
                ++groups;
            }
        }
        out += c;
    }
    return out;
}

} // namespace

// The smatch only holds iterators into the searched string, so the texts are copied here. A group
// that took no part becomes nullopt, which stays distinct from one that matched an empty text.
NamedMatch::NamedMatch(const std::smatch& match, std::shared_ptr<const GroupNames> names)
    : value_(match.str()), position_(static_cast<size_t>(match.position())), names_(std::move(names)) {
    for (size_t i = 0; i < match.size(); ++i)
        groups_.push_back(match[i].matched ? std::optional<std::string>(match[i].str()) : std::nullopt);
}

std::optional<std::string> NamedMatch::Group(size_t number) const {
    return number < groups_.size() ? groups_[number] : std::nullopt;
}

std::optional<std::string> NamedMatch::Group(std::string_view name) const {
    for (const auto& [existing, numbers] : *names_) {
        if (existing != name) continue;
        for (auto it = numbers.rbegin(); it != numbers.rend(); ++it)
            if (auto text = Group(*it)) return text;
    }
    return std::nullopt;
}

NamedRegex::NamedRegex(std::string_view pattern, bool explicitCapture)
    : names_(std::make_shared<GroupNames>()) {
    ecma_ = Rewrite(pattern, explicitCapture, *names_);
    regex_ = std::regex(ecma_, std::regex::ECMAScript);
}

// Finds the first match anywhere in the text; the pattern need not cover all of it. The result
// shares names_, so it may outlive this object.
std::optional<NamedMatch> NamedRegex::Match(const std::string& text) const {
    std::smatch match;
    if (!std::regex_search(text, match, regex_)) return std::nullopt;
    return NamedMatch(match, names_);
}

std::vector<NamedMatch> NamedRegex::Matches(const std::string& text) const {
    std::vector<NamedMatch> matches;
    // The iterator itself steps past empty matches, so a pattern such as "a*" still reaches the
    // end.
    for (std::sregex_iterator it(text.begin(), text.end(), regex_), end; it != end; ++it)
        matches.emplace_back(*it, names_);
    return matches;
}

} // namespace engine
