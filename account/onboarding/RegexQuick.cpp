#include "account/onboarding/RegexQuick.h"

#include "engine/text/Utf16.h"

#include <cstring>
#include <string_view>

namespace RegexQuick {

namespace {

// A character of an unquoted address word; bytes of non-ASCII characters
// count as such too, as the platform accepts international addresses.
bool IsAtomChar(unsigned char c) {
    return c >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::strchr("!#$%&'*+-/=?^_`{|}~", c) != nullptr;
}

// Words of atom characters joined by single dots.
bool IsDotAtom(std::string_view text) {
    if (text.empty() || text.front() == '.' || text.back() == '.') return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '.') {
            if (text[i - 1] == '.') return false;
        } else if (!IsAtomChar(c)) {
            return false;
        }
    }
    return true;
}

// A double-quoted local part; a backslash escapes the next character.
bool IsQuoted(std::string_view text) {
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return false;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == '\\') {
            if (++i + 1 >= text.size()) return false;
        } else if (text[i] == '"' || text[i] == '\r' || text[i] == '\n') {
            return false;
        }
    }
    return true;
}

// A bracketed domain literal such as "[127.0.0.1]".
bool IsDomainLiteral(std::string_view text) {
    if (text.size() < 3 || text.front() != '[' || text.back() != ']') return false;
    return text.substr(1, text.size() - 2).find_first_of("[]\\ \r\n") == std::string_view::npos;
}

} // namespace

bool IsValidMinMaxChar(const std::string& word) {
    std::string_view rest = word;
    while (true) {
        const std::size_t end = rest.find('\n');
        if (engine::Utf16Length(rest.substr(0, end)) >= 4) return true;
        if (end == std::string_view::npos) return false;
        rest.remove_prefix(end + 1);
    }
}

bool IsValidEmail(const std::string& source) {
    if (source.empty()) return false;
    const std::size_t at = source.rfind('@');
    if (at == std::string::npos) return false;
    const std::string_view local = std::string_view(source).substr(0, at);
    const std::string_view domain = std::string_view(source).substr(at + 1);
    return (IsDotAtom(local) || IsQuoted(local)) && (IsDotAtom(domain) || IsDomainLiteral(domain));
}

} // namespace RegexQuick
