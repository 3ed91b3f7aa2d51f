#include "tests/layers/LayerCheck.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace layers {
namespace fs = std::filesystem;
namespace {

std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
        if (!item.empty()) items.push_back(item);
    return items;
}

// True when `path` is `folder` itself or lies below it.
bool IsUnder(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

class Ownership {
public:
    explicit Ownership(const std::vector<Library>& libraries) {
        for (const Library& library : libraries)
            for (const std::string& folder : library.folders) owners_.emplace_back(folder, library.name);
        // Longest folder first, so a library in a subfolder owns its files.
        std::sort(owners_.begin(), owners_.end(),
                  [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    }

    // The library owning the path, or "" when none does.
    const std::string& OwnerOf(const std::string& path) const {
        static const std::string none;
        for (const auto& [folder, name] : owners_)
            if (IsUnder(path, folder)) return name;
        return none;
    }

private:
    std::vector<std::pair<std::string, std::string>> owners_;
};

using Graph = std::map<std::string, std::vector<std::string>>;

// The declared dependencies between the manifest's own libraries.
Graph DependencyGraph(const std::vector<Library>& libraries) {
    std::set<std::string> known;
    for (const Library& library : libraries) known.insert(library.name);
    Graph graph;
    for (const Library& library : libraries) {
        std::vector<std::string>& edges = graph[library.name];
        for (const std::string& dependency : library.depends)
            if (known.count(dependency)) edges.push_back(dependency);
    }
    return graph;
}

void FindCycles(const Graph& graph, std::vector<std::string>& violations) {
    enum class Mark { None, Open, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& name) {
        marks[name] = Mark::Open;
        path.push_back(name);
        for (const std::string& next : graph.at(name)) {
            if (marks[next] == Mark::Open) {
                std::string line = "cycle: ";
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
        if (!seen.insert(name).second) continue;
        for (const std::string& next : graph.at(name)) todo.push_back(next);
    }
    return seen;
}

bool IsSource(const fs::path& file) {
    const std::string extension = file.extension().string();
    return extension == ".h" || extension == ".cpp";
}

} // namespace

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

std::vector<std::string> FindViolations(const fs::path& sourceRoot, const std::vector<Library>& libraries) {
    std::vector<std::string> violations;
    const Graph graph = DependencyGraph(libraries);
    FindCycles(graph, violations);

    const Ownership ownership(libraries);
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    for (const Library& library : libraries) {
        const std::set<std::string> allowed = Reachable(graph, library.name);
        for (const std::string& folder : library.folders) {
            const fs::path root = sourceRoot / folder;
            if (!fs::is_directory(root)) continue;
            std::vector<fs::path> files;
            for (const auto& entry : fs::recursive_directory_iterator(root))
                if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
            std::sort(files.begin(), files.end());
            for (const fs::path& file : files) {
                const std::string relative = fs::relative(file, sourceRoot).generic_string();
                if (ownership.OwnerOf(relative) != library.name) continue;  // a library of a subfolder
                std::ifstream in(file);
                std::string text;
                int number = 0;
                while (std::getline(in, text)) {
                    ++number;
                    std::smatch match;
                    if (!std::regex_search(text, match, include)) continue;
                    const std::string& target = ownership.OwnerOf(match[1].str());
                    if (target.empty() || target == library.name || allowed.count(target)) continue;
                    violations.push_back(relative + ":" + std::to_string(number) + ": " + library.name + " -> " +
                                         target + " (#include \"" + match[1].str() + "\")");
                }
            }
        }
    }
    return violations;
}

} // namespace layers
