// bundlepack: packs a folder of assets into an asset bundle.
//
//     bundlepack <folder> <out.bundle> [--manifest]
//
// Every file below the folder becomes an entry named by its relative path; the bundle
// is named after the output file. With --manifest the bundle is also added to (or
// replaced in) the "bundles.json" manifest beside it.
#include "engine/bundles/BundlePacker.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool manifest = std::erase(args, "--manifest") > 0;
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: bundlepack <folder> <out.bundle> [--manifest]\n");
        return 2;
    }
    std::string error = engine::BundlePacker::PackFolder(args[0], args[1]);
    if (error.empty() && manifest) error = engine::BundlePacker::UpdateManifest(args[1]);
    if (!error.empty()) {
        std::fprintf(stderr, "bundlepack: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
