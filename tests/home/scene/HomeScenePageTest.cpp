/*
 * Loads the home scene for a topic whose one group holds three cells and checks that it shows one
 * tile per cell. The scene builder and the topic are registered in the constructor, ahead of the
 * load. The panel found in the scene must also be the very object GameManager holds as its
 * homePagePanel.
 */
#include "home/page/CellItem.h"
#include "home/page/HomePagePanel.h"
#include "home/scene/GameManager.h"
#include "home/scene/HomeScene.h"
#include "tests/learning/HomeFixture.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using learning_testing::Cell;

class HomeScenePageTest : public learning_testing::HomeFixture {
protected:
    HomeScenePageTest() {
        engine::SceneManager::RegisterScene("newLearningPath", &newLearningPath::HomeScene::Build);
        Topic("Animals", {{"g0", {Cell("c0"), Cell("c1"), Cell("c2")}}});
    }

    // The ids are sorted because the order in which the search returns the tiles is not part of
    // what is tested.
    static std::vector<std::string> TileIds() {
        std::vector<std::string> ids;
        for (CellItem* tile : engine::Object::FindObjectsOfType<CellItem>()) ids.push_back(tile->cellData._id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

TEST_F(HomeScenePageTest, TheHomeSceneShowsTheHomePagePanelWithTheCellsOfTheCurrentGroup) {
    manager->LoadScene(SceneName::newLearningPath);
    ASSERT_TRUE(Await([] { return TileIds().size() == 3; }));
    EXPECT_EQ(TileIds(), (std::vector<std::string>{"c0", "c1", "c2"}));
    HomePagePanel* panel = engine::Object::FindObjectOfType<HomePagePanel>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->gameObject(), newLearningPath::GameManager::Instance()->homePagePanel.get());
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
}

} // namespace
