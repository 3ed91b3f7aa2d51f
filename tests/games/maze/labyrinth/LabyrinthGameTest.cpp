// The labyrinth played from its lesson against the loopback server, the head dragged
// through the engine's input with the clock stepped: the set's downloads and rounds, the
// introduction and the item panel, three mazes to the guide's cheer and one next activity,
// and the content it refuses.
#include "tests/activities/cards/CardGameFixture.h"
#include "tests/games/maze/labyrinth/MazeInput.h"

#include "games/maze/labyrinth/LRGameManager.h"
#include "games/maze/labyrinth/LRMoveObject.h"
#include "games/maze/labyrinth/LRShowCollectItem.h"
#include "games/maze/labyrinth/LRUIManager.h"
#include "games/maze/labyrinth/MazeGenerator.h"

#include "speech/tts/TtsManager.h"

#include "backend/startup/GameConfig.h"

#include "engine/core/GameObject.h"
#include "engine/media/components/LineRenderer.h"
#include "engine/physics2d/Collider2D.h"

#include <gtest/gtest.h>

namespace {

class LabyrinthGameTest : public cards_testing::CardGameFixture {
protected:
    LabyrinthGameTest() {
        gameType = "LABYRINTH";
        GameConfig::Instance()->configData.sceneConfig.insert_or_assign(
            "LABYRINTH", SceneConfig{"LABYRINTH", {"LabyrinthGame"}, ""});
    }

    std::string Round(const std::string& word, const std::string& picture, int start, int end) const {
        return R"({"items_info":{"word":")" + word + R"(","image_uri":")" + (picture.empty() ? "" : Media(picture)) +
               R"(","voice_name":"enUSJessaNeural"},"start_point":)" + std::to_string(start) + R"(,"end_point":)" +
               std::to_string(end) + "}";
    }
    std::string FourRounds() const {
        return Round("cat", "cat.png", 4, 1) + "," + Round("dog", "dog.png", 0, 5) + "," +
               Round("bird", "bird.png", 3, 2) + "," + Round("star", "star.png", 2, 2);
    }
    // The set m1 of the rounds (a JSON list without brackets) played by the lesson.
    void PlaySet(const std::string& rounds, const std::string& extra = R"(,"tts_message":"Find it")") {
        games["m1"] = R"({"_id":"m1","size_area":5,"ground_uri":")" + Media("grass.png") + R"(","wall_uri":")" +
                      Media("hedge.png") + R"(","background_uri":")" + Media("meadow.png") + R"(","bgm_uri":")" +
                      Media("music.wav") + R"(","character_info":{"head_data":{"head_uri":")" + Media("head.png") +
                      R"("},"body_uri":")" + Media("body.png") + R"(","neck_uri":")" + Media("neck.png") +
                      R"("},"game_round":[)" + rounds + "]" + extra + "}";
        gameData = R"([{"game_type":"LABYRINTH","game_id":"m1","ending_effect":true,"sub_id_list":["m1"]}])";
    }

    static LRGameManager& Manager() { return *engine::Object::FindObjectOfType<LRGameManager>(); }
    static MazeGenerator& Maze() { return *engine::Object::FindObjectOfType<MazeGenerator>(); }
    static LRMoveObject& Head() { return *engine::Object::FindObjectOfType<LRMoveObject>(true); }

    // Waits until the maze of `round` is up and its head takes a press.
    void AwaitMaze(int round) {
        ASSERT_TRUE(Await([round] {
            const auto* maze = engine::Object::FindObjectOfType<MazeGenerator>();
            return maze && maze->gameRound == round && maze->mazeParent && !maze->pathHintList.empty() &&
                   !Manager().Blocked() && Head().headCollider->enabled();
        })) << "maze "
            << round;
    }
    void CloseItemPanel() { Tap(*Manager().uiManager->panelShowItem->transform()->Find("CloseButton")->gameObject()); }
    void PlayMaze() {
        maze_testing::DragAlongRoute(-1, [this] { Step(); });
        maze_testing::Release([this] { Step(); });
    }
    std::vector<std::string> SpokenWords() const {
        std::vector<std::string> words;
        for (const auto& said : synthesis.Spoken()) words.push_back(said.text);
        return words;
    }
};

