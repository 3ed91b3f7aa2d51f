/*
 * Opens the home scene on the playground page and compares the cards built there with the JSON the
 * loopback server returned. The card list has to be in place before Open(), which loads the scene
 * and hands back the manager component. Cards arrive asynchronously, so the tests wait for a child
 * count or a log line before they draw conclusions. Cards() then gives the displays in child
 * order, and the tests read their covers or fire their buttons.
 */
#include "home/playground/PlaygroundContentDisplay.h"
#include "home/playground/PlaygroundContentManager.h"
#include "tests/home/playground/HomePagesFixture.h"

#include "learning/video/MediaDataManager.h"

#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/graphics/Texture2D.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using newLearningPath::Page;

// Cards of every status; two of the media library and one of the mini chat.
constexpr const char* kCards = R"({"cards":[
  {"_id":"c0","game_type":"QUIZ","title":"PLAYGROUND","status":1},
  {"_id":"c1","game_type":"QUIZ","title":"Hidden","status":0},
  {"_id":"c2","game_type":"QUIZ","title":"Soon","status":2,"message":{"text":"Coming soon"}},
  {"_id":"c3","game_type":"ML","title":"Media","status":1},
  {"_id":"c4","game_type":"ML","title":"Media","status":1},
  {"_id":"c5","game_type":"CHAT","title":"Chat","status":1}]})";

// Positions used with Cards() count built cards, not JSON entries: c1 has status 0 and is left
// out, so 0 is c0, 1 is c2, 2 is c3, 3 is c4 and 4 is c5.
class PlaygroundContentManagerTest : public home_testing::HomePagesFixture {
protected:
    PlaygroundContentManagerTest() {
        playgroundCards = kCards;
        // The media cards take their covers from the loaded categories, and this manager is a
        // singleton, so its list is emptied before the scene is opened.
        MediaDataManager::Instance()->medieCollections.clear();
    }

    // The page's manager with covers for the quiz and both media categories.
    PlaygroundContentManager& Open() {
        OpenHome(Page::PLAYGROUND);
        auto& cards = *Home().playgroundContentManager->GetComponent<PlaygroundContentManager>();
        return cards;
    }
    // The sprites differ only in name, which is what the cover checks compare; all three share one
    // texture.
    static std::shared_ptr<engine::SpriteAtlas> Covers() {
        auto texture = std::make_shared<engine::Texture2D>(4, 4);
        auto atlas = std::make_shared<engine::SpriteAtlas>("Covers");
        for (const char* name : {"QUIZ", "Animals", "Songs"}) {
            auto sprite = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f});
            sprite->name(name);
            atlas->Add(sprite);
        }
        return atlas;
    }
    static std::vector<PlaygroundContentDisplay*> Cards(const PlaygroundContentManager& manager) {
        std::vector<PlaygroundContentDisplay*> cards;
        for (int i = 0; i < manager.contentParent->childCount(); ++i)
            cards.push_back(manager.contentParent->GetChild(i)->gameObject()->GetComponent<PlaygroundContentDisplay>());
        return cards;
    }
    static std::string Cover(const PlaygroundContentDisplay* card) {
        return card->img()->sprite() ? card->img()->sprite()->name() : std::string();
    }
};

TEST_F(PlaygroundContentManagerTest, BuildsTheShownCardsOnceWithTheirCovers) {
    // The atlas is the scene's; it is there before the page opens.
    const engine::ListenerId covers = engine::SceneManager::sceneLoaded().Add([](engine::Scene, engine::LoadSceneMode) {
        // The search includes inactive objects, and a loaded scene without a manager is passed
        // over by the null check.
        if (auto* manager = engine::Object::FindObjectOfType<PlaygroundContentManager>(true))
            manager->coverAtlas = Covers();
    });
    PlaygroundContentManager& manager = Open();
    engine::SceneManager::sceneLoaded().Remove(covers);
    ASSERT_TRUE(Await([&] { return manager.contentParent->childCount() == 5; }));
    const auto cards = Cards(manager);
    std::vector<std::string> ids;
    for (const auto* card : cards) ids.push_back(card->cardData()._id);
    EXPECT_EQ(ids, (std::vector<std::string>{"c0", "c2", "c3", "c4", "c5"}));
    EXPECT_TRUE(cards[0]->gameObject()->activeSelf());
    EXPECT_EQ(cards[0]->name_txt->text(), "Playground");
    // The media cards take the covers of the first and second category; a
    // card without a cover keeps the template's picture.
    EXPECT_EQ(Cover(cards[0]), "QUIZ(Clone)");
    // c3 and c4 have the same type and title, so only their order among the media cards tells
    // Animals from Songs.
    EXPECT_EQ(Cover(cards[2]), "Animals(Clone)");
    EXPECT_EQ(Cover(cards[3]), "Songs(Clone)");
    EXPECT_EQ(Cover(cards[4]), "");
    // 0x8F is 143 and 0x45 is 69, so the channels are about 0.56, 0.27 and 1.
    EXPECT_EQ(manager.hilightMarkColor, engine::Color(0x8F / 255.0f, 0x45 / 255.0f, 1.0f, 1.0f));

    // Choosing the page again builds nothing more.
    manager.Initiate();
    // Gives a second request time to show up; without it the two counts below could be read too
    // early.
    Settle();
    EXPECT_EQ(manager.contentParent->childCount(), 5);
    EXPECT_EQ(Asked("/api/playgroundview"), 1u);
}

TEST_F(PlaygroundContentManagerTest, CardsOpenTheirSceneOrShowTheirMessage) {
    const std::vector<std::pair<std::size_t, std::string>> opens{{0, "QuizGame"}, {4, "MiniChatMenu"}};
    for (const auto& [card, scene] : opens) {
        // The click of the previous pass left the home scene, so it is opened again and the
        // manager taken anew.
        PlaygroundContentManager& manager = Open();
        ASSERT_TRUE(Await([&] { return manager.contentParent->childCount() == 5; }));
        Cards(manager)[card]->selectBtn->onClick().Invoke();
        EXPECT_TRUE(Await([&] { return engine::SceneManager::GetActiveScene().name() == scene; })) << scene;
    }

    // A popup card shows its message and loads nothing.
    PlaygroundContentManager& manager = Open();
    ASSERT_TRUE(Await([&] { return manager.contentParent->childCount() == 5; }));
    Cards(manager)[1]->selectBtn->onClick().Invoke();
    Settle();
    ASSERT_TRUE(VorlexDialog::Instance()->dialog);
    EXPECT_TRUE(VorlexDialog::Instance()->dialog->gameObject()->activeInHierarchy());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "newLearningPath");
}

TEST_F(PlaygroundContentManagerTest, NoCardsBuildsNothing) {
    playgroundCards = R"({"cards":[]})";
    Open();
    // An empty page looks the same before and after the answer, so the log line is the sign that
    // the answer was handled.
    EXPECT_TRUE(Await([this] { return log.Contains("Playground : no data"); }));
}

} // namespace
