// The dictionary heard for real: the browser against the stand-in's library, a
// word said by espeak-ng into the microphone, recognised and scored by the
// stand-in, and the stars it earns stored there and shown on the list card.
#include "dictionary/browser/DicCategoryDisplay.h"
#include "dictionary/browser/DicManager.h"
#include "dictionary/browser/DicWord.h"

#include "app/AppScenes.h"
#include "foundation/sound/SoundManager.h"
#include "home/scene/GameDirector.h"
#include "speech/buttons/SttButton.h"
#include "tests/activities/cards/FingerTap.h"
#include "tests/backend/RequestFixture.h"
#include "tests/backend/scenes/LoadingFixture.h"
#include "tests/speech/SpokenWord.h"
#include "tests/tools/StandinProcess.h"
#include "tests/tools/StandinRequests.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/json/JsonUtility.h"
#include "engine/media/CaptureSource.h"
#include "engine/media/Microphone.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>

namespace {

using DicLibrary::DicManager;
using DicLibrary::DictionaryCardDisplay;
using DicLibrary::WordState;

// The app's dictionary with the stand-in as its server and its speech service,
// signed in as a child of a new parent there.
class DictionaryStandinTest : public backend_testing::LoadingFixture<backend_testing::RequestFixture> {
protected:
    DictionaryStandinTest()
        : standin(
              folder.path() / "data", folder.path() / "requests.log",
              {"--app-settings", VORLEX_SETTINGS, "--app-settings-out", (folder.path() / "settings.json").string()}) {
        vorlex::RegisterAppScenes();
        std::ifstream file(folder.path() / "settings.json");
        std::stringstream text;
        text << file.rdbuf();
        const auto settings = engine::JsonUtility::Parse(text.str());
        // The text that was read is printed on failure, which shows whether the file was empty or
        // malformed.
        EXPECT_TRUE(settings) << text.str();
        // The test has already been marked as failed here, and the rest of set-up depends on these
        // settings.
        if (!settings) return;
        // A key that the written settings lack is set to an empty text.
        for (const char* key : {"speech_key", "speech_region", "speech_stt_base"})
            Setting(key, settings->value(key, ""));
        Setting("local_api", standin.Origin() + "/api/");
        auto client = standin.Client();
        // The parent is sent as form data and the child as JSON. The parent's token and id are
        // needed to create the child, and the child's id is then exchanged for the child's own
        // token.
        const auto parent = tools_testing::Send(*client, "POST", "/api/users", "", "username=ann&password=Secret1",
                                                "application/x-www-form-urlencoded")
                                .json();
        const std::string parentToken = parent.value("token", "");
        const nlohmann::json child = {{"parent_id", parent["_id"]}, {"firstname", "Mia"}};
        const std::string id = tools_testing::Send(*client, "POST", "/api/users/children", parentToken, child.dump())
                                   .json()
                                   .value("_id", "");
        childToken = tools_testing::Send(*client, "POST", "/api/users/children/gettoken", parentToken, "id=" + id,
                                         "application/x-www-form-urlencoded")
                         .json()
                         .value("token", "");
        // Storing the tokens directly signs the child in without going through any screen.
        LocalDataPlayer::ParentToken(parentToken);
        LocalDataPlayer::ParentID(parent.value("_id", ""));
        LocalDataPlayer::ChildToken(childToken);
        Net();
        engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
    }

    void Tap(engine::GameObject& object) {
        cards_testing::FingerTap(object, [this] { Step(); });
    }
    static DicManager& Browser() { return *DicManager::Instance(); }
    // The list cell showing the word, once its picture has arrived.
    static DictionaryCardDisplay* Cell(const std::string& word) {
        // The word page has a card display of its own that can show the same word, so it is
        // skipped. The result is null until a matching cell has its picture, which makes this
        // suitable for polling.
        for (auto* card : engine::Object::FindObjectsOfType<DictionaryCardDisplay>())
            if (card != Browser().GetDicWord()->dictionaryCardDisplay.get() && card->Info().word == word &&
                card->IsImgLoaded())
                return card;
        return nullptr;
    }
    nlohmann::json StoredStars(const std::string& category) {
        // The rows are requested from the server with the child's token, so they show what was
        // stored and not what the browser remembers.
        auto client = standin.Client();
        return tools_testing::Send(*client, "GET",
                                   "/api/gamedata/dictionary/getWordsByCategoryId?category_id=" + category, childToken)
            .json();
    }

