#include "tests/tools/StandinProcess.h"
#include "tools/standin/Content.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

namespace tools_testing {
namespace {

using Json = nlohmann::json;
using standin::Content;

class StandinContentTest : public ::testing::Test {
protected:
    StandinContentTest() : standin(folder.path() / "data", folder.path() / "requests.log") {}

    // The body of a GET that must answer 200.
    std::string Get(const std::string& path) {
        auto result = standin.Client()->Get(path);
        EXPECT_TRUE(result) << path;
        if (!result) return {};
        EXPECT_EQ(result->status, 200) << path;
        return result->body;
    }
    Json GetJson(const std::string& path) { return Json::parse(Get(path)); }

    // Follows an absolute address the documents give: it must point back at the stand-in.
    std::string Follow(const std::string& address) {
        EXPECT_EQ(address.rfind(standin.Origin(), 0), 0u) << address;
        return Get(address.substr(standin.Origin().size()));
    }

    TempFolder folder;
    StandinProcess standin;
};

TEST_F(StandinContentTest, DocumentsPointTheAppBackAtTheStandin) {
    ASSERT_GT(standin.port(), 0);
    EXPECT_EQ(GetJson("/healthcheck")["status"], "ok");

    const Json master = GetJson("/master/vorlex_master.json");
    EXPECT_EQ(master["english_address"]["prod"], standin.Origin() + "/api/");
    EXPECT_EQ(master["english_address"]["dev"], standin.Origin() + "/api/");

    EXPECT_EQ(GetJson("/api/server_status")["status"], true);
    // The remote configuration comes as a list whose first record is the configuration.
    const Json config = GetJson("/api/config_onboarding");
    ASSERT_TRUE(config.is_array() && !config.empty());
    EXPECT_TRUE(config[0].is_object());

    const Json server = GetJson("/api/server");
    EXPECT_NE(std::find(server["version"].begin(), server["version"].end(), "1.0.0"), server["version"].end());
    ASSERT_EQ(server["localized_files"].size(), 4u);
    for (const auto& file : server["localized_files"]) EXPECT_FALSE(Follow(file["uri"]).empty()) << file;
    for (const auto& file : server["resources_files"]) EXPECT_TRUE(Json::accept(Follow(file["uri"]))) << file;

    // The bundle address holds a manifest naming the font and onboarding bundles, which are zip archives.
    const Json manifest = Json::parse(Follow(server["bundle_uri"].get<std::string>() + "bundles.json"));
    ASSERT_EQ(manifest["bundles"].size(), 2u);
    std::vector<std::string> names;
    for (const auto& entry : manifest["bundles"]) {
        names.push_back(entry["name"]);
        EXPECT_EQ(Get("/bundles/" + entry["file"].get<std::string>()).substr(0, 2), "PK") << entry;
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"font", "onboarding"}));
}

TEST_F(StandinContentTest, DataFolderFilesOverrideTheStatusAndVersionWhileRunning) {
    const auto write = [&](const char* name, const char* text) { std::ofstream(folder.path() / "data" / name) << text; };
    write("server_status.json", R"({"status": false})");
    write("server.json", R"({"version": ["0.0.1"], "bundle_uri": "${origin}/bundles/"})");
    EXPECT_EQ(GetJson("/api/server_status")["status"], false);
    EXPECT_EQ(GetJson("/api/server")["version"], Json::array({"0.0.1"}));
    EXPECT_EQ(GetJson("/api/server")["bundle_uri"], standin.Origin() + "/bundles/");

    std::filesystem::remove(folder.path() / "data" / "server_status.json");
    EXPECT_EQ(GetJson("/api/server_status")["status"], true);
}

// A test build's version is reported once, beside what the record itself reports; without the
// switch the record is served as it is.
TEST_F(StandinContentTest, TheTestBuildSwitchPutsTheVersionIntoTheReportList) {
    EXPECT_EQ(GetJson("/api/server")["report"], Json::array());
    TempFolder other;
    StandinProcess test(other.path() / "data", other.path() / "requests.log", {"--test-build", "1.0.0"});
    ASSERT_GT(test.port(), 0);
    const auto report = [&] { return Json::parse(test.Client()->Get("/api/server")->body)["report"]; };
    EXPECT_EQ(report(), Json::array({"1.0.0"}));
    std::ofstream(other.path() / "data" / "server.json") << R"({"version": ["1.0.0"], "report": ["0.9", "1.0.0"]})";
    EXPECT_EQ(report(), Json::array({"0.9", "1.0.0"}));
}

