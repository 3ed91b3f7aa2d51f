#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace odrcheck {

// Where one definition of a name is written: a file relative to the source tree, and its line.
struct Location {
    std::string file;
    int line = 0;

    bool operator==(const Location&) const = default;
};

// One name defined at two places in one program.
struct Clash {
    std::string name; // as a person reads it (demangled)
    Location first;
    Location second;
};

// Reads the debug information of linked programs and finds the names of one program that its
// units define at different places of the source tree: the types, classes, unions and enums at
// namespace scope (where the units carry type information), and the functions and variables with
// external linkage (inline functions, the members of classes, template instantiations, inline
// variables), keyed by their linkage name. Two units that both define a name take one definition
// from one place, so two places for one name are two different definitions under that name.
class OdrCheck {
public:
    explicit OdrCheck(std::filesystem::path sourceRoot);

    // The clashes of one program, in order of name; `error` is set when it cannot be read.
    std::vector<Clash> Check(const std::filesystem::path& program, std::string& error);

    // A file named in the debug information as a path relative to the source root, or empty when it
    // lies outside the tree. A unit compiled from another checkout of the same tree (a compiler
    // cache shares objects between checkouts) names that checkout's files, which count as the
    // tree's own where the tree holds the same relative path.
    std::string InTree(const std::string& file);

private:
    std::filesystem::path root_;
    std::map<std::string, std::string> inTree_; // what InTree found for each file seen
};

} // namespace odrcheck
