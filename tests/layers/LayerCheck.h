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

// Every include of one library's files that its dependencies do not allow,
// and every cycle among the declared dependencies, as one line each:
// "<file>:<line>: <library> -> <library> (#include "<path>")" or
// "cycle: <library> -> … -> <library>". A file belongs to the library whose
// folder is the longest prefix of its path; an include belongs to the
// library whose folder is the longest prefix of the included path, and is
// allowed when that is the file's own library or one it reaches through its
// declared dependencies. Includes of no library's folder (system and
// third-party headers) are not checked; dependencies that name no library
// of the manifest (third-party targets) are ignored.
std::vector<std::string> FindViolations(const std::filesystem::path& sourceRoot, const std::vector<Library>& libraries);

} // namespace layers
