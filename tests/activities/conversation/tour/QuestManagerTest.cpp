/*
 * Checks QuestManager with scripts built in memory, then with quests, lists and sounds read from
 * disk. The first fixture adds a manager in LEARNING_PATH mode; its tests draw words from slots,
 * or hand over a script through ActiveScript, call StartQuest and move on with FinishTalk or
 * NextTalk and AdvanceStep. Progress is read back from TalkingIndex and from the PlayerDataManager
 * singleton, so mode and levels are shared state that must be set before the manager acts on them.
 * The second fixture writes its files first and then runs the engine until the loading shows.
 */
#include "activities/conversation/tour/QuestManager.h"
#include "seams/activities/QuestDataMapper.h"
#include "backend/storage/PlayerDataManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SceneBuilders.h"
#include "tests/support/TestFiles.h"

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

// Makes a slot with one library. The plural is the word plus s, the article is "an" just for egg,
// and the last field is the word's length, so expected results can be worked out by hand. An empty
// word list gives a library without words.
TextObject Slot(std::vector<std::string> words, std::vector<std::int32_t> options, std::string pool = "pets") {
    LibraryData library{std::move(pool), {}};
    for (const std::string& word : words)
        library.words.push_back({word, word + "s", word == "egg" ? "an" : "a", "http://h/" + word + ".png",
                                 EPronounType::It, static_cast<std::int32_t>(word.size())});
    return {{library}, false, std::move(options)};
}

class QuestManagerTest : public testing_support::EngineFixture {
protected:
    QuestManagerTest() {
        // The mode is set before the component is added, so code that runs as the manager wakes
        // already sees it.
        PlayerDataManager::Instance()->unitInfoType = ActivityUnitInfoType::LEARNING_PATH;
        manager = testing_support::MakeObject("QuestManager")->AddComponent<QuestManager>();
    }

    // Returns the bare word, the middle element of AskingWord, not the asked text with its
    // article. A failed draw is recorded as a test failure and gives an empty string, so a loop of
    // draws carries on.
    std::string Draw(const TextObject& slot) {
        const auto pick = manager->GetVocabulary(slot);
        EXPECT_TRUE(pick);
        return pick ? manager->AskingWord()[1] : "";
    }

    QuestManager* manager = nullptr;
};

TEST_F(QuestManagerTest, APoolGivesEveryWordOnceBeforeRepeatingTheFirstPass) {
    const TextObject slot = Slot({"cat", "dog", "hen"}, {1});
    for (int seed : {1, 7, 42}) {
        engine::Random::InitState(seed);
        // Each seed starts with no draws behind it; otherwise the pass begun under the previous
        // seed would go on.
        manager->ClearWords();
        std::vector<std::string> drawn;
        for (int i = 0; i < 5; ++i) drawn.push_back(Draw(slot));
        EXPECT_NE(drawn[0], drawn[1]);
        EXPECT_NE(drawn[1], drawn[2]);
        EXPECT_NE(drawn[0], drawn[2]);
        EXPECT_EQ(drawn[3], drawn[0]) << "the fourth draw is the first again";
        EXPECT_EQ(drawn[4], drawn[1]) << "the fifth is the second";
    }
}

TEST_F(QuestManagerTest, TheAskedWordTakesArticleOrPlural) {
    const auto pick = manager->GetVocabulary(Slot({"egg"}, {1, 1, 1}, "food"));
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->asked, "an egg");
    // AskingWord holds the article with its trailing space, the word form, and the pronoun's index
    // as text, where It is 0.
    EXPECT_THAT(manager->AskingWord(), ElementsAre("an ", "egg", "0"));
    EXPECT_THAT(pick->pictures, ElementsAre("http://h/egg.png"));
    // A first option of 2 asks for the plural: no article, "cats", pronoun index 3, and the
    // picture repeated once per item, hence two equal addresses.
    const auto plural = manager->GetVocabulary(Slot({"cat"}, {2, 1, 1}, "pets"));
    EXPECT_THAT(manager->AskingWord(), ElementsAre("", "cats", "3"));
    EXPECT_THAT(plural->pictures, ElementsAre("http://h/cat.png", "http://h/cat.png"));
    TextObject bare = Slot({"cat"}, {1, 1, 1}, "bare");
    // Without an article the asked text must not begin with a space.
    bare.libraries[0].words[0].article.clear();
    EXPECT_EQ(manager->GetVocabulary(bare)->asked, "cat");
}

