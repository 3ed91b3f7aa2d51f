#pragma once
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// Finds the localisation keys that source code asks for by reading it: every call of a
// form that takes a key (the translation look-ups and the helpers that hand their
// parameter on to one), and every assignment of a localised text's key. An argument
// that is a string literal, a choice between two literals or a name declared with a
// literal (in the file or a header it includes) gives its keys; any other argument is
// kept as a site for a person to account for.
namespace tools_testing::text_keys {

// One source file: its path below the source root ("backend/notifications/X.cpp") and its text.
struct Source {
    std::string path;
    std::string text;
};

// A call that takes a key: the function's name (a qualified call or a member call matches
// too; "Key=" stands for an assignment to a member named Key), which argument (from 0)
// is the key, and the one file it is looked for in when the name is a helper of that
// file only (empty: every file).
struct KeyForm {
    std::string name;
    std::size_t argument = 0;
    std::string onlyIn = {};
};

// Where a key argument is, as written in the code (whitespace runs made one space).
struct Site {
    std::string path;
    int line = 0;
    std::string form;
    std::string argument;
};

struct ScanResult {
    std::map<std::string, Site> keys; // each key with the first place that asks for it
    std::vector<Site> unresolved;     // arguments that are no literal the scan can read
    std::vector<Site> sites;          // every argument of a form, in the order found
};

ScanResult Scan(const std::vector<Source>& sources, const std::vector<KeyForm>& forms);

// "path:line form(argument)", for a test's message.
std::string Where(const Site& site);

// The entry of a reviewed list (records with a path and an argument) that accounts for the
// site; null when none does.
template <typename Reviewed>
const Reviewed* ReviewOf(const std::vector<Reviewed>& reviewed, const Site& site) {
    for (const Reviewed& entry : reviewed)
        if (entry.path == site.path && entry.argument == site.argument) return &entry;
    return nullptr;
}

// The text with its comments blanked out (line breaks kept, so lines keep their numbers)
// and its literals as they were.
std::string WithoutComments(const std::string& text);

// The string literals of a piece of code, their escapes read, in order.
std::vector<std::string> Literals(const std::string& code);

// Where the names of an argument that is no literal are written: every literal inside each
// match of the pattern in that file.
struct LiteralsIn {
    std::string path;
    std::string pattern;
};

// The literals of LiteralsIn's matches, read from the files' texts by path; a failure of the
// test names a path that is not there.
std::vector<std::string> LiteralsMatching(const std::map<std::string, std::string>& code, const LiteralsIn& in);

// The C++ sources (.cpp, .h) below the root, except the tests and the build trees.
std::vector<Source> ReadSourceTree(const std::filesystem::path& root);

} // namespace tools_testing::text_keys