// Four rounds play three of them, each maze dragged along its route to the goal: the item
// pops up, its word is spoken, the next maze comes, and after the third the guide cheers and
// the activity ends once.
TEST_F(LabyrinthGameTest, ThreeMazesDraggedToTheirGoalsEndInOneNextActivity) {
    PlaySet(FourRounds());
    StartGame<LRGameManager>();
    AwaitMaze(0);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(DialogUp());
    EXPECT_EQ(Manager().tempGameData.size(), 3u);
    EXPECT_EQ(Manager().itemDict.size(), 3u);
    EXPECT_EQ(Maze().mazeRows, 4) << "size_area 5 makes a 4 x 4 maze";
    EXPECT_EQ(Manager().uiManager->panelShowItem->transform()->Find("Pictures")->childCount(), 3);
    CloseItemPanel();
    EXPECT_FALSE(Manager().uiManager->panelShowItem->activeSelf());
    std::vector<std::string> words;
    for (int round = 0; round < 3; ++round) {
        AwaitMaze(round);
        ASSERT_FALSE(HasFatalFailure());
        words.push_back(Manager().tempGameData[static_cast<std::size_t>(round)].items_info.word);
        PlayMaze();
        EXPECT_EQ(ended, 0);
    }
    ASSERT_TRUE(Await([this] { return ended == 1; }));
    Wait(3.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Maze().gameRound, 3);
    EXPECT_FALSE(DialogUp());
    const auto spoken = SpokenWords();
    ASSERT_EQ(spoken.size(), 4u);
    EXPECT_EQ(spoken[0], "Find it");
    EXPECT_EQ(std::vector<std::string>(spoken.begin() + 1, spoken.end()), words);
    EXPECT_EQ(synthesis.Spoken()[1].pitch, 1);
    EXPECT_EQ(synthesis.Spoken()[1].voice, "enUSJessaNeural");
}

// A finger kept down from the goal into the next maze lets go of nothing there: the new
// maze's neck keeps its start point.
TEST_F(LabyrinthGameTest, AFingerHeldIntoTheNextMazeLeavesItsStartAlone) {
    PlaySet(FourRounds(), "");
    StartGame<LRGameManager>();
    AwaitMaze(0);
    ASSERT_FALSE(HasFatalFailure());
    maze_testing::DragAlongRoute(-1, [this] { Step(); });
    AwaitMaze(1);
    ASSERT_FALSE(HasFatalFailure());
    maze_testing::Release([this] { Step(); });
    EXPECT_EQ(Head().neckLine->positionCount(), 1);
    EXPECT_EQ(Head().positionList.size(), 1u);
    EXPECT_EQ(Head().transform()->position(), Head().positionList.front());
}

// The introduction holds the blocking panel while it is spoken; closing the item panel
// stops the speech, which would have released it, so the panel goes at once.
TEST_F(LabyrinthGameTest, ClosingTheItemPanelDuringTheIntroductionReleasesTheMaze) {
    synthesis.seconds = 5.0f;
    PlaySet(FourRounds());
    StartGame<LRGameManager>();
    ASSERT_TRUE(
        Await([] { return engine::Object::FindObjectOfType<TtsManager>() && TtsManager::Instance()->IsSpeaking(); }));
    Wait(1.0f);
    EXPECT_TRUE(Manager().Blocked()) << "the introduction is still spoken";
    CloseItemPanel();
    EXPECT_FALSE(Manager().Blocked());
    EXPECT_FALSE(TtsManager::Instance()->IsSpeaking());
    AwaitMaze(0);
}

// Without an introduction the panel goes as the loading screen does; a failed item picture
// still builds the maze, under the download failure; two rounds of one picture fetch it once.
TEST_F(LabyrinthGameTest, AFailedPictureShowsTheDownloadDialogOverTheFirstMaze) {
    PlaySet(Round("cat", "missing-cat.png", 4, 1) + "," + Round("dog", "dog.png", 0, 5) + "," +
                Round("bird", "dog.png", 3, 2),
            "");
    StartGame<LRGameManager>();
    ASSERT_TRUE(Await([] { return DialogUp(); }));
    EXPECT_EQ(DialogText(), "Download Failed");
    EXPECT_TRUE(Manager().isLoadItemFailed);
    EXPECT_TRUE(Maze().mazeParent) << "the first maze is built behind the dialog";
    EXPECT_EQ(Manager().itemDict.size(), 1u);
    std::size_t dogs = 0;
    for (const auto& request : server.Requests()) dogs += request.path.ends_with("/dog.png");
    EXPECT_EQ(dogs, 1u);
    TapOk();
    EXPECT_EQ(loaded, std::vector<std::string>{"newLearningPath"});
}

// Nothing to collect: no round, or three rounds whose first word is empty.
TEST_F(LabyrinthGameTest, ASetWithNothingToCollectAsksForAnItem) {
    for (const std::string& rounds :
         {std::string(), Round("", "cat.png", 4, 1) + "," + Round("dog", "dog.png", 0, 5)}) {
        loaded.clear();
        PlaySet(rounds);
        StartGame<LRGameManager>();
        ASSERT_TRUE(Await([] { return DialogUp(); }));
        EXPECT_EQ(DialogText(), "Please enter your item");
        Wait(2.0f);
        EXPECT_FALSE(Maze().mazeParent);
        TapOk();
        EXPECT_EQ(loaded, std::vector<std::string>{"newLearningPath"});
    }
}

// A start or goal outside the six places is faulty content, whose OK leads home.
TEST_F(LabyrinthGameTest, APlaceOutsideTheSixIsRefusedAsFaultyContent) {
    PlaySet(Round("cat", "cat.png", 6, 1));
    OpenActivity();
    ExpectFaultyContent("start_point 6 of round 0 outside 0 to 5\n> Fix on Web Tools");
    EXPECT_FALSE(engine::Object::FindObjectOfType<MazeGenerator>() &&
                 engine::Object::FindObjectOfType<MazeGenerator>()->mazeParent);
}

} // namespace
