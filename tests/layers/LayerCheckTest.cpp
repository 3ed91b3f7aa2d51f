#include "tests/layers/LayerCheck.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

class PlantedTree : public ::testing::Test {
protected:
    PlantedTree() {
        static std::atomic<int> counter{0};
        root_ = fs::temp_directory_path() /
                ("layer-check-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(root_);
    }
    ~PlantedTree() override { fs::remove_all(root_); }

    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative) << text;
    }

    fs::path root_;
};

// low <- high_records <- high <- top: a records folder inside a higher
// subsystem's folder that the lower layer does not depend on.
const std::vector<layers::Library> kLibraries = {
    {"low", {"low"}, {"third::party"}},
    {"high_records", {"high/records"}, {"low"}},
    {"high", {"high"}, {"low", "high_records"}},
    {"top", {"top"}, {"high"}},
};

TEST_F(PlantedTree, AllowedIncludesPass) {
    Write("low/A.h", "#pragma once\n#include \"low/B.h\"\n#include <vector>\n#include \"httplib.h\"\n");
    Write("low/B.h", "#pragma once\n");
    Write("high/records/R.h", "#include \"low/A.h\"\n");
    Write("high/C.cpp", "#include \"high/records/R.h\"\n#include \"low/A.h\"\n");
    // Reached through high's own dependencies.
    Write("top/E.cpp", "#include \"low/A.h\"\n  #  include \"high/records/R.h\"\n");
    EXPECT_EQ(layers::FindViolations(root_, kLibraries), std::vector<std::string>{});
}

TEST_F(PlantedTree, UpwardIncludesAreNamedWithFileLineAndEdge) {
    Write("low/Planted.cpp", "#include \"low/B.h\"\n\n#include \"high/C.h\"\n");
    Write("low/deep/D.h", "#include \"high/records/R.h\"\n");
    Write("high/records/R.h", "#include \"high/C.h\"\n");
    EXPECT_EQ(layers::FindViolations(root_, kLibraries),
              (std::vector<std::string>{
                  "low/Planted.cpp:3: low -> high (#include \"high/C.h\")",
                  "low/deep/D.h:1: low -> high_records (#include \"high/records/R.h\")",
                  "high/records/R.h:1: high_records -> high (#include \"high/C.h\")",
              }));
}

TEST_F(PlantedTree, DependencyCyclesAreReported) {
    const std::vector<layers::Library> libraries = {{"a", {"a"}, {"b"}}, {"b", {"b"}, {"c"}}, {"c", {"c"}, {"a"}}};
    EXPECT_EQ(layers::FindViolations(root_, libraries), std::vector<std::string>{"cycle: a -> b -> c -> a"});
}

TEST_F(PlantedTree, ManifestLinesAreRead) {
    Write("layers.manifest", "low\tlow\tthird::party\nhigh\thigh,high/more\tlow,high_records\n\nlone\tlone\t\n");
    const auto libraries = layers::ReadManifest(root_ / "layers.manifest");
    ASSERT_EQ(libraries.size(), 3u);
    EXPECT_EQ(libraries[1].folders, (std::vector<std::string>{"high", "high/more"}));
    EXPECT_EQ(libraries[1].depends, (std::vector<std::string>{"low", "high_records"}));
    EXPECT_TRUE(libraries[2].depends.empty());
}

// The tree itself: every library's includes stay within what its CMake
// dependencies allow.
TEST(SourceTree, IncludesFollowTheDeclaredDependencies) {
    const auto libraries = layers::ReadManifest(LAYERS_MANIFEST);
    std::vector<std::string> names;
    for (const auto& library : libraries) names.push_back(library.name);
    for (const char* expected : {"engine_core", "engine_ui", "foundation", "backend", "learning", "home", "devtools",
                                 "vorlex_app", "playroom_records"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    EXPECT_EQ(layers::FindViolations(SOURCE_ROOT, libraries), std::vector<std::string>{});
}

} // namespace
