/*
 * Plays the rocket drive's start-up from the word set to the ready game, and the ways it can stop
 * short. Each test writes a set first, then either calls AwaitReady for the normal introduction or
 * calls StartGame and waits for the state it expects. The results are read from the manager, the
 * spawners and the progress bar, while the server's request log shows which pictures were fetched.
 * Sets with a wrong shape or an unknown theme run through one parameterized test.
 */
#include "tests/games/runner/RocketDriveFixture.h"

#include "games/runner/rocket_drive/RDProgressBar.h"
#include "games/runner/rocket_drive/RDRocketDetector.h"
#include "games/runner/rocket_drive/RDSpawnManager.h"
#include "games/runner/runner/CollectItemPanel.h"
#include "games/runner/runner/ItemStrip.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using runner_testing::RocketDriveFixture;

class RocketDriveFlowTest : public RocketDriveFixture {
protected:
    // Counts requests, not distinct pictures, so fetching the same picture twice raises the
    // number.
    std::size_t PictureRequests() const {
        std::size_t pictures = 0;
        for (const auto& request : server.Requests()) pictures += request.path.ends_with(".png") ? 1 : 0;
        return pictures;
    }
};

// Three words are all used in their order; a correct count below 1 makes the target 5; the
// pictures are 256 x 256; the five flags are set, the spawner has its start set and the bar is reset.
TEST_F(RocketDriveFlowTest, ThreeWordsAreUsedInOrderAndTheGameBecomesReady) {
    ThreeWords(R"(,"correct_count":0,"theme":1)");
    AwaitReady();
    RDGameManager& manager = Manager();
    ASSERT_EQ(manager.current_item.size(), 3u);
    EXPECT_EQ(manager.current_item[0].word, "cat");
    EXPECT_EQ(manager.current_item[2].word, "bird");
    EXPECT_EQ(manager.getMaxScore(), 5);
    for (const ItemInfo& item : manager.current_item) {
        // Sprites are looked up by the item's image_uri, so the same string must serve for the
        // download and for the lookup.
        const auto sprite = manager.GetSprite(item.image_uri);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->rect().width, 256.0f);
        EXPECT_EQ(sprite->rect().height, 256.0f);
    }
    // The remaining flag, isLoadTextureReady, is the one AwaitReady has already waited for.
    EXPECT_TRUE(manager.isAtlasReady && manager.isSoundReady && manager.isObstacleReady && manager.isObstacleMoveReady);
    ASSERT_EQ(manager.collect_item_panel->itemObjects.size(), 3u);
    EXPECT_TRUE(RDSpawnManager::Instance()->isReady);
    EXPECT_EQ(RDSpawnManager::Instance()->activeObject.size(), 50u);
    ASSERT_EQ(RDSpawnLayer::Instance()->activeObject.size(), 10u);
    EXPECT_NE(RDSpawnLayer::Instance()->activeObject[0]->m_SpriteRenderer->sprite(), nullptr);
    EXPECT_EQ(RDSpawnLayer::Instance()->activeObject[0]->transform()->localScale().x, 2.0f);
    // The bar takes its maximum from the corrected target, so a correct_count of 0 gives 5 here as
    // well.
    EXPECT_EQ(RDProgressBar::Instance()->progressBar->maxValue(), 5.0f);
    EXPECT_EQ(manager.itemStrip->item_image_parent->childCount(), 3);
    // A second entry changes nothing: one character, one choice, one download.
    manager.SetData(manager.gameData, nullptr, nullptr);
    // Gives anything the second call might have started some frames to show up before the counts
    // are read.
    Step(10);
    EXPECT_EQ(engine::Object::FindObjectsOfType<RDRocketDetector>().size(), 1u);
    EXPECT_EQ(manager.current_item.size(), 3u);
    EXPECT_EQ(PictureRequests(), 3u);
    EXPECT_FALSE(DialogUp());
}

TEST_F(RocketDriveFlowTest, FourWordsDrawThreeWithoutRepeatAndRemoveThem) {
    DriveSet(Word("cat") + "," + Word("dog") + "," + Word("bird") + "," + Word("star"), R"(,"correct_count":2)");
    AwaitReady();
    RDGameManager& manager = Manager();
    ASSERT_EQ(manager.current_item.size(), 3u);
    // A set drops duplicates, so three entries left in it mean three different words were drawn,
    // whichever they are.
    std::set<std::string> chosen;
    for (const ItemInfo& item : manager.current_item) chosen.insert(item.word);
    EXPECT_EQ(chosen.size(), 3u);
    // Drawn words leave gameData.items_info: four words less three drawn leaves one, which must
    // not be among the chosen.
    ASSERT_EQ(manager.gameData.items_info.size(), 1u);
    EXPECT_FALSE(chosen.contains(manager.gameData.items_info[0].word));
    EXPECT_EQ(manager.getMaxScore(), 2);
    EXPECT_EQ(PictureRequests(), 3u);
}

