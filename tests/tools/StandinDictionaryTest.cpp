#include "tests/tools/StandinProcess.h"
#include "tests/tools/StandinRequests.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <utility>
#include <string>
#include <vector>

namespace tools_testing {
namespace {

using Json = nlohmann::json;

// The width and height a PNG file's header gives.
std::optional<std::pair<std::uint32_t, std::uint32_t>> PngSize(const std::string& png) {
    // The size follows the 8-byte signature and the first chunk's length and type, so the width
    // starts at byte 16 and the height at byte 20. Anything shorter than 24 bytes cannot hold
    // both.
    if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) return std::nullopt;
    auto number = [&png](std::size_t at) {
        std::uint32_t value = 0;
        // PNG numbers are big-endian: the bytes 0, 0, 1, 0 give 256. The cast keeps a byte of 0x80
        // or more from being sign-extended over the higher bits.
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(png[at + i]);
        return value;
    };
    return std::pair{number(16), number(20)};
}

// Two children of one parent at a stand-in serving the content folder's dictionary.
class StandinDictionaryTest : public ::testing::Test {
protected:
    StandinDictionaryTest() {
        standin.emplace(folder.path() / "data", folder.path() / "requests.log");
        const StandinProcess::Parent parent = standin->SignUpParent();
        // The order fixes the indexes the tests use: 0 is Mia, the default in Get, and 1 is Leo.
        for (const char* name : {"Mia", "Leo"}) tokens.push_back(standin->AddChild(parent, name));
    }

    Json Get(const std::string& path, std::size_t child = 0) {
        return standin->Send("GET", path, tokens[child]).json();
    }

    TempFolder folder;
    std::optional<StandinProcess> standin;
    std::vector<std::string> tokens;
};

TEST_F(StandinDictionaryTest, TheLibraryServesItsCategoriesGroupsWordsAndPhonics) {
    const Json categories = Get("/api/library/getLibraryId");
    ASSERT_EQ(categories.size(), 2u) << categories;
    const std::string animals = categories[0].value("library_id", "");
    const Json groups = Get("/api/library/getGroupByLibraryId?_id=" + animals);
    ASSERT_GE(groups["groups"].size(), 2u) << groups;
    // An unknown category gives an empty list of groups, not an error.
    EXPECT_EQ(Get("/api/library/getGroupByLibraryId?_id=none")["groups"], Json::array());
    const Json cat = Get("/api/library/word?word=cat");
    ASSERT_EQ(cat.size(), 1u) << cat;
    EXPECT_NE(cat[0].value("img_uri", "").find("/media/pictures/cat.png"), std::string::npos);
    // The cat's picture animates from a sheet of two frames side by side.
    EXPECT_TRUE(cat[0].value("isHasAnimation", false));
    EXPECT_EQ(cat[0].value("columns", 0), 2);
    const std::string sheet = cat[0].value("ani_uri", "");
    const auto path = sheet.find("/media/");
    ASSERT_NE(path, std::string::npos) << sheet;
    // Only the part from "/media/" on is requested, whatever precedes it in the address, and the
    // picture is served without a token.
    const Answer picture = standin->Send("GET", sheet.substr(path));
    ASSERT_EQ(picture.status, 200);
    const auto size = PngSize(picture.body);
    ASSERT_TRUE(size);
    // A sheet 512 wide and 256 high would pass, for example, while a single square frame would
    // not.
    EXPECT_EQ(size->first, 2 * size->second) << "two square frames in one row";
    EXPECT_EQ(Get("/api/library/word?word=zebra"), Json::array());
    bool catHasParts = false;
    for (const Json& entry : Get("/api/dicphonic"))
        if (entry.value("word", "") == "cat") catHasParts = entry["phonicSound"].size() == 3;
    EXPECT_TRUE(catHasParts);
    EXPECT_EQ(standin->Send("GET", "/api/library/getLibraryId").status, 401);
}

TEST_F(StandinDictionaryTest, StarsAreStoredPerChildAndTheLastRowWins) {
    // Storing the same word twice adds a second row instead of replacing the first, so the newest
    // star is read from the last row.
    for (const char* star : {"1", "3"})
        ASSERT_EQ(standin
                      ->Form("/api/gamedata/dictionary/upsertGameDataDictionary", tokens[0],
                             std::string("category_id=lib-animals&word_id=dic-cat&word=cat&star=") + star)
                      .status,
                  200);
    const Json rows = Get("/api/gamedata/dictionary/getWordsByCategoryId?category_id=lib-animals");
    ASSERT_EQ(rows.size(), 2u) << rows;
    EXPECT_EQ(rows[1].value("star", ""), "3");
    EXPECT_EQ(rows[1].value("word_id", ""), "dic-cat");
    // Leo has stored nothing, so Mia's rows must not appear under his token.
    EXPECT_EQ(Get("/api/gamedata/dictionary/getWordsByCategoryId?category_id=lib-animals", 1), Json::array());
    EXPECT_EQ(Get("/api/gamedata/dictionary/getWordsByCategoryId?category_id=lib-colours"), Json::array());
    // A category without a word or a star is refused.
    EXPECT_EQ(standin->Form("/api/gamedata/dictionary/upsertGameDataDictionary", tokens[0], "category_id=x").status,
              400);
}

} // namespace
} // namespace tools_testing
