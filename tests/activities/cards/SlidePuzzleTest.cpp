#include "tests/activities/cards/CardGameFixture.h"
#include "tests/support/LogCapture.h"

#include "activities/cards/slidepuzzle/SlideCardController.h"
#include "activities/cards/slidepuzzle/SlidePuzzleManager.h"
#include "activities/cards/slidepuzzle/SlidePuzzleScene.h"

#include "learning/CharacterEvent.h"

#include "foundation/sound/Audio.h"
#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Time.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Random.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>

namespace {

using cards_testing::CardGameFixture;
using SlidePuzzle::SlideCardController;
using SlidePuzzle::SlidePuzzleManager;
using IndexMap = SlidePuzzleManager::IndexMap;

IndexMap Solved(int size) {
    IndexMap map(static_cast<std::size_t>(size), std::vector<std::int32_t>(static_cast<std::size_t>(size)));
    for (int k = 0; k < size * size; ++k)
        map[static_cast<std::size_t>(k / size)][static_cast<std::size_t>(k % size)] = k;
    return map;
}

// The tiles to slide, in order, that solve the arrangement in the fewest moves.
std::vector<std::int32_t> Solution(const IndexMap& start) {
    const int size = static_cast<int>(start.size());
    const std::int32_t blank = size * size - 1;
    std::map<IndexMap, std::pair<IndexMap, std::int32_t>> from{{start, {start, -1}}};
    std::deque<IndexMap> open{start};
    while (!open.empty()) {
        const IndexMap at = open.front();
        open.pop_front();
        if (at == Solved(size)) {
            std::vector<std::int32_t> moves;
            for (IndexMap step = at; step != start; step = from.at(step).first)
                moves.insert(moves.begin(), from.at(step).second);
            return moves;
        }
        int br = 0, bc = 0;
        for (int r = 0; r < size; ++r)
            for (int c = 0; c < size; ++c)
                if (at[r][c] == blank) br = r, bc = c;
        for (const auto& [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            const int r = br + dr, c = bc + dc;
            if (r < 0 || c < 0 || r >= size || c >= size) continue;
            IndexMap next = at;
            std::swap(next[r][c], next[br][bc]);
            if (from.emplace(next, std::pair{at, at[r][c]}).second) open.push_back(next);
        }
    }
    return {};
}

class SlidePuzzleTest : public CardGameFixture {
protected:
    // The puzzle's manager is up once its template is.
    static bool Live() { return engine::Object::FindObjectOfType<SlidePuzzleManager>() != nullptr; }
    static SlidePuzzleManager& Manager() { return *SlidePuzzleManager::Instance(); }
    static SlideCardController& Tile(std::int32_t no) {
        for (const auto& row : Manager().tableSlideCardController)
            for (const auto& tile : row)
                if (tile && tile->m_SlideCard->no == no) return *tile;
        throw std::out_of_range("no tile");
    }
    static SlideCardController& TileAt(SlidePuzzle::CellIndex at) {
        return *Manager()
                    .tableSlideCardController.at(static_cast<std::size_t>(at.first))
                    .at(static_cast<std::size_t>(at.second));
    }
    static SlidePuzzle::CellIndex BlankAt() { return Manager().blankObjectSlideCardController->m_SlideCard->index; }
    // The puzzle has been shuffled and takes taps.
    static bool Playing() {
        return Live() && Manager().inputSwitch && Manager().inputSwitch->enabled() &&
               !Manager().tableSlideCardControllerBase.empty();
    }
    static std::size_t Fingers() {
        std::size_t shown = 0;
        for (int i = 0; i < Manager().fingerParent->childCount(); ++i)
            shown += Manager().fingerParent->GetChild(i)->gameObject()->activeSelf();
        return shown;
    }
    // A 3 x 3 set of the given shuffle and card sounds, its picture made by the loopback server.
    std::string Puzzle(const std::string& extra, const std::string& card = "") const {
        return R"([{"_id":"p","size":3,"card":{"name":"apple","image_uri":")" + Media("apple.png") +
               R"(","tts_message":"apple")" + card + "}" + extra + "}]";
    }
    void StartPuzzle(const std::string& sets) {
        OneGameOf("SLIDE_PUZZLE", R"("p","apple-puzzle")");
        games["g1"] = sets;
        StartGame<SlidePuzzleManager>();
    }
    // Slides the tiles of the fewest moves home by tapping each.
    void SolveByTaps() {
        for (std::int32_t no : Solution(Manager().GetIndexMap())) {
            ASSERT_TRUE(Await([] { return Playing(); }));
            Tap(*Tile(no).gameObject());
            Wait(0.3f);
        }
    }

    testing_support::LogCapture log;
};

