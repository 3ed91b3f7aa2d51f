// The dictionary heard for real against the stand-in's library: a word said by
// espeak-ng into the microphone, recognised and scored by the stand-in, earns
// stars in the browser, stored there and shown on the list card, and ends the
// word page of the content's home cell.
#include "dictionaryscreens/browser/DicCategoryDisplay.h"
#include "dictionaryscreens/browser/DicManager.h"
#include "dictionaryscreens/browser/DicWord.h"

#include "dictionaryscreens/browser/DictPrefab.h"
#include "dictionaryscreens/browser/DictWordManager.h"

#include "app/AppScenes.h"
#include "backend/startup/GameConfig.h"
#include "backend/storage/PlayerDataManager.h"
#include "learning/ActivityManager.h"
#include "learning/HomeDataCenter.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/SpriteAnimate.h"
#include "home/scene/GameDirector.h"
#include "speechscreens/buttons/SttButton.h"
#include "tests/activities/frame/FingerTap.h"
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
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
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
        // The speech service of the stand-in, at the address it wrote; the stand-in is the product's server
        // too, which gives the signed-in child the service's tokens.
        std::ifstream file(folder.path() / "settings.json");
        const auto settings = nlohmann::json::parse(file, nullptr, false);
        EXPECT_TRUE(settings.is_object());
        if (!settings.is_object()) return;
        for (const char* key : {"speech_region", "speech_stt_base"}) Setting(key, settings.value(key, ""));
        Setting("local_api", standin.Origin() + "/api/");
        const tools_testing::StandinProcess::Parent parent = standin.SignUpParent();
        const std::string parentToken = parent.token;
        childToken = standin.AddChild(parent);
        LocalDataPlayer::ParentToken(parentToken);
        LocalDataPlayer::ParentID(parent.id);
        LocalDataPlayer::ChildToken(childToken);
        Net();
        engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
    }

    ~DictionaryStandinTest() override { ActivityManager::nextHomeCell = ActivityReward::NextHomeCell; }

    // The word is said once the button's recording has begun: the microphone runs
    // from the page's opening on, and a word said at the tap falls in the countdown.
    void SayWhenRecording(DicLibrary::DicWord& page, const std::string& word) {
        Tap(*page.SpeakButton->gameObject());
        ASSERT_TRUE(Await([&page] { return page.IsSpeaking(); }));
        auto clip = speech_testing::SpokenWord(word);
        ASSERT_TRUE(clip);
        engine::Microphone::captureSource(std::make_shared<engine::ClipCapture>(*clip));
    }
    // A document of the stand-in's content folder.
    static nlohmann::json Content(const std::string& document) {
        std::ifstream file(std::filesystem::path(STANDIN_CONTENT) / "documents" / document);
        return nlohmann::json::parse(file, nullptr, false);
    }
    // The content's home cell of that title opened in the scene the stand-in's
    // configuration names for the dictionary's word game.
    void OpenContentCell(const std::string& title) {
        nlohmann::json cell;
        for (const auto& topic : Content("homepage_topic.json"))
            for (const auto& group : topic["group_datas"])
                for (const auto& each : group["cell_datas"])
                    if (each.value("title", "") == title) cell = each;
        ASSERT_TRUE(cell.is_object()) << title;
        auto data = engine::JsonUtility::FromJson<HomeCellData>(cell.dump());
        ASSERT_TRUE(data);
        const auto game = engine::JsonUtility::FromJson<SceneConfig>(
            Content("config_onboarding.json")[0]["sceneConfig"]["DG"].dump());
        ASSERT_TRUE(game);
        ASSERT_EQ(game->loadScenes.size(), 1u);
        HomeDataCenter& home = *HomeDataCenter::Instance();
        home.Cells() = {*data};
        home.ActiveCellIndex(0);
        home.IsActive(true);
        PlayerDataManager::Instance()->unitInfoType = ActivityDataManager::UnitInfoType::LEARNING_PATH;
        ASSERT_TRUE(home.IsRedirect());
        engine::SceneManager::LoadScene(game->loadScenes[0]);
    }
    void Tap(engine::GameObject& object) {
        cards_testing::FingerTap(object, [this] { Step(); });
    }
    static DicManager& Browser() { return *DicManager::Instance(); }
    // The list cell showing the word, once its picture has arrived.
    static DictionaryCardDisplay* Cell(const std::string& word) {
        for (auto* card : engine::Object::FindObjectsOfType<DictionaryCardDisplay>())
            if (card != Browser().GetDicWord()->dictionaryCardDisplay.get() && card->Info().word == word &&
                card->IsImgLoaded())
                return card;
        return nullptr;
    }
    nlohmann::json StoredStars(const std::string& category) {
        auto client = standin.Client();
        return tools_testing::Send(*client, "GET",
                                   "/api/gamedata/dictionary/getWordsByCategoryId?category_id=" + category, childToken)
            .json();
    }

    tools_testing::TempFolder folder;
    tools_testing::StandinProcess standin;
    std::string childToken;
};