// The name parts sort the atlas case by case, and a sprite lands in every list whose part it holds.
TEST_F(RocketDriveFlowTest, TheAtlasSortsByNamePartsIntoEveryMatchingList) {
    ThreeWords();
    AwaitReady();
    RDGameManager& manager = Manager();
    auto named = [](const std::string& name) {
        auto sprite =
            engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), {0.0f, 0.0f, 4.0f, 4.0f}, {0.5f, 0.5f});
        sprite->name(name);
        return sprite;
    };
    // Getting ready may already have filled these lists, so they are emptied to make the counts
    // below come from the six names alone. tilePicture is not reset, which is why its name is
    // checked and not just that it is set.
    manager.unmoveObstacle_.clear();
    manager.moveObstacle_.clear();
    manager.moveObstacle_custom.clear();
    manager._layer.clear();
    manager.SortAtlas({named("obstacle_moveObs"), named("Obstacle_big"), named("costomObs_bus"), named("hill_bg"),
                       named("layer_1"), named("BG_layer")});
    EXPECT_EQ(manager.unmoveObstacle_.size(), 1u);
    EXPECT_EQ(manager.moveObstacle_.size(), 1u);
    EXPECT_EQ(manager.moveObstacle_[0]->name(), "obstacle_moveObs");
    EXPECT_EQ(manager.moveObstacle_custom.size(), 1u);
    EXPECT_EQ(manager._layer.size(), 2u);
    ASSERT_NE(manager.tilePicture, nullptr);
    // BG_layer comes after hill_bg and holds the same letters in capitals, yet it does not replace
    // the tile picture.
    EXPECT_EQ(manager.tilePicture->name(), "hill_bg");
}

// A world without drifting obstacles is ready without them.
TEST_F(RocketDriveFlowTest, AWorldWithoutDriftingObstaclesBecomesReady) {
    // Theme 2 reads rdGameData[2]. Its drifting list is emptied after StartGame has created the
    // manager and before Await lets loading run on; AwaitReady would leave no gap for that.
    ThreeWords(R"(,"theme":2)");
    StartGame<RDGameManager>();
    Manager().rdGameData[2].obstaclesMove.clear();
    ASSERT_TRUE(Await([] { return RDSpawnManager::Instance()->isReady; }));
    EXPECT_TRUE(Manager().isObstacleMoveReady);
    EXPECT_TRUE(Manager().obstaclesMoveObject.empty());
}

// The valid second word does not rescue the set. Even the empty word names a picture, just .png,
// so a count of 0 means that neither download was begun.
TEST_F(RocketDriveFlowTest, AnEmptyFirstWordAsksForItemsAndFillsThePanelWithNothing) {
    DriveSet(Word("") + "," + Word("dog"));
    StartGame<RDGameManager>();
    ASSERT_TRUE(Await([] { return DialogUp(); }));
    EXPECT_EQ(DialogText(), "Please enter your item");
    EXPECT_TRUE(Manager().collect_item_panel->itemObjects.empty());
    EXPECT_EQ(PictureRequests(), 0u);
    TapOk();
    EXPECT_EQ(loaded, std::vector<std::string>{"newLearningPath"});
}

// A picture that does not arrive shows "Download Failed" while the game gets ready behind it.
TEST_F(RocketDriveFlowTest, AFailedPictureShowsItsDialogAndTheGameGoesOn) {
    // Only the second word's picture is missing, so one download can succeed while the other
    // fails.
    DriveSet(Word("cat") + "," + Word("dog", "missing-dog"));
    StartGame<RDGameManager>();
    ASSERT_TRUE(Await([] { return DialogUp(); }));
    EXPECT_EQ(DialogText(), "Download Failed");
    EXPECT_TRUE(Manager().IsLoadFailed);
    // There is no further wait after the dialog appears, so the ready flags must already be set by
    // then. The failed picture simply has no sprite, and GetSprite returns null for it.
    EXPECT_TRUE(Manager().isLoadTextureReady);
    EXPECT_EQ(Manager().GetSprite(Media("missing-dog.png")), nullptr);
    EXPECT_TRUE(RDSpawnManager::Instance()->isReady);
    TapOk();
    EXPECT_EQ(loaded, std::vector<std::string>{"newLearningPath"});
}

// One faulty set: name becomes the end of the test's name, so it must be unique and made of
// letters, digits or underscores; message is the dialog's text without its closing hint line.
struct BadSet {
    const char* name;
    std::string set;
    std::string message;
};

// The fixture already is a GoogleTest test class, so only the parameter interface is mixed in.
class RocketDriveBadContentTest : public RocketDriveFixture, public testing::WithParamInterface<BadSet> {};

TEST_P(RocketDriveBadContentTest, ShowsTheFaultyContentDialogAndLeadsHome) {
    // Called for the lesson entry it writes to gameData; the set itself is then replaced by the
    // faulty one.
    ThreeWords();
    games["drive"] = GetParam().set.empty() ? games["drive"] : GetParam().set;
    StartGame<RDGameManager>();
    ExpectFaultyContent(GetParam().message + "\n> Fix on Web Tools");
    // The set is rejected before any word is chosen.
    EXPECT_TRUE(Manager().current_item.empty());
}

// The first two sets are well formed but name a theme outside the worlds, and the message repeats
// the number. The other three have the wrong JSON type for the theme, the root or the word list,
// and share one message.
INSTANTIATE_TEST_SUITE_P(
    Sets, RocketDriveBadContentTest,
    testing::Values(BadSet{"ThemeThree", R"({"items_info":[],"theme":3})", "theme 3 has no world"},
                    BadSet{"ThemeBelowZero", R"({"items_info":[],"theme":-1})", "theme -1 has no world"},
                    BadSet{"ThemeAsWord", R"({"items_info":[],"theme":"SPACE"})", "Game data is not a driving set"},
                    BadSet{"AList", R"([{"items_info":[]}])", "Game data is not a driving set"},
                    BadSet{"WordsNotAList", R"({"items_info":{"word":"cat"}})", "Game data is not a driving set"}),
    [](const testing::TestParamInfo<BadSet>& info) { return std::string(info.param.name); });

} // namespace