TEST_F(StandinContentTest, UnknownDocumentsAndFilesAnswerJsonErrors) {
    for (const char* path : {"/api/nothing", "/master/other.json", "/content/Missing.csv", "/content/../documents/server.json"}) {
        auto result = standin.Client()->Get(path);
        ASSERT_TRUE(result) << path;
        EXPECT_GE(result->status, 400) << path;
        EXPECT_TRUE(Json::accept(result->body)) << path << ": " << result->body;
    }
}

TEST(StandinOrigin, EveryPlaceholderBecomesTheAddressAndNothingElseChanges) {
    Content content("", "");
    content.Origin("http://127.0.0.1:8");
    const std::string o = "http://127.0.0.1:8";
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"no placeholder", "no placeholder"},
        {"${origin}", o},
        {"${origin}/api/${origin}", o + "/api/" + o},
        {"${origin}${origin}", o + o},
        {"$${origin}}", "$" + o + "}"},
        {"${origin", "${origin"},
        {"${ORIGIN} $origin {origin}", "${ORIGIN} $origin {origin}"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(content.WithOrigin(text), expected) << text;
}

// 2.6 million placeholders are one pass over the document: the answer comes in well
// within the client's time-out, and the stand-in stops on SIGTERM at once after it.
TEST_F(StandinContentTest, ADocumentOfMillionsOfPlaceholdersIsAnsweredInOnePass) {
    constexpr std::size_t kPlaceholders = 2'600'000;
    std::string links;
    links.reserve(kPlaceholders * 10);
    for (std::size_t i = 0; i < kPlaceholders; ++i) links += "${origin},";
    std::ofstream(folder.path() / "data" / "server.json") << R"({"version": ["1.0.0"], "links": ")" << links << "\"}";
    auto client = standin.Client();
    client->set_read_timeout(20);
    auto result = client->Get("/api/server");
    ASSERT_TRUE(result);
    ASSERT_EQ(result->status, 200);
    const std::string expected = standin.Origin() + ",";
    const Json record = Json::parse(result->body);
    const std::string served = record["links"];
    ASSERT_EQ(served.size(), kPlaceholders * expected.size());
    EXPECT_EQ(served.substr(0, expected.size()), expected);
    EXPECT_EQ(served.substr(served.size() - expected.size()), expected);
    EXPECT_EQ(served.find('$'), std::string::npos);
    EXPECT_EQ(standin.Stop(), 0);
}

// Keys of a table: the first cell of every row after the header.
std::vector<std::string> TableKeys(const std::string& language) {
    std::ifstream in(std::filesystem::path(STANDIN_CONTENT) / "files" / (language + ".csv"));
    std::vector<std::string> keys;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line))
        if (!line.empty()) keys.push_back(line.substr(0, line.find(',')));
    return keys;
}

TEST(StandinTables, EnglishHoldsEveryKeyTheAppShowsAndTheOthersNoneBeyondIt) {
    // The dialog's titles and button labels, and the start-up's update and maintenance messages.
    const std::vector<std::string> used = {"System", "Success", "Fail!!", "OK", "Cancel", "Confirm",
                                           "message_UpdateVersion", "message_MaintenanceServer"};
    const auto english = TableKeys("English");
    const std::set<std::string> englishSet(english.begin(), english.end());
    EXPECT_EQ(englishSet.size(), english.size()) << "a key repeats";
    for (const auto& key : used) EXPECT_TRUE(englishSet.count(key)) << key;
    for (const char* language : {"Thai", "Japanese", "Indonesian"}) {
        const auto keys = TableKeys(language);
        EXPECT_FALSE(keys.empty()) << language;
        for (const auto& key : keys) EXPECT_TRUE(englishSet.count(key)) << language << ": " << key;
    }
}

} // namespace
} // namespace tools_testing
