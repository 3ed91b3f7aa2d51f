#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace layers {

// One library of the build as the layer manifest lists it: its name, the
// folders (relative to the source root) whose files it owns, and the names
// it declares it may use.
struct Library {
    std::string name;
    std::vector<std::string> folders;
    std::vector<std::string> depends;
};

// Reads the manifest the build writes: one library a line,
// "<name>\t<folder>,<folder>…\t<dependency>,<dependency>…".
std::vector<Library> ReadManifest(const std::filesystem::path& manifest);

// Everything in the tree that breaks the layers, one line each:
// - an include that its library's dependencies do not allow:
//   "<file>:<line>: <library> -> <library> (#include <spelling>)". An include
//   is resolved as the compiler resolves it: a quoted path first beside the
//   including file, then (like an angled one) from the source root, with
//   "../" and "./" taken apart. It is allowed when it lands in the file's own
//   library or in one its declared dependencies reach; an include that lands
//   in no library's folder (system and third-party headers) is not checked;
// - a cycle among the declared dependencies: "cycle: <library> -> … -> <library>";
// - a library folder inside another's: "nested: <folder> (<library>) in <folder> (<library>)";
// - a library whose folders lie in two top folders: "spread: <library> over <top>, <top>";
// - a cycle among the top folders, each standing where its libraries' dependencies put it:
//   "folder cycle: <top> -> … -> <top>"; a library folder named in `floors` stands as a
//   floor of its own, apart from the rest of its top folder (a library of the folder's
//   subsystem that builds on the subsystems above the folder's other libraries);
// - a source file under a top folder of libraries that no library owns: "gap: <file>".
// Dependencies that name no library of the manifest (third-party targets) are ignored.
std::vector<std::string> FindViolations(const std::filesystem::path& sourceRoot, const std::vector<Library>& libraries,
                                        const std::vector<std::string>& floors = {});

// The libraries and folders of the manifest that a layout text (the README's
// layout section) does not name: "<library>" or "<folder>/" for each one missing.
std::vector<std::string> MissingFromLayout(const std::string& layout, const std::vector<Library>& libraries);

// The section of a Markdown text under the heading "## <title>", up to the next
// heading of that level; empty when there is none.
std::string Section(const std::string& markdown, const std::string& title);

} // namespace layers
