/*
 * Plays two match games through to the lesson's next step with the sample curriculum's own
 * records. LessonOf finds a game by type, points its addresses at the loopback server, and leaves
 * the record in gameData and the content set in games. It has to run before StartAndPlay, which
 * starts the lesson from that data. The tests then tap or drag as a player would and finish once
 * ended reaches 1.
 */
#include "tests/activities/cards/MatchFixture.h"

#include "tests/support/TestFiles.h"

#include "engine/json/JsonUtility.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using cards_testing::MatchFixture;

// The stand-in's own match games, played from their lessons of the sample
// curriculum: the lesson's game record and the content set as the stand-in
// serves them, with this server's address for the stand-in's own.
class MatchLessonTest : public MatchFixture {
protected:
    static std::string Read(const std::string& path) {
        std::ifstream file(testing_support::TestFile("../examples/content/" + path));
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    std::string WithOrigin(std::string text) const {
        const std::string origin = "${origin}";
        // The search resumes where the replacement began, so repeated placeholders are all
        // rewritten; it ends because the server's address does not contain the placeholder.
        for (auto at = text.find(origin); at != std::string::npos; at = text.find(origin, at))
            text.replace(at, origin.size(), server.BaseUrl());
        return text;
    }
    // The lesson's activity of the game type, as the learning path lists it, and its content.
    void LessonOf(const std::string& type) {
        const auto units = engine::JsonUtility::Parse(Read("documents/learningpath.json"));
        ASSERT_TRUE(units);
        for (const auto& unit : *units)
            for (const auto& lesson : unit["lessons"])
                for (const auto& activity : lesson["activities"]) {
                    // Just the first game of an activity is compared, and the first match in
                    // curriculum order is taken.
                    const auto& game = activity["game_data"][0];
                    if (game["game_type"] != type) continue;
                    gameData = WithOrigin("[" + game.dump() + "]");
                    const std::string id = game["game_id"];
                    // Stored under g1 as well as the record's own id, so either key yields the
                    // same set.
                    games["g1"] = WithOrigin(Read("games/" + type + "/" + id + ".json"));
                    games[id] = games["g1"];
                    return;
                }
        FAIL() << "no lesson plays " << type;
    }
};

TEST_F(MatchLessonTest, TheColourPairsArePlayedToTheNextStep) {
    LessonOf("MC");
    StartAndPlay();
    EXPECT_EQ(Manager().MatchCardCount, 4);
    ASSERT_TRUE(Await([] { return Manager().IsWaitStartGame; }));
    ASSERT_TRUE(FindPair(Loader().tempMatch1.get()));
    for (int pair = 2; pair <= 4; ++pair) {
        std::vector<CardDisplay*> cards = Cards();
        const auto open =
            std::find_if(cards.begin(), cards.end(), [](CardDisplay* card) { return !card->isCorrectMC; });
        ASSERT_NE(open, cards.end());
        // FindPair also demands that IsWaitAniCardEnd rises and falls again. The last pair is
        // tapped directly instead, with the same 0.6 pause, and is judged by the lesson's end.
        if (pair < 4) ASSERT_TRUE(FindPair(*open));
        else {
            Tap(*(*open)->gameObject());
            Wait(0.6f);
            Tap(*Partner(*open)->gameObject());
        }
    }
    ASSERT_TRUE(Await([this] { return ended == 1; }, 500));
}

TEST_F(MatchLessonTest, ThePetsAreConnectedToTheNextStep) {
    LessonOf("CN");
    StartAndPlay();
    ASSERT_TRUE(Await([] { return Manager().isDrag; }));
    for (int key = 1; key <= 3; ++key) {
        DragOnto(Tile(false, key), Tile(true, key), 2.0f);
        // The next drag waits until the board accepts drags again and cardStart is clear.
        ASSERT_TRUE(Await([] { return Board().isDragable && !Board().cardStart; }, 500));
    }
    EXPECT_EQ(Manager().CountCorrectMatching, 3);
    ASSERT_TRUE(Await([this] { return ended == 1; }, 500));
}

} // namespace