TEST_F(QuestManagerTest, PicturesOfAnotherWordAndPoolsWithoutWords) {
    engine::Random::InitState(5);
    // The second option, 0, asks for pictures of a word other than the asked one. Since a pool
    // gives all its words before repeating, six draws from two words ask for each of them three
    // times.
    const TextObject other = Slot({"cat", "dog"}, {1, 0});
    for (int i = 0; i < 6; ++i) {
        const auto pick = manager->GetVocabulary(other);
        ASSERT_TRUE(pick);
        EXPECT_NE(pick->pictures[0], "http://h/" + manager->AskingWord()[1] + ".png");
    }
    const auto single = manager->GetVocabulary(Slot({"hen"}, {1, 0}, "one"));
    ASSERT_TRUE(single) << "a pool of one pictures its own word";
    EXPECT_THAT(single->pictures, ElementsAre("http://h/hen.png"));
    // There is nothing to draw both when the library has no words and when the slot has no
    // library, and each gives an empty result.
    EXPECT_FALSE(manager->GetVocabulary(Slot({}, {1}, "empty")));
    EXPECT_FALSE(manager->GetVocabulary(TextObject{{}, false, {1}}));
}

TEST_F(QuestManagerTest, StepsArePausedByTheirDelays) {
    ScriptData script;
    script.nTalking = {NpcType::Pira};
    script.output.resize(3);
    script.input.resize(3);
    // Delays are in milliseconds and engine time in seconds, so the pauses should be 1.0, 0.5 and
    // 0.0. Each delay belongs to the step that has just ended.
    script.delay = {1000, 500, 0};
    manager->ActiveScript(script);
    std::vector<std::pair<float, bool>> fetched;
    // The listener is added before StartQuest so that the fetch of the first step, the one checked
    // for a set clear flag, is counted too.
    manager->OnFetchQuestData.Add([&](const OutputData*, const InputData*, const std::vector<NpcType>&, bool clear) {
        fetched.emplace_back(engine::Time::time(), clear);
    });
    ASSERT_TRUE(manager->StartQuest());
    std::vector<float> pauses;
    bool more = true;
    while (more) {
        const float start = engine::Time::time();
        bool answered = false;
        // The callback says whether another step follows; false after the third step ends the
        // loop.
        manager->FinishTalk([&](bool next) {
            more = next;
            answered = true;
        });
        ASSERT_TRUE(RunUntil([&] { return answered; }));
        pauses.push_back(engine::Time::time() - start);
    }
    ASSERT_EQ(pauses.size(), 3u);
    // A pause ends on a frame, so the measured time may differ slightly from the delay.
    EXPECT_NEAR(pauses[0], 1.0f, 0.03f);
    EXPECT_NEAR(pauses[1], 0.5f, 0.03f);
    EXPECT_NEAR(pauses[2], 0.0f, 0.021f);
    ASSERT_EQ(fetched.size(), 3u);
    EXPECT_TRUE(fetched[0].second);
    EXPECT_FALSE(fetched[1].second);
    EXPECT_EQ(manager->TalkingIndex(), 3);
}

TEST_F(QuestManagerTest, TheLastQuestKeepsItsActiveLevel) {
    // Two quests under S0 and one under S1 make three, so the positions run from 0 to 2.
    QuestDataMapper::Instance()->_questList = {{"", "S0", "", {{}, {}}}, {"", "S1", "", {{}}}};
    ScriptData script;
    script.output.resize(1);
    manager->ActiveScript(script);
    PlayerDataManager& player = *PlayerDataManager::Instance();
    player.GetGameData().ActiveLevel = 1;
    ASSERT_TRUE(manager->StartQuest());
    // NextTalk moves past the script's single step, and AdvanceStep counts the quest as done only
    // then. The last block leaves this call out to show the difference.
    manager->NextTalk();
    manager->AdvanceStep();
    EXPECT_EQ(player.GetActiveLevel(), 2);
    EXPECT_EQ(player.GetGameData().MaxLevel, 2);
    ASSERT_TRUE(manager->StartQuest());
    manager->NextTalk();
    manager->AdvanceStep();
    EXPECT_EQ(player.GetActiveLevel(), 2) << "the last position is total quests - 1";
    EXPECT_EQ(manager->TalkingIndex(), 0);
    ASSERT_TRUE(manager->StartQuest());
    manager->AdvanceStep();
    EXPECT_EQ(manager->TalkingIndex(), 0) << "a quest left before its end does not advance";
}

