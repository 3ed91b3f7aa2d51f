// The jetpack game played from a lesson against the loopback server in its scene, with the clock
// stepped: the eight load flags, the collect panel, the words counted to their numbers and the
// end after the last one, the word drawn last leaving the spawn list, the stun and the tap, the
// spawner's rounds, the laser's drops, and the sets it refuses.
#include "tests/activities/cards/CardGameFixture.h"

#include "games/runner/jetpack/JetPackGameManager.h"
#include "games/runner/jetpack/JetpackObjects.h"
#include "games/runner/jetpack/JetpackScene.h"
#include "games/runner/jetpack/PlayerManager.h"
#include "games/runner/jetpack/Spanwer.h"

#include "backend/startup/PersistentServices.h"
#include "foundation/ui/CZParallax.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace {

using JetPack::JetPackGameManager;

class JetpackTest : public cards_testing::CardGameFixture {
protected:
    JetpackTest() {
        gameType = "RUNNINGGAME";
        engine::SceneManager::RegisterScene(JetpackScene::kSceneName, &JetpackScene::Build);
    }

    // The learning path with the set's game as its active one, then the jetpack's scene opened
    // by name (no scene of the app's configuration opens it), whose activity plays that game.
    void Open() {
        auto init = ActivityDataManager::Instance()->Init(false, false);
        ASSERT_TRUE(Await([&] { return init.IsCompleted(); }));
        ASSERT_TRUE(init.Result());
        bool mapped = false;
        ActivityDataManager::Instance()->GetDataWithMapping(0, [&](std::int32_t) { mapped = true; });
        ASSERT_TRUE(Await([&] { return mapped; }));
        // The app's lasting services (the dialog among them), as its start makes them.
        PersistentServices::Ensure();
        engine::SceneManager::LoadScene(JetpackScene::kSceneName);
        ASSERT_TRUE(Await([] { return engine::Object::FindObjectOfType<JetPackGameManager>() != nullptr; }));
    }

    std::string Item(const std::string& word, const std::string& count, bool sound) const {
        return R"({"word":")" + word + R"(","image_uri":")" + Media(word + ".png") + R"(","collect_count":")" + count +
               R"(","sound_uri":")" + (sound ? Media(word + ".wav") : "") +
               R"(","voice_name":"enUSJessaNeural","tts_message":")" + word + R"("})";
    }
    void PlaySet(const std::string& items, const std::string& mainBackground = "sky.png") {
        games["j1"] = R"({"_id":"j1","main_bg_uri":")" + (mainBackground.empty() ? "" : Media(mainBackground)) +
                      R"(","sub_bg_1_uri":")" + Media("cloud.png") + R"(","sub_bg_2_uri":")" + Media("hill.png") +
                      R"(","obstacle_uri":")" + Media("hedge.png") + R"(","item_info":[)" + items + "]}";
        gameData = R"([{"game_type":"RUNNINGGAME","game_id":"j1","ending_effect":true,"sub_id_list":["j1"]}])";
    }
    void Fly() {
        Open();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Await([] { return Manager().startGame; }));
        items = Manager().gameData.item_info;
    }

    static JetPackGameManager& Manager() { return *engine::Object::FindObjectOfType<JetPackGameManager>(); }
    static JetPack::Spanwer& Spawner() { return *engine::Object::FindObjectOfType<JetPack::Spanwer>(true); }
    static engine::Vector3 CharacterAt() { return Manager().character->transform()->position(); }

    // A word flies into the character.
    void Collect(const std::string& word) {
        engine::GameObject* made = Spawner().RandomItem(CharacterAt());
        auto* handle = made->GetComponentInChildren<JetPack::ItemHandle>();
        const auto found =
            std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.word == word; });
        if (found != items.end()) handle->Info = *found;
        handle->objName = word;
        made->name(word);
        Step(2);
    }
    static std::string PanelText(const std::string& word, const char* text) {
        return Manager().collectPanel->Find(word)->GetChild(0)->Find(text)->GetComponent<engine::Text>()->text();
    }
    std::size_t Said(const std::string& text) const {
        const auto spoken = synthesis.Spoken();
        return static_cast<std::size_t>(
            std::count_if(spoken.begin(), spoken.end(), [&](const auto& said) { return said.text == text; }));
    }
    static std::size_t Tagged(const char* tag) { return engine::GameObject::FindGameObjectsWithTag(tag).size(); }

    std::vector<JetPack::ItemInfo> items; // the set's words as the flight began
};

