/*
 * Plays the dictionary's word page as a home cell opens it, against a loopback server with canned
 * words. A test starts with OpenCell, which serves a one-cell topic, makes that cell active and
 * loads the scene; it then waits for the page or for a dialog. Speech is simulated: Say plants an
 * assessment in the shared SttManager and fires the speak button's finished event. The outcome is
 * read from the page, the nextActivity counter and the requests recorded.
 */
#include "dictionaryscreens/browser/DictPrefab.h"
#include "dictionaryscreens/browser/DictWordManager.h"

#include "app/AppScenes.h"
#include "foundation/sound/SoundManager.h"
#include "learning/ActivityManager.h"
#include "speechscreens/buttons/SttButton.h"
#include "speech/recognition/SttManager.h"
#include "tests/foundation/ui/SoundKeys.h"
#include "tests/learning/HomeFixture.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using DicLibrary::DictPrefab;
using DicLibrary::DictWordManager;
using testing_support::RecordedRequest;
using testing_support::Reply;

// A dictionary cell of the home page opened in the word page's own scene: the
// loopback server knows "red" (with one star) and "blue" (with three).
class HomeCellWordTest : public learning_testing::HomeFixture {
protected:
    HomeCellWordTest() : HomeFixture(&Routes) {
        vorlex::RegisterAppScenes();
        // Only counts the calls, so a test can tell that the exercise ended and that it ended just
        // once.
        ActivityManager::nextHomeCell = [this](ActivityManager&) { ++nextActivity; };
        engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
    }
    // The hook is static and captures this fixture, so it has to be cleared here; left set, it
    // would point at a destroyed object in the next test.
    ~HomeCellWordTest() override { ActivityManager::nextHomeCell = nullptr; }

    static void Routes(testing_support::LoopbackServer& server) {
        server.On("GET", "/api/library/word", [](const RecordedRequest& request) {
            const std::string word = request.Query("word").value_or("");
            // An unknown word is a successful answer with an empty list, not an error status.
            if (word != "red" && word != "blue") return Reply(200, "[]");
            // For "red" the pieces join to [{"_id":"w-red","word":"red","en":"red","star":1}].
            return Reply(200, R"([{"_id":"w-)" + word + R"(","word":")" + word + R"(","en":")" + word + R"(","star":)" +
                                  (word == "red" ? "1" : "3") + "}]");
        });
        server.On("GET", "/api/dicphonic", Reply(200, R"([{"word":"red","phonicSound":[{"phone":"r"}]}])"));
    }

    // Opens the word page of a dictionary cell for `tags` in the scene "DictGame".
    void OpenCell(const std::string& tags) {
        // `tags` is spliced in as raw JSON, so callers pass a whole array such as ["red"].
        Topic("T", {{"g1", {learning_testing::Cell("c1", R"("type":3,"data":{"type":0,"tags":)" + tags + "}")}}});
        ASSERT_TRUE(Load());
        Home().ActiveCellIndex(0);
        Home().IsActive(true);
        // Checked before the scene loads, so a cell that was not taken up fails here and not as a
        // timeout later.
        ASSERT_TRUE(Home().IsRedirect());
        engine::SceneManager::LoadScene("DictGame");
        ASSERT_TRUE(Await([] { return engine::SceneManager::GetActiveScene().name() == "DictGame"; }));
        Step(2);
    }
    DictPrefab* Page() {
        auto* words = engine::Object::FindObjectOfType<DictWordManager>(true);
        return words ? words->dictPrefab.get() : nullptr;
    }
    bool AwaitPage() {
        return Await([this] { return Page() && Page()->gameObject()->activeSelf() && !Page()->CompareWord().empty(); });
    }
    void Say(const std::string& word, double score) {
        SttManager::VerificationResponse response;
        auto& result = response.results.emplace_back();
        result.category = word;
        result.hypothesis_score = score;
        // Stored before the event fires, so that a listener looking up the assessment finds this
        // score.
        SttManager::Instance()->_responseData = response;
        Page()->SpeakButton->OnSpeakFinished.Invoke(word);
    }
    std::size_t Posts() const { return On("/api/gamedata/dictionary/upsertGameDataDictionary").size(); }

    int nextActivity = 0;
};

TEST_F(HomeCellWordTest, AnUnknownWordSaysItCannotBeFoundAndGoesHome) {
    OpenCell(R"(["zebra"])");
    ASSERT_TRUE(Await([] { return DialogShown(); }));
    EXPECT_EQ(DialogText(), DictWordManager::kCannotFind);
    EXPECT_FALSE(Page()->gameObject()->activeSelf());
}

TEST_F(HomeCellWordTest, AFirstRiseEndsTheExerciseAfterOneSecondWithoutAPost) {
    OpenCell(R"(["red"])");
    ASSERT_TRUE(AwaitPage());
    EXPECT_EQ(Page()->CompareWord(), "red");
    ASSERT_TRUE(Await([this] { return Page()->btnOpenDicPhonic->gameObject()->activeSelf(); }))
        << "the phonic dictionary is asked for the word";
    // 60 counts as 0.6, which is two stars; "red" arrives with one, so this is a rise.
    Say("red", 60.0);
    ASSERT_TRUE(Await([this] { return Page()->IsPlayingAni(); }));
    const float started = engine::Time::time();
    ASSERT_TRUE(Await([this] { return nextActivity > 0; }));
    EXPECT_GE(engine::Time::time() - started, DictPrefab::kEndDelay);
    EXPECT_EQ(nextActivity, 1);
    EXPECT_EQ(Posts(), 0u) << "nothing is stored from a home cell";
    EXPECT_EQ(Page()->display->StarHas(), 2);
}

TEST_F(HomeCellWordTest, AThreeStarWordCannotEndBySpeaking) {
    OpenCell(R"(["blue"])");
    ASSERT_TRUE(AwaitPage());
    Say("blue", 95.0);
    // Both checks below are for things that must not happen, so they need time to go wrong first.
    Settle();
    EXPECT_FALSE(Page()->IsPlayingAni());
    EXPECT_EQ(nextActivity, 0);
}

} // namespace
