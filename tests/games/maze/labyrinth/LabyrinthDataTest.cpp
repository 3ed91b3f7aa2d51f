// The labyrinth's content records as the server writes them, the links its content check
// looks at, what the activity refuses, and which rounds a game plays.
#include "games/maze/labyrinth/LRGameActivity.h"
#include "games/maze/labyrinth/LRGameManager.h"

#include "engine/json/JsonUtility.h"
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(LabyrinthData, ReadsTheSetWithItsCharacterRoundsAndPlaces) {
    const auto set = engine::JsonUtility::FromJson<LabyrinthGameData>(R"({
        "character_info": {"head_data": {"head_uri": "h.png", "is_sprite_sheet": true,
                                         "labyrinth_sprite_sheet_data": {"column": 4, "row": 2, "frame_ms": 100,
                                                                         "loop_count": -1}},
                           "body_uri": "b.png", "neck_uri": "n.png"},
        "game_round": [{"items_info": {"word": "cat", "image_uri": "cat.png", "voice_name": "enUSJessaNeural"},
                        "start_point": 5, "end_point": 2}],
        "size_area": 7, "bgm_uri": "m.mp3", "bgm_volume": "0.4", "tts_message": "Find it"})");
    ASSERT_TRUE(set);
    EXPECT_EQ(set->character_info.head_data.labyrinth_sprite_sheet_data.column, 4);
    EXPECT_EQ(set->character_info.head_data.labyrinth_sprite_sheet_data.loop_count, -1);
    EXPECT_TRUE(set->character_info.head_data.is_sprite_sheet);
    ASSERT_EQ(set->game_round.size(), 1u);
    EXPECT_EQ(set->game_round[0].start_point, LRPointPosition::BotRight);
    EXPECT_EQ(set->game_round[0].end_point, LRPointPosition::MidLeft);
    EXPECT_EQ(set->size_area, 7);
    EXPECT_EQ(set->ground_uri, "") << "an absent key keeps its default";
}

// The content check looks at the music alone; a round lists its picture, an empty one none.
TEST(LabyrinthData, TheSetsLinksAreItsMusicAloneWithoutEmptyEntries) {
    LabyrinthGameData set;
    set.background_uri = "bg.png";
    set.music_intro_uri = "intro.mp3";
    EXPECT_TRUE(set.GetURI().empty());
    set.bgm_uri = "m.mp3";
    EXPECT_EQ(set.GetURI(), std::vector<std::string>{"m.mp3"});
    LRGameRound round;
    EXPECT_EQ(round.items_info.GetURI(), std::vector<std::string>{""});
    EXPECT_TRUE(round.GetURI().empty());
    round.items_info.image_uri = "cat.png";
    EXPECT_EQ(round.GetURI(), std::vector<std::string>{"cat.png"});
}

// Places are 0 to 5: -1 and 6 are refused on either end, 0 and 5 played.
TEST(LabyrinthData, APlaceOutsideTheSixIsFaultyContent) {
    struct Case {
        int start, end;
        std::optional<std::string> fault;
    };
    for (const Case& each :
         {Case{0, 5, std::nullopt}, Case{5, 0, std::nullopt}, Case{6, 0, "start_point 6 of round 1 outside 0 to 5"},
          Case{2, -1, "end_point -1 of round 1 outside 0 to 5"}}) {
        LabyrinthGameData set;
        set.game_round.resize(2);
        set.game_round[1].start_point = static_cast<LRPointPosition>(each.start);
        set.game_round[1].end_point = static_cast<LRPointPosition>(each.end);
        EXPECT_EQ(LRGameActivity::Unplayable(set), each.fault) << each.start << " " << each.end;
    }
}

std::vector<LRGameRound> Rounds(std::initializer_list<const char*> words) {
    std::vector<LRGameRound> rounds;
    for (const char* word : words) {
        LRGameRound round;
        round.items_info.word = word;
        rounds.push_back(round);
    }
    return rounds;
}

std::vector<std::string> Words(const std::vector<LRGameRound>& rounds) {
    std::vector<std::string> words;
    for (const LRGameRound& round : rounds) words.push_back(round.items_info.word);
    return words;
}

// Three or fewer rounds play in content order; none, or an empty first word there, plays nothing.
TEST(LabyrinthRounds, ThreeOrFewerPlayInOrderUnlessTheFirstWordIsEmpty) {
    EXPECT_EQ(Words(LRGameManager::ChooseRounds(Rounds({"a", "b", "c"}))), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Words(LRGameManager::ChooseRounds(Rounds({"a"}))), std::vector<std::string>{"a"});
    EXPECT_TRUE(LRGameManager::ChooseRounds({}).empty());
    EXPECT_TRUE(LRGameManager::ChooseRounds(Rounds({"", "b", "c"})).empty());
}

// Four or more rounds: three drawn without repetition, in a drawn order, an empty first word allowed.
TEST(LabyrinthRounds, FourOrMoreDrawThreeWithoutRepetition) {
    std::set<std::vector<std::string>> orders;
    for (int seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        const auto words = Words(LRGameManager::ChooseRounds(Rounds({"", "b", "c", "d"})));
        ASSERT_EQ(words.size(), 3u);
        EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), 3u) << "seed " << seed;
        orders.insert(words);
    }
    EXPECT_GT(orders.size(), 6u) << "the order is drawn too";
}

} // namespace