// Counts 2 and 3, the second word without a sound: the setup runs with the eight flags set, the
// panel shows the required counts, a word collected after it is done keeps its count and is still
// spoken, and the fifth counted collection ends the game: the victory, the fly-off and one next
// activity.
TEST_F(JetpackTest, CountsTwoAndThreeEndAfterFiveCollections) {
    PlaySet(Item("cat", "2", true) + "," + Item("bird", "3", false));
    Fly();
    ASSERT_FALSE(HasFatalFailure());
    JetPackGameManager& manager = Manager();
    for (bool flag : {manager.loadMusicIntro, manager.loadBgm, manager.loadBg, manager.loadSubBg1, manager.loadSubBg2,
                      manager.loadObstacle, manager.loadItemImg, manager.loadItemSound})
        EXPECT_TRUE(flag);
    EXPECT_EQ(PanelText("cat", "max"), "2");
    EXPECT_EQ(PanelText("bird", "max"), "3");
    EXPECT_FALSE(manager.alphaIntroPanel->activeSelf());
    EXPECT_TRUE(Spawner().gameObject()->activeSelf());

    for (int time = 0; time < 4; ++time) Collect("bird");
    EXPECT_EQ(manager.itemCollectDict["bird"], 3);
    EXPECT_EQ(PanelText("bird", "CurrentCount"), "3");
    ASSERT_TRUE(Await([this] { return Said("bird") == 4; })) << "the fourth bird is still spoken";
    EXPECT_TRUE(manager.startGame);
    Collect("cat");
    EXPECT_TRUE(manager.startGame);
    Collect("cat");
    EXPECT_FALSE(manager.startGame);
    Step();
    EXPECT_FALSE(Spawner().gameObject()->activeSelf());
    EXPECT_EQ(manager.character->GetComponent<engine::Rigidbody2D>(), nullptr);
    Wait(2.5f);
    EXPECT_LT(CharacterAt().x, manager.centerPoint->position().x - 0.5f) << "half way after 2.5 s";
    Wait(0.6f);
    EXPECT_NEAR(CharacterAt().x, manager.centerPoint->position().x, 0.01f) << "at the centre after 3 s";
    ASSERT_TRUE(Await([this] { return ended == 1; }));
    EXPECT_NEAR(CharacterAt().x, 15.0f, 0.01f);
    Wait(2.0f);
    EXPECT_EQ(ended, 1);
}

// Completing the word drawn last takes it off the spawn list; completing another only marks it.
TEST_F(JetpackTest, CompletingTheDrawnWordRemovesIt) {
    PlaySet(Item("cat", "1", true) + "," + Item("dog", "1", true));
    Fly();
    ASSERT_FALSE(HasFatalFailure());
    JetPackGameManager& manager = Manager();
    manager.startGame = false; // the spawner sends nothing meanwhile
    manager.currentIndex = 1;  // dog drawn last
    manager.ItemIncrease("cat", 1);
    EXPECT_TRUE(manager.itemCheckDict["cat"]);
    EXPECT_EQ(manager.gameData.item_info.size(), 2u);
    manager.currentIndex = 1;
    manager.ItemIncrease("dog", 1);
    ASSERT_EQ(manager.gameData.item_info.size(), 1u);
    EXPECT_EQ(manager.gameData.item_info.front().word, "cat");
}

// A wall stuns the character for 0.75 s with the world stopped; then a tap lifts it at 6.5,
// whatever the scene's strength was.
TEST_F(JetpackTest, AStunEndsWithTheTapAtSixAndAHalf) {
    PlaySet(Item("cat", "3", true));
    Fly();
    ASSERT_FALSE(HasFatalFailure());
    auto& player = *Manager().playerManager;
    player.jumpForce = 9.0f;
    engine::Object::Instantiate(engine::ObjectTemplate::Find(JetpackScene::kWall), CharacterAt(), {}, nullptr);
    Step(2);
    EXPECT_TRUE(player.IsTouching);
    EXPECT_FALSE(Spawner().gameObject()->activeSelf());
    EXPECT_EQ(CZParallax::GlobalSpeed, 0.0f);
    EXPECT_TRUE(Manager().blockControl->activeSelf());
    Wait(0.7f);
    EXPECT_TRUE(player.IsTouching);
    Wait(0.1f);
    EXPECT_FALSE(player.IsTouching);
    EXPECT_EQ(player.jumpForce, 6.5f);
    EXPECT_EQ(CZParallax::GlobalSpeed, 1.0f);
    Tap(*engine::GameObject::Find("TapArea"));
    EXPECT_GT(player.rb->velocity().y, 5.0f);
}

