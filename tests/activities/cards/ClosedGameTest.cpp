#include "tests/activities/cards/MatchFixture.h"

#include "foundation/ui/UniversalPause.h"

#include "backend/storage/DownloadFuntion.h"

#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <string>
#include <vector>

namespace {

using cards_testing::MatchFixture;

// A match game left by its pause menu's exit while its card pictures are still on their way: the
// next scene loads for real, and the pictures, answered only once the game is gone, reach the
// download cache without a callback of the closed game running (the sanitizer build checks that
// none touches a destroyed card).
class ClosedGameTest : public MatchFixture {
protected:
    ClosedGameTest() {
        for (const std::string& word : Words())
            routes["GET /held/" + word + ".png"] = [this](const testing_support::RecordedRequest&) {
                ++held;
                release.wait();
                testing_support::Reply reply(200, Png());
                reply.contentType = "image/png";
                return reply;
            };
    }
    void TearDown() override {
        Release();
        MatchFixture::TearDown();
    }
    void Release() {
        if (!released) letGo.set_value();
        released = true;
    }
    // The words of the deck's two pairs, as MatchFixture::Pairs names them.
    static std::vector<std::string> Words() { return {"w1a", "w1b", "w2a", "w2b"}; }
    std::string Held(const std::string& word) const { return server.BaseUrl() + "/held/" + word + ".png"; }
    // The deck's cards with their pictures on the held route.
    std::string HeldDeck() const {
        std::string cards = Pairs(2);
        for (const std::string& word : Words()) {
            const std::string media = Media(word + ".png");
            cards.replace(cards.find(media), media.size(), Held(word));
        }
        return Deck("d1", cards);
    }
    bool Cached() const {
        const DownloadFuntion& downloads = *DownloadFuntion::Instance();
        for (const std::string& word : Words())
            if (!downloads.uriToTexture2D.contains(Held(word))) return false;
        return true;
    }

    std::promise<void> letGo;
    std::shared_future<void> release = letGo.get_future().share();
    bool released = false;
    std::atomic<int> held{0};
};

TEST_F(ClosedGameTest, PicturesAnsweredAfterTheGameIsLeftRunNoneOfItsCallbacks) {
    engine::SceneManager::RegisterScene("Next", [](engine::Scene) {});
    ValidateData::loadScene = [this](SceneName scene, engine::LoadSceneMode) {
        loaded.push_back(engine::EnumName(scene));
        engine::SceneManager::LoadScene("Next");
    };
    Game("MC", R"("d1")");
    games["g1"] = "[" + HeldDeck() + "]";
    StartAndPlay();
    ASSERT_TRUE(Await([this] { return held.load() > 0; }));
    UniversalPause& pause = *engine::Object::FindObjectOfType<UniversalPause>();
    Tap(*pause.pauseBtn->gameObject());
    Tap(*pause.exitBtn->gameObject());
    ASSERT_TRUE(Await([] {
        return engine::SceneManager::GetActiveScene().name() == "Next" &&
               !engine::Object::FindObjectOfType<CardDisplay>() && !CardLoader::IsLive();
    }));
    EXPECT_EQ(loaded, (std::vector<std::string>{"newLearningPath"}));
    EXPECT_FALSE(Cached()) << "the pictures are still held";

    Release();
    ASSERT_TRUE(Await([this] { return Cached(); }));
    EXPECT_EQ(held.load(), 4);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Next");
    EXPECT_EQ(ended, 0);
}

} // namespace
