// The recogniser's pronouncing dictionary as speech-dictionary writes it from a small dictionary
// and content: the content's words' British forms follow the dictionary as alternates, and those
// that would sound like another of the content's words, or are one phoneme, are left out.
#include "tests/tools/StandinProcess.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tools_testing {
namespace {

constexpr const char* kDictionary = "bag B AE G\n"
                                    "bird B ER D\n"
                                    "car K AA R\n"
                                    "carrot K AE R AH T\n"
                                    "heart HH AA R T\n"
                                    "here HH IY R\n"
                                    "hot HH AA T\n"
                                    "ran R AE N\n"
                                    "run R AH N\n"
                                    "are AA R\n"
                                    "are(2) ER\n"
                                    "tiger T AY G ER\n"
                                    "farm F AA R M\n";

class SpeechDictionaryTest : public ::testing::Test {
protected:
    // The lines speech-dictionary writes, or none where it fails.
    std::vector<std::string> Written(const std::string& dictionary) {
        const auto content = folder.path() / "content";
        std::filesystem::create_directories(content);
        std::ofstream(folder.path() / "dict") << dictionary;
        // "farm" is in the dictionary but not in the content.
        std::ofstream(content / "words.txt") << "# words\nbag\nbird\ncar\nheart\nhot\nran\nrun\n";
        std::ofstream(content / "media.json")
            << R"({"sounds": ["carrot"], "phrases": [{"text": "Here are tigers. A tiger!"}]})";
        const auto out = folder.path() / "out.dict";
        const std::string command = std::string(SPEECH_DICTIONARY_BIN) + " '" + (folder.path() / "dict").string() +
                                    "' '" + content.string() + "' '" + out.string() + "' 2>/dev/null";
        const int status = std::system(command.c_str());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
        std::vector<std::string> lines;
        std::ifstream in(out);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    TempFolder folder;
};

TEST_F(SpeechDictionaryTest, TheContentsWordsGainTheirBritishFormsAfterTheDictionary) {
    const auto lines = Written(kDictionary);
    std::vector<std::string> expected;
    std::istringstream american(kDictionary);
    for (std::string line; std::getline(american, line);) expected.push_back(line);
    expected.insert(expected.end(), {
                                        "bag(2) B AA G",         // "ae" said "aa"
                                        "car(2) K AA",           // no "r" at the end
                                        "carrot(2) K AA R AH T", // an "r" before a vowel stays
                                        "here(2) HH IY AH",      // after a gliding vowel, its "ah"
                                        "tiger(2) T AY G AH",    // a last "er" after another vowel
                                    });
    // Left out: "bird" (its one vowel "er" stays, so no other form), "heart" (HH AA T is "hot"),
    // "ran" (R AA N sounds as "run"), "are" (AA alone), "farm" (not the content's).
    EXPECT_EQ(lines, expected);
}

// The content's own pronunciations follow the dictionary, for the words it lacks, and as
// alternates numbered on where they are written as alternates of the dictionary's words.
TEST_F(SpeechDictionaryTest, TheContentsOwnWordsAreAddedWhereTheDictionaryLacksThem) {
    std::filesystem::create_directories(folder.path() / "content");
    std::ofstream(folder.path() / "content" / "pronunciations.txt")
        << "# names\npira P IH R AH\npira(2) P IY R AH\nhot HH OW T\nheart(5) HH AA T\nhot(2) HH AA T\n";
    const auto lines = Written("hot HH AA T\nheart HH AA R T\n");
    // "hot" keeps the dictionary's alone (a word it holds, and a form it holds); "heart" gains the
    // alternate, which is also its British form, so that is not written twice; "pira" is no word
    // of this content, so has no British form.
    const std::vector<std::string> expected = {"hot HH AA T", "heart HH AA R T", "pira P IH R AH", "pira(2) P IY R AH",
                                               "heart(2) HH AA T"};
    EXPECT_EQ(lines, expected);
}

TEST_F(SpeechDictionaryTest, AnUnreadableContentFolderFails) {
    std::filesystem::remove_all(folder.path() / "content");
    const std::string command = std::string(SPEECH_DICTIONARY_BIN) + " '" + (folder.path() / "dict").string() + "' '" +
                                (folder.path() / "none").string() + "' '" + (folder.path() / "out.dict").string() +
                                "' 2>/dev/null";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
}

} // namespace
} // namespace tools_testing