// With round 6 the word comes in the third gap: wall, gap, wall, gap, wall, word.
TEST_F(JetpackTest, RoundSixBringsTheWordInTheThirdGap) {
    PlaySet(Item("cat", "9", true));
    Fly();
    ASSERT_FALSE(HasFatalFailure());
    JetPack::Spanwer& spawner = Spawner();
    for (engine::GameObject* word : engine::GameObject::FindGameObjectsWithTag("Item")) engine::Object::Destroy(word);
    // The character touches nothing meanwhile: a laser pickup it flew into would drop words of its own.
    for (engine::Collider2D* body : Manager().playerManager->GetComponents<engine::Collider2D>()) body->enabled(false);
    spawner.round = 6;
    spawner.count = 0;
    spawner.isSpawnOb = false;
    spawner.timer = 0.0f;
    // The words after each of the six steps, a step being the frame whose count moves on.
    std::vector<std::size_t> words;
    for (int step = 1; step <= 6; ++step) {
        ASSERT_TRUE(Await([&] { return spawner.count == step % 6; })) << step;
        words.push_back(Tagged("Item"));
    }
    EXPECT_EQ(words, (std::vector<std::size_t>{0, 0, 0, 0, 0, 1}));
    EXPECT_NE(spawner.round, 0);
}

// The laser bursts the walls it touches and, one time in three, drops a word at each of a wall's
// two places.
TEST_F(JetpackTest, TheLaserDropsWordsAtAWallsPlaces) {
    PlaySet(Item("cat", "9", true));
    Fly();
    ASSERT_FALSE(HasFatalFailure());
    Manager().startGame = false;
    Spawner().gameObject()->SetActive(false);
    for (engine::GameObject* word : engine::GameObject::FindGameObjectsWithTag("Item")) engine::Object::Destroy(word);
    Step();
    engine::GameObject* laser = Manager().playerManager->laser.get();
    laser->SetActive(true);
    engine::Random::InitState(7);
    const int walls = 12;
    for (int i = 0; i < walls; ++i) {
        engine::Object::Instantiate(engine::ObjectTemplate::Find(JetpackScene::kWall),
                                    laser->transform()->position() + engine::Vector3{0.0f, 0.0f, 0.0f}, {}, nullptr);
        Step(2);
    }
    const std::size_t dropped = Tagged("Item");
    EXPECT_GT(dropped, 0u);
    EXPECT_LT(dropped, 2u * walls);
    EXPECT_EQ(dropped % 2, 0u) << "two words a dropping wall";
}

struct BadJetpack {
    const char* name;
    const char* count;
    bool twice;
    const char* message;
};

void PrintTo(const BadJetpack& row, std::ostream* out) { *out << row.name; }

class JetpackContentTest : public JetpackTest, public testing::WithParamInterface<BadJetpack> {};

// A count that is no whole number of one or more, or a word named twice, is faulty content.
TEST_P(JetpackContentTest, FaultyContentShowsTheDialog) {
    const std::string item = Item("cat", GetParam().count, true);
    PlaySet(GetParam().twice ? item + "," + item : item);
    Open();
    ASSERT_FALSE(HasFatalFailure());
    ExpectFaultyContent(std::string(GetParam().message) + "\n> Fix on Web Tools");
}

INSTANTIATE_TEST_SUITE_P(
    Sets, JetpackContentTest,
    testing::Values(
        BadJetpack{"Word", "two", false, "collect_count \"two\" of \"cat\" is no whole number of one or more"},
        BadJetpack{"Fraction", "1.5", false, "collect_count \"1.5\" of \"cat\" is no whole number of one or more"},
        BadJetpack{"Zero", "0", false, "collect_count \"0\" of \"cat\" is no whole number of one or more"},
        BadJetpack{"Twice", "2", true, "Word \"cat\" named twice"}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing background and a picture that does not download end in the dialog that leads home.
TEST_F(JetpackTest, MissingOrFailedPicturesEndInTheDialog) {
    for (const auto& [background, message] : {std::pair{std::string(), "Please enter your main background."},
                                              {std::string("missing.png"), "Download Failed"}}) {
        loaded.clear();
        PlaySet(Item("cat", "2", true), background);
        Open();
        ASSERT_FALSE(HasFatalFailure());
        ExpectFaultyContent(message);
        EXPECT_FALSE(Manager().startGame) << message;
    }
}

} // namespace