TEST_F(DictionaryStandinTest, AWordSaidIntoTheMicrophoneEarnsStarsThatAreStoredAndShownOnItsCard) {
    ASSERT_GT(standin.port(), 0);
    GameDirector::GoTo(GameDirector::Type::Dictionary, "Dictionary");
    ASSERT_TRUE(Await([] {
        auto* browser = engine::Object::FindObjectOfType<DicManager>();
        return ActiveScene() == "Dictionary" && browser && browser->Categories().size() == 2;
    }));
    Step(2);
    for (auto* display : engine::Object::FindObjectsOfType<DicLibrary::DicCategoryDisplay>())
        if (display->Category().category == "Animals") Tap(*display->gameObject());
    // The cat's page shows its picture as the first of the two frames of its
    // sprite sheet; its phonics play them in turn.
    ASSERT_TRUE(Await([] { return Cell("cat") != nullptr; }));
    Tap(*Cell("cat")->gameObject());
    DicLibrary::DicWord& page = *Browser().GetDicWord();
    engine::Image& picture = *page.dictionaryCardDisplay->spriteImg;
    ASSERT_TRUE(Await([&picture] { return picture.gameObject()->GetComponent<SpriteAnimate>() != nullptr; }));
    EXPECT_EQ(picture.sprite()->rect().width * 2, static_cast<float>(picture.sprite()->texture()->width()));
    ASSERT_TRUE(Await([&page] { return page.btnOpenDicPhonic->gameObject()->activeSelf(); }));
    Step(60);
    Tap(*page.btnOpenDicPhonic->gameObject());
    auto& sheet = *picture.gameObject()->GetComponent<SpriteAnimate>();
    ASSERT_TRUE(Await([&sheet] { return sheet.isPlaying(); }));
    std::set<const engine::Sprite*> shown;
    for (int i = 0; i < 40; ++i, Step()) shown.insert(picture.sprite().get());
    EXPECT_EQ(shown.size(), 2u) << "both frames show";
    // The three letters and then the whole word are spoken; the picture rests after them.
    ASSERT_TRUE(Await([this] {
        int spoken = 0;
        for (const auto& entry : log.Entries()) spoken += entry.message == "[TTS] OnSpeakComplete";
        return spoken == 4;
    }));
    Step(2);
    shown.clear();
    for (int i = 0; i < 40; ++i, Step()) shown.insert(picture.sprite().get());
    EXPECT_EQ(shown.size(), 1u) << "the picture rests once the phonics end";
    for (WordState leaving : {WordState::openPhonic, WordState::normal}) {
        Step(60);
        ASSERT_EQ(page.State(), leaving);
        Tap(*page.setCloseBtn->gameObject());
    }
    ASSERT_TRUE(Await([&page] { return !page.IsClick(); }));

    ASSERT_TRUE(Await([] { return Cell("dog") != nullptr; }));
    EXPECT_EQ(Cell("dog")->StarHas(), 0);
    Tap(*Cell("dog")->gameObject());
    ASSERT_EQ(page.State(), WordState::normal);
    // The phonic dictionary knows the word: its reference text is set and the phonics button shows.
    ASSERT_TRUE(Await([&page] { return page.btnOpenDicPhonic->gameObject()->activeSelf(); }));
    Step(60);

    SayWhenRecording(page, "dog");
    ASSERT_TRUE(Await([&page] { return page.IsPlayingAni(); })) << "the stand-in's score raises the stars";
    engine::Microphone::captureSource(std::make_shared<engine::SilentCapture>());
    ASSERT_TRUE(Await([&page] { return !page.IsPlayingAni(); }));
    const int stars = page.dictionaryCardDisplay->StarHas();
    EXPECT_EQ(stars, 3) << "the stand-in hears the word said right";
    const nlohmann::json rows = StoredStars("lib-animals");
    ASSERT_EQ(rows.size(), 1u) << rows;
    EXPECT_EQ(rows[0].value("word_id", ""), "dic-dog");
    EXPECT_EQ(rows[0].value("star", ""), std::to_string(stars));
    ASSERT_NE(Cell("dog"), nullptr);
    EXPECT_EQ(Cell("dog")->StarHas(), stars) << "the list card shows the stars";
}

// The content's dictionary cell of the home page, a word the library knows, in
// the scene the stand-in's configuration names for it: the word said once ends
// the exercise, the app goes on to the next activity and nothing is stored.
TEST_F(DictionaryStandinTest, TheHomeCellOfAKnownWordEndsInTheNextActivityWhenTheWordIsSaid) {
    ASSERT_GT(standin.port(), 0);
    int next = 0;
    ActivityManager::nextHomeCell = [&next](ActivityManager&) { ++next; };
    OpenContentCell("Dictionary: red");
    DicLibrary::DictPrefab* page = nullptr;
    ASSERT_TRUE(Await([&page] {
        auto* words = engine::Object::FindObjectOfType<DicLibrary::DictWordManager>(true);
        page = words ? words->dictPrefab.get() : nullptr;
        return page && page->gameObject()->activeSelf() && page->CompareWord() == "red";
    }));
    ASSERT_TRUE(Await([page] { return page->btnOpenDicPhonic->gameObject()->activeSelf(); }));
    Step(60);
    SayWhenRecording(*page, "red");
    ASSERT_TRUE(Await([&next] { return next > 0; }));
    engine::Microphone::captureSource(std::make_shared<engine::SilentCapture>());
    EXPECT_EQ(next, 1);
    EXPECT_EQ(page->display->StarHas(), 3);
    EXPECT_EQ(StoredStars("lib-colours"), nlohmann::json::array()) << "nothing is stored from a home cell";
}

TEST_F(DictionaryStandinTest, TheHomeCellOfAWordTheLibraryDoesNotKnowSaysItCannotBeFound) {
    ASSERT_GT(standin.port(), 0);
    OpenContentCell("Dictionary: bread");
    ASSERT_TRUE(Await([this] {
        for (const auto& entry : log.Entries())
            if (entry.message.starts_with("Cannot find the word")) return true;
        return false;
    }));
    auto* words = engine::Object::FindObjectOfType<DicLibrary::DictWordManager>(true);
    ASSERT_NE(words, nullptr);
    EXPECT_FALSE(words->dictPrefab->gameObject()->activeSelf());
}

} // namespace
