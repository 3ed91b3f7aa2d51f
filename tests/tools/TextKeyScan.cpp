#include "tests/tools/TextKeyScan.h"

#include "engine/text/Strings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

namespace tools_testing::text_keys {
namespace {

bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// A quotation mark inside a number (1'000) separates digits; it starts no literal.
bool IsDigitSeparator(const std::string& text, std::size_t at) {
    if (at == 0 || at + 1 >= text.size()) return false;
    if (!std::isxdigit(static_cast<unsigned char>(text[at - 1])) ||
        !std::isxdigit(static_cast<unsigned char>(text[at + 1])))
        return false;
    std::size_t start = at;
    while (start > 0 && (IsIdentifierChar(text[start - 1]) || text[start - 1] == '\'')) --start;
    return std::isdigit(static_cast<unsigned char>(text[start]));
}

// Whether a string or character literal starts at `at`: a quotation mark, or the R of a raw string.
bool LiteralStarts(const std::string& text, std::size_t at) {
    const char c = text[at];
    if (c == '"') return true;
    if (c == '\'') return !IsDigitSeparator(text, at);
    return c == 'R' && at + 1 < text.size() && text[at + 1] == '"' && (at == 0 || !IsIdentifierChar(text[at - 1]));
}

// The literal that starts at `at` (as LiteralStarts says): where it ends, and its text read.
struct Literal {
    std::size_t end = 0;
    std::string value;
    bool isString = false;
};

Literal ReadLiteral(const std::string& text, std::size_t at) {
    Literal literal;
    if (text[at] == 'R') {
        const std::size_t open = text.find('(', at);
        const std::string close = ")" + text.substr(at + 2, open - at - 2) + "\"";
        const std::size_t found = text.find(close, open);
        const std::size_t end = found == std::string::npos ? text.size() : found;
        literal.value = text.substr(open + 1, end - open - 1);
        literal.end = std::min(text.size(), end + close.size());
        literal.isString = true;
        return literal;
    }
    const char quote = text[at];
    literal.isString = quote == '"';
    std::size_t i = at + 1;
    for (; i < text.size() && text[i] != quote && text[i] != '\n'; ++i) {
        if (text[i] != '\\' || i + 1 >= text.size()) {
            literal.value += text[i];
            continue;
        }
        const char escaped = text[++i];
        literal.value += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
    }
    literal.end = std::min(text.size(), i + 1);
    return literal;
}

std::string Collapsed(const std::string& code) {
    std::string out;
    for (char c : code) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    return engine::Trim(out);
}

// Walks the code from `from` outside its literals and stops at the first character for
// which stop(position, character, level) holds; the level is the number of brackets
// around the character (a bracket itself counts at the level outside it).
template <typename Stop>
std::optional<std::size_t> FirstOutsideLiterals(const std::string& code, std::size_t from, Stop stop) {
    std::size_t depth = 0;
    for (std::size_t i = from; i < code.size();) {
        if (LiteralStarts(code, i)) {
            i = ReadLiteral(code, i).end;
            continue;
        }
        const char c = code[i];
        const bool opens = c == '(' || c == '[' || c == '{';
        if ((c == ')' || c == ']' || c == '}') && depth > 0) --depth;
        if (stop(i, c, depth)) return i;
        if (opens) ++depth;
        ++i;
    }
    return std::nullopt;
}

// The arguments of the call whose "(" is at `open`, split at the commas outside brackets
// and literals, each as written; empty when the call is cut off.
std::vector<std::string> Arguments(const std::string& text, std::size_t open) {
    std::vector<std::string> arguments;
    std::size_t start = open + 1;
    const auto close = FirstOutsideLiterals(text, open, [&](std::size_t i, char c, std::size_t level) {
        if (c == ',' && level == 1) {
            arguments.push_back(text.substr(start, i - start));
            start = i + 1;
        }
        return c == ')' && level == 0;
    });
    if (!close) return {};
    arguments.push_back(text.substr(start, *close - start));
    return arguments;
}

// The right side of the assignment whose "=" is at `equals`, up to its ";".
std::string AssignedValue(const std::string& text, std::size_t equals) {
    const auto end = FirstOutsideLiterals(
        text, equals + 1, [](std::size_t, char c, std::size_t level) { return c == ';' && level == 0; });
    return text.substr(equals + 1, end.value_or(text.size()) - equals - 1);
}

// The text of a piece of code when it is nothing but string literals side by side.
std::optional<std::string> OnlyLiterals(const std::string& code) {
    std::string value;
    bool any = false;
    for (std::size_t i = 0; i < code.size();) {
        if (std::isspace(static_cast<unsigned char>(code[i]))) {
            ++i;
            continue;
        }
        if (!LiteralStarts(code, i)) return std::nullopt;
        const Literal literal = ReadLiteral(code, i);
        if (!literal.isString) return std::nullopt;
        value += literal.value;
        any = true;
        i = literal.end;
    }
    return any ? std::optional<std::string>(value) : std::nullopt;
}

// Where `what` first stands in the code outside brackets and literals (a "::" is no ":"), from `from` on.
std::optional<std::size_t> TopLevel(const std::string& code, char what, std::size_t from = 0) {
    return FirstOutsideLiterals(code, from, [&](std::size_t i, char c, std::size_t level) {
        const bool scope = c == ':' && ((i + 1 < code.size() && code[i + 1] == ':') || (i > 0 && code[i - 1] == ':'));
        return c == what && level == 0 && !scope;
    });
}

// The two literals of "condition ? "a" : "b"".
std::vector<std::string> ChoiceOfLiterals(const std::string& code) {
    const auto question = TopLevel(code, '?');
    if (!question) return {};
    const auto colon = TopLevel(code, ':', *question + 1);
    if (!colon) return {};
    const auto first = OnlyLiterals(code.substr(*question + 1, *colon - *question - 1));
    const auto second = OnlyLiterals(code.substr(*colon + 1));
    if (!first || !second) return {};
    return {*first, *second};
}

bool IsName(const std::string& code) {
    static const std::regex name(R"([A-Za-z_]\w*(::[A-Za-z_]\w*)*)");
    return std::regex_match(code, name);
}

// Whether the name found at `at` is declared or defined there rather than called: it
// follows a type (a word other than a statement keyword, or "&", "*", ">"), once any
// qualification before it ("Class::") is passed; a member call ("->", ".") is a call.
bool IsDeclaration(const std::string& text, std::size_t at) {
    std::size_t start = at;
    while (start >= 2 && text.compare(start - 2, 2, "::") == 0) {
        start -= 2;
        while (start > 0 && IsIdentifierChar(text[start - 1])) --start;
    }
    if (start >= 1 && text[start - 1] == '.') return false;
    if (start >= 2 && text.compare(start - 2, 2, "->") == 0) return false;
    std::size_t end = start;
    while (end > 0 && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    if (end == 0) return false;
    const char before = text[end - 1];
    if (before == '&' || before == '*' || before == '>') return true;
    if (!IsIdentifierChar(before)) return false;
    std::size_t word = end;
    while (word > 0 && IsIdentifierChar(text[word - 1])) --word;
    static const std::set<std::string> statements = {"return", "co_return", "co_await", "co_yield",
                                                     "else",   "case",      "throw"};
    return !statements.contains(text.substr(word, end - word));
}

int LineAt(const std::string& text, std::size_t at) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// The sources with their comments blanked out, by path, and what each includes of the tree.
class Tree {
public:
    explicit Tree(const std::vector<Source>& sources) {
        for (const Source& source : sources) code_[source.path] = WithoutComments(source.text);
    }

    const std::map<std::string, std::string>& Code() const { return code_; }

    // The literals the name is declared with (a text constant or variable of `path`, of its
    // header beside it, or of a header of the tree that it includes).
    std::vector<std::string> DeclaredLiterals(const std::string& path, const std::string& name) const {
        const std::regex declaration(R"((?:char\s*\*\s*(?:const\s+)?|std::string(?:_view)?\s+|auto\s+))" + name +
                                     R"(\s*(?:=|\{)\s*("(?:[^"\\\n]|\\.)*"))");
        std::vector<std::string> values;
        for (const std::string& file : Neighbours(path)) {
            const std::string& code = code_.at(file);
            for (auto it = std::sregex_iterator(code.begin(), code.end(), declaration); it != std::sregex_iterator();
                 ++it)
                values.push_back(*OnlyLiterals((*it)[1].str()));
        }
        return values;
    }

private:
    std::vector<std::string> Neighbours(const std::string& path) const {
        std::vector<std::string> files = {path};
        const auto add = [&](const std::string& file) {
            if (code_.contains(file) && std::find(files.begin(), files.end(), file) == files.end())
                files.push_back(file);
        };
        if (engine::EndsWith(path, ".cpp")) add(path.substr(0, path.size() - 4) + ".h");
        static const std::regex include(R"(#\s*include\s*"([^"]+)\")");
        const std::string& code = code_.at(path);
        for (auto it = std::sregex_iterator(code.begin(), code.end(), include); it != std::sregex_iterator(); ++it)
            add((*it)[1].str());
        return files;
    }

    std::map<std::string, std::string> code_;
};

// The code with the inside of every literal blanked out, so that a name in a text is not taken for a call.
std::string WithoutLiteralTexts(const std::string& code) {
    std::string out = code;
    for (std::size_t i = 0; i < out.size();) {
        if (!LiteralStarts(code, i)) {
            ++i;
            continue;
        }
        const std::size_t end = ReadLiteral(code, i).end;
        std::fill(out.begin() + static_cast<std::ptrdiff_t>(i) + 1, out.begin() + static_cast<std::ptrdiff_t>(end) - 1,
                  ' ');
        i = end;
    }
    return out;
}

// Every place in one file where a form takes an argument: the call's argument as written.
std::vector<std::pair<std::size_t, std::string>> FormArguments(const std::string& code, const std::string& names,
                                                               const KeyForm& form) {
    std::vector<std::pair<std::size_t, std::string>> found;
    const bool assignment = form.name == "Key=";
    const std::string name = assignment ? "Key" : form.name;
    for (std::size_t at = names.find(name); at != std::string::npos; at = names.find(name, at + 1)) {
        if (at > 0 && IsIdentifierChar(code[at - 1])) continue;
        std::size_t next = at + name.size();
        if (next < code.size() && IsIdentifierChar(code[next])) continue;
        while (next < code.size() && std::isspace(static_cast<unsigned char>(code[next]))) ++next;
        if (next >= code.size()) continue;
        if (assignment) {
            const bool member = (at >= 1 && code[at - 1] == '.') || (at >= 2 && code.compare(at - 2, 2, "->") == 0);
            if (member && code[next] == '=' && (next + 1 >= code.size() || code[next + 1] != '='))
                found.emplace_back(at, AssignedValue(code, next));
            continue;
        }
        if (code[next] != '(' || IsDeclaration(code, at)) continue;
        const std::vector<std::string> arguments = Arguments(code, next);
        if (form.argument < arguments.size()) found.emplace_back(at, arguments[form.argument]);
    }
    return found;
}

} // namespace

std::string WithoutComments(const std::string& text) {
    std::string out = text;
    for (std::size_t i = 0; i < out.size();) {
        if (LiteralStarts(out, i)) {
            i = ReadLiteral(out, i).end;
            continue;
        }
        if (out.compare(i, 2, "//") == 0) {
            for (; i < out.size() && out[i] != '\n'; ++i) out[i] = ' ';
            continue;
        }
        if (out.compare(i, 2, "/*") == 0) {
            const std::size_t close = out.find("*/", i + 2);
            const std::size_t end = close == std::string::npos ? out.size() : close + 2;
            for (; i < end; ++i)
                if (out[i] != '\n') out[i] = ' ';
            continue;
        }
        ++i;
    }
    return out;
}

std::vector<std::string> Literals(const std::string& code) {
    std::vector<std::string> values;
    for (std::size_t i = 0; i < code.size();) {
        if (!LiteralStarts(code, i)) {
            ++i;
            continue;
        }
        Literal literal = ReadLiteral(code, i);
        if (literal.isString) values.push_back(std::move(literal.value));
        i = literal.end;
    }
    return values;
}

ScanResult Scan(const std::vector<Source>& sources, const std::vector<KeyForm>& forms) {
    const Tree tree(sources);
    ScanResult result;
    for (const auto& [path, code] : tree.Code()) {
        const std::string names = WithoutLiteralTexts(code);
        for (const KeyForm& form : forms) {
            if (!form.onlyIn.empty() && form.onlyIn != path) continue;
            for (const auto& [at, argument] : FormArguments(code, names, form)) {
                const Site site{path, LineAt(code, at), form.name, Collapsed(argument)};
                result.sites.push_back(site);
                std::vector<std::string> keys;
                if (auto literal = OnlyLiterals(argument)) {
                    keys.push_back(*literal);
                } else if (auto choice = ChoiceOfLiterals(argument); !choice.empty()) {
                    keys = choice;
                } else if (IsName(site.argument)) {
                    const std::size_t last = site.argument.rfind("::");
                    keys = tree.DeclaredLiterals(path, last == std::string::npos ? site.argument
                                                                                 : site.argument.substr(last + 2));
                }
                if (keys.empty()) result.unresolved.push_back(site);
                for (const std::string& key : keys) result.keys.emplace(key, site);
            }
        }
    }
    return result;
}

std::string Where(const Site& site) {
    return site.path + ":" + std::to_string(site.line) + " " + site.form + "(" + site.argument + ")";
}

std::vector<std::string> LiteralsMatching(const std::map<std::string, std::string>& code, const LiteralsIn& in) {
    std::vector<std::string> found;
    const auto file = code.find(in.path);
    if (file == code.end()) {
        ADD_FAILURE() << "no source " << in.path;
        return found;
    }
    const std::regex pattern(in.pattern);
    for (auto it = std::sregex_iterator(file->second.begin(), file->second.end(), pattern);
         it != std::sregex_iterator(); ++it)
        for (std::string& literal : Literals(it->str())) found.push_back(std::move(literal));
    return found;
}

std::vector<Source> ReadSourceTree(const std::filesystem::path& root) {
    std::vector<Source> sources;
    for (auto it = std::filesystem::recursive_directory_iterator(root);
         it != std::filesystem::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (it->is_directory()) {
            const bool top = it.depth() == 0;
            if (name.starts_with('.') || (top && (name == "tests" || name.starts_with("build"))))
                it.disable_recursion_pending();
            continue;
        }
        const std::string extension = it->path().extension().string();
        if (extension != ".cpp" && extension != ".h") continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        sources.push_back({it->path().lexically_relative(root).generic_string(), text.str()});
    }
    std::sort(sources.begin(), sources.end(), [](const Source& a, const Source& b) { return a.path < b.path; });
    return sources;
}

} // namespace tools_testing::text_keys