// The stand-in's 3 x 3 apple puzzle from its lesson: nine tiles of 170 x 170, tile 8 the
// blank; after the introduction it stands 1 to 4 moves from solved with fingers on the tiles
// that can move; solved by taps, the blank's piece shows, the board's end animation raises
// "EndEffect", the word is said and the lesson goes on, once.
TEST_F(SlidePuzzleTest, PlaysTheStandInPuzzleFromItsLessonToTheNextActivity) {
    StartPuzzle(OurContent("SLIDE_PUZZLE/apple-puzzle.json"));
    ASSERT_TRUE(Await([] { return Playing(); }));
    ASSERT_EQ(Manager().tableSlideCardController.size(), 3u);
    EXPECT_TRUE(Tile(8).m_SlideCard->blank);
    EXPECT_EQ(Manager().blankObjectSlideCardController.get(), &Tile(8));
    EXPECT_EQ(Manager().gridLayout->cellSize(), (engine::Vector2{170.0f, 170.0f}));
    const std::size_t moves = Solution(Manager().GetIndexMap()).size();
    EXPECT_GE(moves, 1u);
    EXPECT_LE(moves, 4u);
    EXPECT_GE(Fingers(), 2u);
    SolveByTaps();
    ASSERT_TRUE(Await([this] { return log.Contains("Complete"); }));
    EXPECT_EQ(Fingers(), 0u);
    ASSERT_TRUE(Await([this] { return log.Contains("EndEffect"); }));
    const double effect = engine::Time::time();
    ASSERT_TRUE(Await([this] { return ended == 1; }));
    // The board fades for 1 s, then the recorded word plays to its end.
    EXPECT_NEAR(engine::Time::time() - effect, 1.0 + cards_testing::kSoundSeconds, 0.1);
    Wait(1.0f);
    EXPECT_EQ(ended, 1);
}

// The shuffle on a bare board of the puzzle's template: a 2 x 2 board with one move has
// exactly two first arrangements; m moves on a 3 x 3 board never end solved and leave it
// at most m moves away.
TEST_F(SlidePuzzleTest, TheShuffleNeverComesBackAndIsSolvableInItsMoves) {
    SlidePuzzleScene::RegisterTemplate();
    const auto shuffled = [](int size, int moves, int seed) {
        engine::GameObject* board =
            engine::Object::Instantiate(engine::ObjectTemplate::Find(SlidePuzzleScene::kTemplate));
        SlidePuzzle::SlidePuzzleData data;
        data.size = size;
        data.generate_move_count = moves;
        data.card.emplace();
        SlidePuzzleManager::Instance()->Init(data);
        engine::Random::InitState(seed);
        SlidePuzzleManager::Instance()->GenerateGame();
        const IndexMap map = SlidePuzzleManager::Instance()->GetIndexMap();
        engine::Object::DestroyImmediate(board);
        return map;
    };
    std::set<IndexMap> first;
    for (int seed = 0; seed < 40; ++seed) first.insert(shuffled(2, 1, seed));
    EXPECT_EQ(first, (std::set<IndexMap>{IndexMap{{0, 3}, {2, 1}}, IndexMap{{0, 1}, {3, 2}}}));
    for (int moves = 1; moves <= 8; ++moves)
        for (int seed = 0; seed < 10; ++seed) {
            const IndexMap map = shuffled(3, moves, seed);
            const std::size_t away = Solution(map).size();
            EXPECT_GE(away, 1u) << moves << " moves, seed " << seed;
            EXPECT_LE(away, static_cast<std::size_t>(moves));
        }
}

// generate_move_count 0 starts solved without hints; the first slide unsolves it and a
// slide back solves it.
TEST_F(SlidePuzzleTest, NoShuffleStartsSolvedAndASlideBackSolvesIt) {
    StartPuzzle(Puzzle(R"(,"is_auto_generate":false,"generate_move_count":0)"));
    ASSERT_TRUE(Await([] { return Playing(); }));
    EXPECT_EQ(Manager().GetIndexMap(), Solved(3));
    EXPECT_EQ(Fingers(), 0u);
    Tap(*Tile(5).gameObject());
    Wait(0.3f);
    EXPECT_NE(Manager().GetIndexMap(), Solved(3));
    EXPECT_FALSE(log.Contains("Complete"));
    EXPECT_EQ(Fingers(), 3u) << "up, down and left of the blank";
    Tap(*Tile(5).gameObject());
    Wait(0.3f);
    EXPECT_TRUE(log.Contains("Complete"));
}