TEST_F(QuestManagerTest, AQuestWithoutAScriptIsRefused) { EXPECT_FALSE(manager->StartQuest()); }

} // namespace

namespace {

class QuestDebugFolderTest : public testing_support::EngineFixture {
protected:
    void Write(const std::string& name, const std::string& text) {
        const auto folder = std::filesystem::path(engine::Application::persistentDataPath()) / "vorlexchat";
        std::filesystem::create_directories(folder);
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // before a manager reads it.
        std::ofstream(folder / (name + ".json")) << text;
    }
};

// With the debug switch the quest list and the quests come from the data folder's "vorlexchat".
TEST_F(QuestDebugFolderTest, TheListAndTheQuestComeFromTheDataFolder) {
    PlayerDataManager::Instance()->unitInfoType = ActivityUnitInfoType::PLAYGROUND;
    Write("vorlex_tour_online", R"([{"title":"S0","quests":[{"mission_id":"q1","name":"One"},
                                                            {"mission_id":"../q2","name":"Two"}]}])");
    Write("q1", R"({"nTalking":[1],"output":[{"txtData":{"txts":[["Hi"]]}}],"input":[null],"delay":[0]})");
    auto* manager = testing_support::MakeObject("Quests")->AddComponent<QuestManager>();
    manager->IsDebugMode(true);
    int started = 0;
    manager->OnFetchQuestData.Add(
        [&](const OutputData*, const InputData*, const std::vector<NpcType>&, bool) { ++started; });
    ASSERT_TRUE(RunUntil([&] { return started == 1; }, 200));
    EXPECT_EQ(QuestDataMapper::Instance()->GetTotalQuest(), 2);
    EXPECT_EQ(manager->ActiveScript()->output.size(), 1u);

    // A quest id that is no plain file name is never looked up outside the folder.
    PlayerDataManager::Instance()->GetGameData().ActiveLevel = 1;
    // The script of q1 is replaced by an empty one, so an output that is still empty at the end
    // shows that nothing was loaded for the second entry.
    manager->ActiveScript(ScriptData{});
    manager->LoadQuestList(0.0f);
    ASSERT_TRUE(RunUntil([&] { return manager->isDataReady; }, 50));
    EXPECT_TRUE(manager->ActiveScript()->output.empty());
}

// A script's sounds load in order, one entry per address; an empty address stays without a clip.
TEST_F(QuestDebugFolderTest, TheScriptsSoundsLoadIntoTheirPlaces) {
    ScriptData script;
    // A file:// address reads only the app's own files: the tune goes into the data folder.
    const std::filesystem::path tune = dataPath() / "tune.mp3";
    std::filesystem::copy_file(testing_support::TestFile("activities/conversation/data/tune.mp3"), tune);
    // The empty address comes first so that a list which skipped it would have the wrong size and
    // put the tune at index 0.
    script.sounds = {"", "file://" + tune.string()};
    // The list has its full size at once, while the clips arrive later through the shared pointer;
    // index 1 is null until then.
    std::shared_ptr<QuestManager::SoundList> sounds = QuestManager::LoadSound(script);
    ASSERT_EQ(sounds->size(), 2u);
    ASSERT_TRUE(RunUntil([&] { return (*sounds)[1] != nullptr; }, 3000));
    EXPECT_EQ((*sounds)[0], nullptr);
    EXPECT_GT((*sounds)[1]->length(), 0.0f);
    EXPECT_TRUE(QuestManager::LoadSound(ScriptData{})->empty());
}

} // namespace
