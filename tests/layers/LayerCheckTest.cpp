#include "tests/layers/LayerCheck.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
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

// low <- seam <- high <- top: the seam a higher subsystem fills in, in a tree
// of its own that the lower layer does not depend on.
const std::vector<layers::Library> kLibraries = {
    {"low", {"low"}, {"third::party"}},
    {"seam", {"seams/high"}, {"low"}},
    {"high", {"high"}, {"low", "seam"}},
    {"top", {"top"}, {"high"}},
};

TEST_F(PlantedTree, AllowedIncludesPass) {
    Write("low/A.h",
          "#pragma once\n#include \"low/B.h\"\n#include <vector>\n#include \"httplib.h\"\n#include \"B.h\"\n");
    Write("low/B.h", "#pragma once\n");
    Write("seams/high/R.h", "#include \"low/A.h\"\n");
    Write("high/C.cpp", "#include \"seams/high/R.h\"\n#include <low/A.h>\n#include \"../low/B.h\"\n");
    // Reached through high's own dependencies.
    Write("top/E.cpp", "#include \"low/A.h\"\n  #  include \"seams/high/R.h\"\n#include \"./../high/C.h\"\n");
    EXPECT_EQ(layers::FindViolations(root_, kLibraries), std::vector<std::string>{});
}

TEST_F(PlantedTree, UpwardIncludesAreNamedWithFileLineAndEdge) {
    Write("low/Planted.cpp", "#include \"low/B.h\"\n\n#include \"high/C.h\"\n");
    Write("low/deep/D.h", "#include \"seams/high/R.h\"\n");
    Write("seams/high/R.h", "#include \"high/C.h\"\n");
    EXPECT_EQ(layers::FindViolations(root_, kLibraries),
              (std::vector<std::string>{
                  "low/Planted.cpp:3: low -> high (#include \"high/C.h\")",
                  "low/deep/D.h:1: low -> seam (#include \"seams/high/R.h\")",
                  "seams/high/R.h:1: seam -> high (#include \"high/C.h\")",
              }));
}

// Every spelling the compiler would take to the same file is the same edge.
TEST_F(PlantedTree, AngledAndRelativeSpellingsAreResolved) {
    Write("high/C.h", "#pragma once\n");
    Write("high/sub/S.h", "#pragma once\n");
    Write("low/Angled.cpp", "#include <high/C.h>\n");
    Write("low/Parent.cpp", "#include \"../high/C.h\"\n");
    Write("low/deep/Twice.h", "#include \"./../../high//sub/S.h\"\n");
    // Beside the including file first: "sub/S.h" from high/ is high's own file, from low/ it is no
    // file at all, and from the root it names nothing of ours.
    Write("high/Own.cpp", "#include \"sub/S.h\"\n");
    Write("low/Unknown.cpp", "#include \"sub/S.h\"\n#include \"../../outside.h\"\n");
    EXPECT_EQ(layers::FindViolations(root_, kLibraries),
              (std::vector<std::string>{
                  "low/Angled.cpp:1: low -> high (#include <high/C.h>)",
                  "low/Parent.cpp:1: low -> high (#include \"../high/C.h\")",
                  "low/deep/Twice.h:1: low -> high (#include \"./../../high//sub/S.h\")",
              }));
}

TEST_F(PlantedTree, DependencyCyclesAreReported) {
    const std::vector<layers::Library> libraries = {{"a", {"a"}, {"b"}}, {"b", {"b"}, {"c"}}, {"c", {"c"}, {"a"}}};
    // Each library a top folder of its own, so the folders stand in the same circle.
    EXPECT_EQ(layers::FindViolations(root_, libraries),
              (std::vector<std::string>{"cycle: a -> b -> c -> a", "folder cycle: a -> b -> c -> a"}));
}

