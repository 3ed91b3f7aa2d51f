#pragma once
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Group name to the ECMAScript group numbers that carry it (a name may be used more than once).
using GroupNames = std::vector<std::pair<std::string, std::vector<size_t>>>;

// One match with its groups copied out.
class NamedMatch {
public:
    NamedMatch(const std::smatch& match, std::shared_ptr<const GroupNames> names);

    const std::string& Value() const { return value_; }
    size_t Position() const { return position_; }
    // The text of a numbered group, or of a named one: of the groups sharing the name, the last
    // that took part in the match. No result when the group did not take part.
    std::optional<std::string> Group(size_t number) const;
    std::optional<std::string> Group(std::string_view name) const;

private:
    std::string value_;
    size_t position_;
    std::vector<std::optional<std::string>> groups_;
    std::shared_ptr<const GroupNames> names_;
};

// A regular expression written with named groups "(?<name>...)", which std::regex lacks: the
// pattern is rewritten to ECMAScript with plain groups, and the names are remembered. With
// explicitCapture only named groups capture, unnamed "(...)" become "(?:...)".
// Raises std::regex_error for a pattern ECMAScript cannot take.
class NamedRegex {
public:
    explicit NamedRegex(std::string_view pattern, bool explicitCapture = false);

    const std::string& EcmaPattern() const { return ecma_; }
    const GroupNames& Names() const { return *names_; }

    std::optional<NamedMatch> Match(const std::string& text) const;
    // Successive matches, left to right.
    std::vector<NamedMatch> Matches(const std::string& text) const;

private:
    std::string ecma_;
    std::shared_ptr<GroupNames> names_;
    std::regex regex_;
};

} // namespace engine