    tools_testing::TempFolder folder;
    tools_testing::StandinProcess standin;
    // Kept after set-up because the stored stars are read with it.
    std::string childToken;
};

TEST_F(DictionaryStandinTest, AWordSaidIntoTheMicrophoneEarnsStarsThatAreStoredAndShownOnItsCard) {
    // Without a port the waits below could only time out, so the test stops here with a clearer
    // failure.
    ASSERT_GT(standin.port(), 0);
    GameDirector::GoTo(GameDirector::Type::Dictionary, "Dictionary");
    // The active scene alone is not enough, since the categories arrive later from the server.
    ASSERT_TRUE(Await([] {
        auto* browser = engine::Object::FindObjectOfType<DicManager>();
        return ActiveScene() == "Dictionary" && browser && browser->Categories().size() == 2;
    }));
    Step(2);
    for (auto* display : engine::Object::FindObjectsOfType<DicLibrary::DicCategoryDisplay>())
        if (display->Category().category == "Animals") Tap(*display->gameObject());
    ASSERT_TRUE(Await([] { return Cell("dog") != nullptr; }));
    // The child is new and has no stars yet, so those found at the end were earned in this test.
    EXPECT_EQ(Cell("dog")->StarHas(), 0);
    Tap(*Cell("dog")->gameObject());
    // The reference stays usable because the test does not leave the Dictionary scene again.
    DicLibrary::DicWord& page = *Browser().GetDicWord();
    ASSERT_EQ(page.State(), WordState::normal);
    // The phonic dictionary knows the word: its reference text is set and the phonics button shows.
    ASSERT_TRUE(Await([&page] { return page.btnOpenDicPhonic->gameObject()->activeSelf(); }));
    Step(60);

    // The microphone runs from the page's opening on; the word is said once the
    // button's recording has begun, after its countdown.
    Tap(*page.SpeakButton->gameObject());
    ASSERT_TRUE(Await([&page] { return page.IsSpeaking(); }));
    auto clip = speech_testing::SpokenWord("dog");
    ASSERT_TRUE(clip);
    // The source is exchanged while the microphone is running, so the word begins at this moment,
    // within the recording.
    engine::Microphone::captureSource(std::make_shared<engine::ClipCapture>(*clip));
    ASSERT_TRUE(Await([&page] { return page.IsPlayingAni(); })) << "the stand-in's score raises the stars";
    engine::Microphone::captureSource(std::make_shared<engine::SilentCapture>());
    // The animation has to be seen running before its end is awaited. Waiting for the end alone
    // would succeed at once, before any score had come.
    ASSERT_TRUE(Await([&page] { return !page.IsPlayingAni(); }));
    const int stars = page.dictionaryCardDisplay->StarHas();
    // The exact score depends on how the spoken word is recognised, so the test asks for at least
    // one star and then compares that number everywhere else.
    EXPECT_GE(stars, 1);
    const nlohmann::json rows = StoredStars("lib-animals");
    // One spoken word must leave one row, and its star is stored as text, hence the conversion
    // below.
    ASSERT_EQ(rows.size(), 1u) << rows;
    EXPECT_EQ(rows[0].value("word_id", ""), "dic-dog");
    EXPECT_EQ(rows[0].value("star", ""), std::to_string(stars));
    // The cell is looked up again instead of being kept from before, since the list may show the
    // word in another cell by now.
    ASSERT_NE(Cell("dog"), nullptr);
    EXPECT_EQ(Cell("dog")->StarHas(), stars) << "the list card shows the stars";
}

} // namespace