// The folder tree shows the layers: one library a folder, each library in one
// top folder, the top folders in an order, and no file outside a library.
TEST_F(PlantedTree, FoldersFollowTheLayers) {
    const std::vector<layers::Library> libraries = {
        {"base", {"one/base"}, {}},           {"inner", {"one/base/inner"}, {"base"}}, {"middle", {"two"}, {"base"}},
        {"upper", {"one/upper"}, {"middle"}}, {"wide", {"three/a", "four"}, {}},
    };
    Write("one/base/B.h", "#pragma once\n");
    Write("one/Loose.h", "#pragma once\n");
    Write("one/notes.txt", "not a source file\n");
    EXPECT_EQ(layers::FindViolations(root_, libraries), (std::vector<std::string>{
                                                            "nested: one/base/inner (inner) in one/base (base)",
                                                            "spread: wide over four, three",
                                                            "folder cycle: one -> two -> one",
                                                            "gap: one/Loose.h",
                                                        }));
    // Standing on a floor of its own, the upper library closes no circle; a floor that
    // its own top folder's lower floor uses still does.
    std::vector<layers::Library> floored = {libraries[0], libraries[2], libraries[3]};
    EXPECT_EQ(layers::FindViolations(root_, floored, {"one/upper"}), (std::vector<std::string>{"gap: one/Loose.h"}));
    floored.push_back({"side", {"one/side"}, {"upper"}});
    EXPECT_EQ(layers::FindViolations(root_, floored, {"one/upper"}),
              (std::vector<std::string>{"folder cycle: one -> one/upper -> two -> one", "gap: one/Loose.h"}));
}

TEST_F(PlantedTree, ManifestLinesAreRead) {
    Write("layers.manifest", "low\tlow\tthird::party\nhigh\thigh,high/more\tlow,seam\n\nlone\tlone\t\n");
    const auto libraries = layers::ReadManifest(root_ / "layers.manifest");
    ASSERT_EQ(libraries.size(), 3u);
    EXPECT_EQ(libraries[1].folders, (std::vector<std::string>{"high", "high/more"}));
    EXPECT_EQ(libraries[1].depends, (std::vector<std::string>{"low", "seam"}));
    EXPECT_TRUE(libraries[2].depends.empty());
}

TEST(Layout, NamesEveryLibraryAndFolderAsAWordOfItsOwn) {
    const std::string markdown = "# Title\n## Layout\n    low/   library `low`\n    seams/high/ (seam)\n"
                                 "    higher/ `highest`\n## Next\nhigh/ high top/ top\n";
    const std::string layout = layers::Section(markdown, "Layout");
    EXPECT_EQ(layout, "    low/   library `low`\n    seams/high/ (seam)\n    higher/ `highest`\n");
    EXPECT_EQ(layers::MissingFromLayout(layout, kLibraries),
              (std::vector<std::string>{"high", "high/", "top", "top/"}));
    EXPECT_EQ(layers::Section(markdown, "Missing"), "");
    EXPECT_EQ(layers::Section(markdown, "Next"), "high/ high top/ top\n");
}

// The tree itself: every library's includes stay within what its CMake
// dependencies allow, its folders show its layer, and the README's layout
// names every library and folder of the build.
TEST(SourceTree, FollowsTheDeclaredLayers) {
    const auto libraries = layers::ReadManifest(LAYERS_MANIFEST);
    std::vector<std::string> names;
    for (const auto& library : libraries) names.push_back(library.name);
    for (const char* expected : {"engine_core", "engine_ui", "foundation", "backend", "learning", "home", "devtools",
                                 "vorlex_app", "seams_playroom", "activities_frame", "games_quiz"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    // The playroom's room builds on the home, above the playroom's lower libraries, and so does the
    // storybook library above the reader's text comparison; the games over the room stand on it.
    EXPECT_EQ(layers::FindViolations(SOURCE_ROOT, libraries, {"playroom/room", "playroom/games", "stories/books"}),
              std::vector<std::string>{});

    std::ifstream readme(fs::path(SOURCE_ROOT) / "README.md");
    std::stringstream text;
    text << readme.rdbuf();
    const std::string layout = layers::Section(text.str(), "Layout");
    ASSERT_FALSE(layout.empty());
    EXPECT_EQ(layers::MissingFromLayout(layout, libraries), std::vector<std::string>{});
}

} // namespace
