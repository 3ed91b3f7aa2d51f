#include "tests/e2e/AppRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace e2e {
namespace {

// The sample home page with the cell that opens the game type moved to the front of the first
// group, where the first tap of a script finds it.
std::string HomeWithCellFirst(const std::string& type) {
    nlohmann::json topics =
        nlohmann::json::parse(ReadText(std::filesystem::path(STANDIN_CONTENT) / "documents" / "homepage_topic.json"));
    for (auto& topic : topics)
        for (auto& group : topic["group_datas"])
            for (auto& cell : group["cell_datas"]) {
                const nlohmann::json& game = cell["data"]["game_data"];
                if (!game.is_object() || game.value("game_type", "") != type) continue;
                auto& first = topics[0]["group_datas"][0]["cell_datas"];
                std::swap(cell, first[0]);
                return topics.dump();
            }
    ADD_FAILURE() << "no home cell opens " << type;
    return topics.dump();
}

struct MatchCase {
    const char* type;
    const char* content;                                    // the content set's request
    std::vector<std::pair<std::string, std::size_t>> lines; // a log line's text and how often it comes
};

// The memory-pair and connect-node cells of the sample home page open the match scene in the app
// process, which reads the stand-in's own content set into its board: the four colour pairs, and
// the three pets in each column. (The card record of these games shared its name with the
// playground's card, and the app ran one's code on the other's layout: the pairs were refused as
// an odd list, the connect-node board crashed.)
TEST(MatchRun, TheMatchCellsOfTheHomePageBuildTheirBoardsFromTheContent) {
    const std::vector<MatchCase> cases = {
        {"MC",
         "/api/game?game_type=MC&game_id=colour-pairs",
         {{"info Cards :4", 1}, {"[TTS] Speak 'Find the pairs'", 1}}},
        {"CN",
         "/api/game?game_type=CN&game_id=pet-nodes",
         {{"info CreateCard:MatchConnectNode:", 3}, {"info CreateCard:", 6}, {"[TTS] Speak 'Connect the pets'", 1}}},
    };
    for (const MatchCase& c : cases) {
        AppRun run;
        run.Override("homepage_topic", HomeWithCellFirst(c.type));
        run.SignInDemoAccount();
        const std::string input = run.WriteFile("open-cell.txt", "0 tap GroupItem(Clone)/CellItem(Clone)\n").string();
        const auto result = run.Run({"--input", input, "--seconds", "40"});
        ASSERT_EQ(result.status, 0) << c.type << "\n" << result.log;
        EXPECT_EQ(LinesWith(result.log, "LoadScene:MatchGame").size(), 1u) << c.type << "\n" << result.log;
        EXPECT_NE(result.log.find(std::string("SendWebRequest 'GET' uri :") + run.Origin() + c.content),
                  std::string::npos)
            << c.type << "\n"
            << result.log;
        for (const auto& [text, count] : c.lines)
            EXPECT_EQ(LinesWith(result.log, text).size(), count) << c.type << ": " << text << "\n" << result.log;
        EXPECT_TRUE(LinesWith(result.log, "Odd or empty card list").empty()) << c.type << "\n" << result.log;
    }
}

} // namespace
} // namespace e2e
