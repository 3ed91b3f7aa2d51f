/*
 * Checks a source tree against a list of libraries with their folders and declared dependencies,
 * and reports each breach as one line of text. FindViolations builds a dependency graph and a
 * folder-to-library table from the libraries ReadManifest supplies, then hands both to the include
 * and folder checks, which append to one shared list. One cycle search serves both the library
 * graph and the folder graph, so each graph must hold a key for every node an edge points to.
 * Paths are compared as text, relative to the source root and with forward slashes.
 * MissingFromLayout and Section work on documentation text instead.
 */
#include "tests/layers/LayerCheck.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace layers {
namespace fs = std::filesystem;
namespace {

// Empty items are dropped, so "a,,b" gives a and b, and an empty field gives an empty list.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
        if (!item.empty()) items.push_back(item);
    return items;
}

// True when `path` lies below `folder`.
bool IsUnder(const std::string& path, const std::string& folder) {
    // The slash test keeps a folder from claiming a sibling with a longer name: for "higher/X.h"
    // and "high", index 4 holds 'e'. The size test comes first so that this index exists; it also
    // means a folder is not under itself.
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

// Without a slash, find gives npos and the whole text is kept: "one/base/inner" gives "one", "two"
// stays "two".
std::string TopFolder(const std::string& path) { return path.substr(0, path.find('/')); }

class Ownership {
public:
    explicit Ownership(const std::vector<Library>& libraries) {
        for (const Library& library : libraries)
            for (const std::string& folder : library.folders) owners_.emplace_back(folder, library.name);
        // Longest folder first, so that a nested folder (itself reported) owns its files.
        std::sort(owners_.begin(), owners_.end(),
                  [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    }

    // The library owning the path, or "" when none does.
    const std::string& OwnerOf(const std::string& path) const {
        // Static, because a reference is returned and a plain local would be gone by then.
        static const std::string none;
        for (const auto& [folder, name] : owners_)
            if (IsUnder(path, folder)) return name;
        return none;
    }

    const std::vector<std::pair<std::string, std::string>>& Folders() const { return owners_; }

private:
    // Pairs of folder and library name. Two different folders of equal length cannot both hold the
    // same path, so their order does not matter.
    std::vector<std::pair<std::string, std::string>> owners_;
};

using Graph = std::map<std::string, std::vector<std::string>>;

// The declared dependencies between the manifest's own libraries.
Graph DependencyGraph(const std::vector<Library>& libraries) {
    std::set<std::string> known;
    for (const Library& library : libraries) known.insert(library.name);
    Graph graph;
    for (const Library& library : libraries) {
        // Indexing creates the entry even when no dependency is kept, as for low with just
        // third::party. FindCycles and Reachable look names up with at(), which throws on a
        // missing key.
        std::vector<std::string>& edges = graph[library.name];
        for (const std::string& dependency : library.depends)
            if (known.count(dependency)) edges.push_back(dependency);
    }
    return graph;
}

// Depth-first search that reports an edge leading back to a node still on the current path. Each
// node is entered once, so the result is one line per such edge, not a list of every possible
// cycle.
void FindCycles(const Graph& graph, const std::string& prefix, std::vector<std::string>& violations) {
    enum class Mark { None, Open, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& name) {
        marks[name] = Mark::Open;
        path.push_back(name);
        for (const std::string& next : graph.at(name)) {
            if (marks[next] == Mark::Open) {
                std::string line = prefix;
                // The part of the path from next onwards is the circle: with path a, b, c and an
                // edge from c to a, the line reads "a -> b -> c -> a". Nodes that merely lead into
                // the circle are left out.
                for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it) line += *it + " -> ";
                violations.push_back(line + next);
            } else if (marks[next] == Mark::None) {
                visit(next);
            }
        }
        path.pop_back();
        marks[name] = Mark::Done;
    };
    for (const auto& [name, edges] : graph)
        if (marks[name] == Mark::None) visit(name);
}

std::set<std::string> Reachable(const Graph& graph, const std::string& from) {
    std::set<std::string> seen;
    std::vector<std::string> todo = graph.at(from);
    while (!todo.empty()) {
        std::string name = std::move(todo.back());
        todo.pop_back();
        // Without this check a cyclic graph, which FindViolations reports but still passes on,
        // would keep the loop running forever.
        if (!seen.insert(name).second) continue;
        for (const std::string& next : graph.at(name)) todo.push_back(next);
    }
    return seen;
}

bool IsSource(const fs::path& file) {
    const std::string extension = file.extension().string();
    return extension == ".h" || extension == ".cpp";
}

// A folder that does not exist gives an empty list. Directory iteration has no defined order, so
// the sort is what makes the violations come out in the same order on each run.
std::vector<fs::path> SourcesBelow(const fs::path& root) {
    std::vector<fs::path> files;
    if (!fs::is_directory(root)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Where an include lands, as a path from the source root: a quoted spelling
// beside the including file when a file is there, else (and for an angled
// one) from the root. "" when it leaves the tree.
std::string Resolve(const fs::path& sourceRoot, const std::string& file, char opening, const std::string& spelling) {
    if (opening == '"') {
        // In low/Parent.cpp, "../high/C.h" becomes low/../high/C.h and then high/C.h. A result
        // that still starts with ".." has left the source root.
        const fs::path beside = (fs::path(file).parent_path() / spelling).lexically_normal();
        if (!beside.empty() && *beside.begin() != ".." && fs::is_regular_file(sourceRoot / beside))
            return beside.generic_string();
    }
    // Unlike the lookup above, this one does not ask whether the file exists: an include of
    // high/C.h counts as high even when nothing is there on disk.
    const fs::path fromRoot = fs::path(spelling).lexically_normal();
    if (fromRoot.empty() || fromRoot.is_absolute() || *fromRoot.begin() == "..") return "";
    return fromRoot.generic_string();
}

void CheckIncludes(const fs::path& sourceRoot, const std::vector<Library>& libraries, const Graph& graph,
                   const Ownership& ownership, std::vector<std::string>& violations) {
    // Matched line by line without preprocessing, so an include in an inactive #if branch counts
    // too, while a line that starts with // does not match.
    static const std::regex include(R"re(^\s*#\s*include\s*([<"])([^>"]+)[>"])re");
    for (const Library& library : libraries) {
        const std::set<std::string> allowed = Reachable(graph, library.name);
        for (const std::string& folder : library.folders) {
            for (const fs::path& file : SourcesBelow(sourceRoot / folder)) {
                const std::string relative = fs::relative(file, sourceRoot).generic_string();
                // Walking one/base also meets the files of one/base/inner. Skipping them here
                // leaves them to be judged once, by the inner library's own dependencies.
                if (ownership.OwnerOf(relative) != library.name) continue; // a nested library's file
                std::ifstream in(file);
                std::string text;
                int number = 0;
                while (std::getline(in, text)) {
                    ++number;
                    std::smatch match;
                    if (!std::regex_search(text, match, include)) continue;
                    const char opening = match[1].str()[0];
                    const std::string spelling = match[2].str();
                    const std::string& target = ownership.OwnerOf(Resolve(sourceRoot, relative, opening, spelling));
                    if (target.empty() || target == library.name || allowed.count(target)) continue;
                    const std::string shown = opening == '"' ? "\"" + spelling + "\"" : "<" + spelling + ">";
                    violations.push_back(relative + ":" + std::to_string(number) + ": " + library.name + " -> " +
                                         target + " (#include " + shown + ")");
                }
            }
        }
    }
}

void CheckFolders(const fs::path& sourceRoot, const std::vector<Library>& libraries, const Graph& graph,
                  const Ownership& ownership, const std::vector<std::string>& floors,
                  std::vector<std::string>& violations) {
    // One library a folder: none inside another's.
    for (const auto& [inner, innerName] : ownership.Folders())
        for (const auto& [outer, outerName] : ownership.Folders())
            if (IsUnder(inner, outer))
                violations.push_back("nested: " + inner + " (" + innerName + ") in " + outer + " (" + outerName + ")");

    // Each library in one top folder, and the top folders in an order.
    std::map<std::string, std::string> topOf;
    for (const Library& library : libraries) {
        // Several folders under the same top folder count once, and the names come out sorted, as
        // in "spread: wide over four, three".
        std::set<std::string> tops;
        for (const std::string& folder : library.folders) tops.insert(TopFolder(folder));
        if (tops.size() > 1) {
            std::string line = "spread: " + library.name + " over ";
            for (const std::string& top : tops) line += top + (top == *tops.rbegin() ? "" : ", ");
            violations.push_back(line);
        }
        // A spread library is placed by its alphabetically first top folder, "four" for wide. A
        // library without folders gets no entry and is passed over below.
        if (!tops.empty()) topOf[library.name] = *tops.begin();
    }
    // A library in one of the floors stands on a floor of its own above the rest of its
    // top folder; every other library stands with its top folder.
    std::map<std::string, std::string> floorOf;
    for (const Library& library : libraries) {
        if (!topOf.count(library.name)) continue;
        // A folder must equal the floor's text exactly. With the floor one/upper, the library
        // upper stands on one/upper; without it, on one.
        const auto own =
            std::find_first_of(library.folders.begin(), library.folders.end(), floors.begin(), floors.end());
        floorOf[library.name] = own != library.folders.end() ? *own : topOf[library.name];
    }
    Graph folders;
    // Each floor gets its node before the edges are added, so FindCycles finds a key even for a
    // floor with no outgoing edge.
    for (const auto& [name, floor] : floorOf) folders[floor];
    for (const auto& [name, edges] : graph) {
        if (!floorOf.count(name)) continue;
        for (const std::string& next : edges) {
            // An edge within one floor would show up as a circle of one folder. Edges between
            // floors can close a circle the libraries do not have: upper (one) -> middle (two) ->
            // base (one) gives one -> two and two -> one.
            if (!floorOf.count(next) || floorOf[next] == floorOf[name]) continue;
            std::vector<std::string>& out = folders[floorOf[name]];
            if (std::find(out.begin(), out.end(), floorOf[next]) == out.end()) out.push_back(floorOf[next]);
        }
    }
    FindCycles(folders, "folder cycle: ", violations);

    // No source file in the top folders of libraries escapes the check.
    std::set<std::string> tops;
    // A top folder shared by several libraries is walked once, so each gap is reported once.
    for (const auto& [name, top] : topOf) tops.insert(top);
    for (const std::string& top : tops)
        for (const fs::path& file : SourcesBelow(sourceRoot / top)) {
            const std::string relative = fs::relative(file, sourceRoot).generic_string();
            if (ownership.OwnerOf(relative).empty()) violations.push_back("gap: " + relative);
        }
}

} // namespace

// Fields left out at the end of a line become empty lists. A file that cannot be opened gives no
// libraries, and FindViolations then reports nothing, which is why the source tree test also looks
// for known names.
std::vector<Library> ReadManifest(const fs::path& manifest) {
    std::vector<Library> libraries;
    std::ifstream in(manifest);
    std::string line;
    while (std::getline(in, line)) {
        std::stringstream fields(line);
        std::string name, folders, depends;
        std::getline(fields, name, '\t');
        std::getline(fields, folders, '\t');
        std::getline(fields, depends, '\t');
        if (name.empty()) continue;
        libraries.push_back({name, SplitList(folders), SplitList(depends)});
    }
    return libraries;
}

std::vector<std::string> FindViolations(const fs::path& sourceRoot, const std::vector<Library>& libraries,
                                        const std::vector<std::string>& floors) {
    // The tests compare the whole list, so the order of the checks below is part of the result.
    std::vector<std::string> violations;
    const Graph graph = DependencyGraph(libraries);
    FindCycles(graph, "cycle: ", violations);
    const Ownership ownership(libraries);
    CheckIncludes(sourceRoot, libraries, graph, ownership, violations);
    CheckFolders(sourceRoot, libraries, graph, ownership, floors, violations);
    return violations;
}

std::vector<std::string> MissingFromLayout(const std::string& layout, const std::vector<Library>& libraries) {
    // A name or a path counts where it stands as a word of its own.
    const auto named = [&layout](const std::string& word) {
        // The search goes on after a rejected hit: "seam" is first met in "seams/high/", where an
        // 's' follows, and accepted later in "(seam)".
        for (std::size_t at = layout.find(word); at != std::string::npos; at = layout.find(word, at + 1)) {
            const auto edge = [](char c) {
                // The cast is needed because isalnum is undefined for negative char values, which
                // bytes of non-ASCII text can have. Since a slash belongs to a word, "high/" is
                // not found inside "seams/high/".
                return !(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '/');
            };
            const bool before = at == 0 || edge(layout[at - 1]);
            // A word ending in a slash closes itself, so "seams/high/" also counts at the start of
            // a longer path. The size comparison stands before the index for a word at the very
            // end.
            const bool after =
                word.back() == '/' || at + word.size() == layout.size() || edge(layout[at + word.size()]);
            if (before && after) return true;
        }
        return false;
    };
    std::vector<std::string> missing;
    for (const Library& library : libraries) {
        if (!named(library.name)) missing.push_back(library.name);
        for (const std::string& folder : library.folders)
            if (!named(folder + "/")) missing.push_back(folder + "/");
    }
    return missing;
}

std::string Section(const std::string& markdown, const std::string& title) {
    // The added newline lets a heading on the first line match the same pattern as a later one.
    const std::string text = "\n" + markdown;
    const std::size_t at = text.find("\n## " + title + "\n");
    if (at == std::string::npos) return "";
    const std::size_t start = text.find('\n', at + 1) + 1;
    // The search starts at the newline that ends the heading, so another heading right after it
    // gives an empty section. The section keeps its last newline, and a "### " line does not end
    // it.
    const std::size_t end = text.find("\n## ", start - 1);
    return text.substr(start, end == std::string::npos ? std::string::npos : end + 1 - start);
}

} // namespace layers