// Taps and swipes on the tiles of a board two moves from solved: only a tile next to the
// blank moves, by a tap or by a swipe toward the blank; a swipe away does nothing. A card
// whose word sound is also its tap sound loads it once; a tap sound that does not come
// plays the named sound "Correct".
struct TileInput {
    const char* name;
    bool nextToBlank;
    int swipe; // 0 a tap, 1 toward the blank, -1 away from it
    bool slides;
};

class SlideInputTest : public SlidePuzzleTest, public ::testing::WithParamInterface<TileInput> {};

TEST_P(SlideInputTest, OnlyATileNextToTheBlankSlidesTowardIt) {
    const TileInput& row = GetParam();
    engine::Random::InitState(5);
    const std::string sound = Media("apple.wav");
    StartPuzzle(
        Puzzle(R"(,"generate_move_count":2)", R"(,"sound_uri":")" + sound + R"(","tap_sound_uri":")" + sound + "\""));
    ASSERT_TRUE(Await([] { return Playing(); }));
    std::size_t soundLoads = 0;
    for (const auto& request : server.Requests()) soundLoads += request.path == "/media/apple.wav";
    EXPECT_EQ(soundLoads, 1u);

    const SlidePuzzle::CellIndex blank = BlankAt();
    SlideCardController* tile = nullptr;
    for (const auto& line : Manager().tableSlideCardController)
        for (const auto& each : line)
            if (!tile && !each->m_SlideCard->blank &&
                Manager().isNextToBlank(each->m_SlideCard->index) == row.nextToBlank)
                tile = each.get();
    ASSERT_NE(tile, nullptr);
    const SlidePuzzle::CellIndex before = tile->m_SlideCard->index;
    const engine::Vector2 from = Centre(*tile->gameObject());
    const engine::Vector2 toward = Centre(*TileAt(blank).gameObject()) - from;
    // A tile that is not next to the blank is swiped along the row or column of the blank.
    const engine::Vector2 step = row.nextToBlank ? toward : toward * (170.0f / toward.magnitude());
    if (row.swipe == 0) Tap(*tile->gameObject());
    else Swipe(from, from + step * (row.swipe > 0 ? 1.0f : -1.2f));
    Wait(0.3f);
    EXPECT_EQ(tile->m_SlideCard->index != before, row.slides);
    if (row.slides) {
        EXPECT_EQ(tile->m_SlideCard->index, blank);
        // The slide plays the card's tap sound.
        SoundManager& sounds = *SoundManager::Instance();
        const auto tap = Manager().Clip(sound);
        ASSERT_TRUE(tap);
        EXPECT_TRUE(std::any_of(sounds.soundList.begin(), sounds.soundList.end(),
                                [&](const auto& player) { return player && player->clip == tap; }));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, SlideInputTest,
                         ::testing::Values(TileInput{"tap_next_to_blank", true, 0, true},
                                           TileInput{"tap_far", false, 0, false},
                                           TileInput{"swipe_toward_blank", true, 1, true},
                                           TileInput{"swipe_away", true, -1, false},
                                           TileInput{"swipe_far_tile", false, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// After "EndEffect" the board fades for 1 s, then the word: its recorded clip to its end, else
// its text spoken and 5 s, else 3 s; then the lesson goes on. A slide without a tap sound
// sounds "Correct".
struct WordEnd {
    const char* name;
    const char* card;
    double seconds;
};

class SlideWordTest : public SlidePuzzleTest, public ::testing::WithParamInterface<WordEnd> {};

TEST_P(SlideWordTest, TheWordFollowsTheBoardsFade) {
    std::string card = GetParam().card;
    for (std::size_t at = card.find('$'); at != std::string::npos; at = card.find('$'))
        card.replace(at, 1, server.BaseUrl() + "/media/");
    StartPuzzle(R"([{"_id":"p","size":2,"card":{"image_uri":")" + Media("apple.png") + R"(")" + card + "}}]");
    ASSERT_TRUE(Await([] { return Playing(); }));
    Tap(*Tile(1).gameObject());
    SoundManager& sounds = *SoundManager::Instance();
    EXPECT_TRUE(std::any_of(sounds.soundList.begin(), sounds.soundList.end(), [&](const auto& player) {
        return player && player->clip == sounds.soundDict.at("Correct");
    }));
    Wait(0.3f);
    Tap(*Tile(1).gameObject());
    ASSERT_TRUE(Await([this] { return log.Contains("EndEffect"); }));
    const double effect = engine::Time::time();
    ASSERT_TRUE(Await([this] { return ended == 1; }));
    EXPECT_NEAR(engine::Time::time() - effect, 1.0 + GetParam().seconds, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Rows, SlideWordTest,
                         ::testing::Values(WordEnd{"recorded", R"(,"sound_uri":"$apple.wav","tts_message":"apple")",
                                                   cards_testing::kSoundSeconds},
                                           WordEnd{"spoken", R"(,"sound_uri":"$missing.wav","tts_message":"apple")",
                                                   5.0},
                                           WordEnd{"silent", R"(,"sound_uri":"$missing.wav")", 3.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The board's own animation events: any text but "EndEffect" is logged and ignored.
TEST_F(SlidePuzzleTest, AnotherBoardEventIsLoggedAndIgnored) {
    StartPuzzle(Puzzle(R"(,"generate_move_count":0)"));
    ASSERT_TRUE(Await([] { return Playing(); }));
    Manager().grid->GetComponent<CharacterEvent>()->OnEventSend("Bounce");
    Step();
    EXPECT_TRUE(log.Contains("<color=red>Bounce : not handler</color>"));
    EXPECT_FALSE(log.Contains("EndEffect"));
}

// Bad content: a set without a card or without a board size, or one that does not read,
// ends in the faulty-content dialog and leads home; a picture that does not come and a
// size the layout does not know still build a playable board.
struct BadPuzzle {
    const char* name;
    const char* set;    // one set of id p; $ stands for the media folder
    const char* dialog; // empty: the board is played
    float cell;
};

class SlideBadContentTest : public SlidePuzzleTest, public ::testing::WithParamInterface<BadPuzzle> {};

TEST_P(SlideBadContentTest, EndsInTheDialogOrPlaysTheBoard) {
    const BadPuzzle& row = GetParam();
    std::string set = row.set;
    for (std::size_t at = set.find('$'); at != std::string::npos; at = set.find('$'))
        set.replace(at, 1, server.BaseUrl() + "/media/");
    StartPuzzle("[" + set + "]");
    if (*row.dialog) {
        ASSERT_TRUE(Await([] { return DialogUp(); })) << row.name;
        EXPECT_NE(DialogText().find(row.dialog), std::string::npos) << DialogText();
        EXPECT_TRUE(Manager().tableSlideCardController.empty());
        TapOk();
        EXPECT_EQ(loaded, (std::vector<std::string>{"newLearningPath"}));
        return;
    }
    ASSERT_TRUE(Await([] { return Playing(); })) << row.name;
    EXPECT_EQ(Manager().gridLayout->cellSize(), (engine::Vector2{row.cell, row.cell}));
    EXPECT_FALSE(DialogUp());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SlideBadContentTest,
    ::testing::Values(
        BadPuzzle{"no_card", R"({"_id":"p","size":3})", "No card in content set p", 0},
        BadPuzzle{"no_size", R"({"_id":"p","card":{"name":"apple"}})", "No board size in content set p", 0},
        BadPuzzle{"card_wrong_type", R"({"_id":"p","size":3,"card":"apple"})", "Game data is not a list", 0},
        BadPuzzle{"size_wrong_type", R"({"_id":"p","size":"3","card":{}})", "Game data is not a list", 0},
        BadPuzzle{"missing_media",
                  R"({"_id":"p","size":2,"background_uri":"$missing-bg.png","bgm_uri":"$missing.mp3",)"
                  R"("introduction_voice_uri":"$missing-intro.wav","card":{"image_uri":"$missing.png",)"
                  R"("sound_uri":"$missing-word.mp3","tap_sound_uri":"$missing-tap.mp3"}})",
                  "", 255.0f},
        BadPuzzle{"size_five", R"({"_id":"p","size":5,"generate_move_count":3,"card":{"image_uri":"$apple.png"}})", "",
                  100.0f},
        BadPuzzle{"size_six", R"({"_id":"p","size":6,"generate_move_count":3,"card":{"image_uri":"$apple.png"}})",
                  "Board size 6 of content set p is larger than 5", 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
