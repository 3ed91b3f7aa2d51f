// The recorded-words screen: its tiles and rows read from the stand-in's records of the
// signed-in child, page after page, and the replay of a recording; opened from the speech
// lab's panel in the app's own scene.
#include "tests/speechscreens/lab/WordRecordFixture.h"

#include "speechscreens/lab/WordRecordManager.h"

#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

using lab_testing::LabFixture;
using lab_testing::WordRecordFixture;

const engine::Color kRed(1.0f, 0.0f, 0.0f, 1.0f);

template <typename T>
std::vector<T*> Shown(engine::Transform* parent) {
    std::vector<T*> found;
    for (int i = 0; i < parent->childCount(); ++i)
        if (auto* part = parent->GetChild(i)->gameObject()->GetComponent<T>())
            if (part->gameObject()->activeSelf()) found.push_back(part);
    return found;
}

std::vector<WordRecorder*> Rows(WordRecordManager* screen) { return Shown<WordRecorder>(screen->words); }

// The screen over a canvas of its own, as the lab's panel opens it.
class WordRecordScreenTest : public WordRecordFixture {
protected:
    WordRecordManager* OpenScreen() {
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        // The app's sound service, which its start-up makes.
        if (!SoundManager::Instance()) engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        engine::Canvas* canvas = QuorUI::MakeCanvas("Canvas", {1280.0f, 720.0f}, 0);
        WordRecordManager* screen = WordRecordManager::Open(canvas->transform());
        EXPECT_TRUE(Await([screen] { return Shown<Recorder>(screen->records).size() == 4; }));
        return screen;
    }
    // How many requests the stand-in answered on the path.
    std::size_t Served(const std::string& path) const {
        std::ifstream log(folder.path() / "requests.log");
        std::size_t count = 0;
        for (std::string line; std::getline(log, line);) count += line.find("\"" + path + "\"") != std::string::npos;
        return count;
    }
};

// The words uploaded are listed back newest first with their scores, 49 red and 50 not, under
// the report's four tiles; a replay plays the recording that was uploaded.
TEST_F(WordRecordScreenTest, TheUploadedWordsAreListedBackAndTheirRecordingPlays) {
    const std::string record = CreateRecord();
    auto said = engine::AudioClip::Create("said", 1600, 1, 8000, false);
    Upload(record, "apple", 49, "", Quor::Services::EncodeWav(*said));
    Upload(record, "pear", 50);
    WordRecordManager* screen = OpenScreen();
    std::vector<std::pair<std::string, std::string>> tiles;
    for (Recorder* tile : Shown<Recorder>(screen->records))
        tiles.emplace_back(tile->scoreText->text(), tile->standardText->text());
    EXPECT_EQ(tiles, (std::vector<std::pair<std::string, std::string>>{
                         {"49%", "Pronunciation"}, {"0%", "Fluency"}, {"1", "Practices"}, {"2", "Vocabulary"}}));
    ASSERT_TRUE(Await([screen] { return Rows(screen).size() == 2; }));
    const auto rows = Rows(screen);
    EXPECT_EQ(rows[0]->word->text(), "pear");
    EXPECT_EQ(rows[0]->scoreText->text(), "50%");
    EXPECT_NE(rows[0]->scoreText->color(), kRed);
    EXPECT_EQ(rows[1]->word->text(), "apple");
    EXPECT_EQ(rows[1]->scoreText->text(), "49%");
    EXPECT_EQ(rows[1]->scoreText->color(), kRed);
    StartedSounds();
    Tap(*rows[1]->repeatBtn->gameObject());
    ASSERT_TRUE(Await([&] { return rows[1]->voice != nullptr; }));
    EXPECT_EQ(rows[1]->voice->samples(), 1600);
    EXPECT_EQ(StartedSounds().size(), 1u);
}

// Twenty-five words come in three pages; each "load more" asks for the next page, no row comes
// twice (also when the second page is asked for twice before it arrives), and after the last
// page the button is grey and takes no more taps.
TEST_F(WordRecordScreenTest, LoadMoreWalksThroughThePagesToAGreyButton) {
    const std::string record = CreateRecord();
    for (int i = 0; i < 25; ++i) Upload(record, "word" + std::to_string(i), 60);
    WordRecordManager* screen = OpenScreen();
    for (std::size_t shown : {10u, 20u, 25u}) {
        ASSERT_TRUE(Await([&] { return Rows(screen).size() == shown; })) << shown;
        EXPECT_EQ(screen->loadMoreBtn->interactable(), shown < 25) << shown;
        // Page 2 is asked for twice before its answer can arrive; page 3 by a tap.
        if (shown == 10) {
            screen->LoadMore();
            screen->LoadMore();
        }
        if (shown == 20) Tap(*screen->loadMoreBtn->gameObject());
    }
    // The second answer for page 2 may still be on its way.
    ASSERT_TRUE(Await([this] { return Served("/api/speech_word_record/record/words/records") == 4u; }));
    std::set<std::string> words;
    for (WordRecorder* row : Rows(screen)) words.insert(row->word->text());
    EXPECT_EQ(words.size(), 25u);
    EXPECT_EQ(screen->currentPage, 3);
    EXPECT_EQ(screen->loadMoreBtn->GetComponent<engine::Image>()->color(), engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    // A tap on the grey button asks for nothing: the report asked for later is the next request.
    TapAt(*vorlex::CentreOnScreen(*screen->loadMoreBtn->gameObject()));
    screen->CloneRecordObj();
    ASSERT_TRUE(Await([screen] { return Shown<Recorder>(screen->records).size() == 8; }));
    EXPECT_EQ(Served("/api/speech_word_record/record/words/records"), 4u);
    EXPECT_EQ(Rows(screen).size(), 25u);
}

// A child without recorded words sees the single red "Empty" row with 0 %.
TEST_F(WordRecordScreenTest, NoRecordsShowTheEmptyRow) {
    WordRecordManager* screen = OpenScreen();
    ASSERT_TRUE(Await([screen] { return !Rows(screen).empty(); }));
    const auto rows = Rows(screen);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->word->text(), "Empty");
    EXPECT_EQ(rows[0]->scoreText->text(), "0%");
    EXPECT_EQ(rows[0]->scoreText->color(), kRed);
    EXPECT_FALSE(screen->loadMoreBtn->interactable());
}

// Opened from the speech lab's panel in the app's scene, a recording whose address ends in
// "../../prefs.wav" plays from memory and leaves the data folder as it was; the exit button
// takes the screen away with its holder.
class WordRecordFromLabTest : public LabFixture {};

TEST_F(WordRecordFromLabTest, TheLabOpensTheScreenAndAReplayWritesNoFile) {
    tagWords["easy"] = "[" + Word("cat") + "]";
    routes["/api/speech_word_record/report"] = R"({"pronunciation_score":80})";
    const std::string address = server.BaseUrl() + "/records/../../prefs.wav";
    routes["/api/speech_word_record/record/words/records"] =
        R"({"words_records":[{"text":"cat","score":80,"sound_uri":")" + address +
        R"("}],"currentPage":1,"totalPages":1})";
    const std::filesystem::path data = engine::Application::persistentDataPath();
    std::ofstream(data / "prefs.wav") << "keep";
    auto files = [&] {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data))
            names.insert(entry.path().string());
        return names;
    };
    OpenAndAwaitMic();
    Tap(*engine::GameObject::Find("SpeechLebAddOn(Clone)/RecordsButton"));
    auto* screen = engine::Object::FindObjectOfType<WordRecordManager>();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(Await([screen] { return Rows(screen).size() == 1; }));
    EXPECT_EQ(RequestsOf("/api/speech_word_record/record/words/records")[0].Query("page"), "1");
    const auto before = files();
    WordRecorder* row = Rows(screen)[0];
    Tap(*row->repeatBtn->gameObject());
    ASSERT_TRUE(Await([row] { return row->voice != nullptr; }));
    EXPECT_EQ(files(), before);
    std::ifstream kept(data / "prefs.wav");
    std::string text;
    kept >> text;
    EXPECT_EQ(text, "keep");
    Tap(*screen->exitBtn->gameObject());
    Step(2);
    EXPECT_EQ(engine::Object::FindObjectOfType<WordRecordManager>(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("SpeechLebAddOn(Clone)/WordRecordHolder"), nullptr);
    EXPECT_TRUE(SpeechLabAddOn::SpLManager::IsLive());
}

} // namespace

namespace {

// Answers of the wrong form show nothing of themselves and break nothing: the screen keeps
// what it had, and a recording that is missing or no WAV plays nothing.
TEST_F(WordRecordFromLabTest, BadAnswersShowNothingAndBreakNothing) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Canvas* canvas = QuorUI::MakeCanvas("Canvas", {1280.0f, 720.0f}, 0);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not json", "not json"},
        {"[]", "[]"},
        {R"({"pronunciation_score":"high"})", R"({"words_records":"none"})"},
        {R"({"fluency_score":1.5e300})", R"({"words_records":[{"text":5,"score":50}]})"},
        {R"({"_id":7})", R"({"words_records":[{"text":"cat","score":"high"}]})"},
    };
    for (const auto& [report, list] : cases) {
        routes["/api/speech_word_record/report"] = report;
        routes["/api/speech_word_record/record/words/records"] = list;
        const std::size_t asked = RequestsOf("/api/speech_word_record/record/words/records").size();
        WordRecordManager* screen = WordRecordManager::Open(canvas->transform());
        ASSERT_TRUE(Await([&] {
            return RequestsOf("/api/speech_word_record/record/words/records").size() > asked &&
                   RequestsOf("/api/speech_word_record/report").size() > asked;
        })) << list;
        Step(5);
        EXPECT_TRUE(Shown<Recorder>(screen->records).empty()) << report;
        EXPECT_TRUE(Rows(screen).empty()) << list;
        EXPECT_EQ(screen->currentPage, 0) << list;
        screen->ClosePanel();
        Step();
    }
    // Recordings that do not download or are no WAV leave the row without a voice.
    routes["/api/speech_word_record/record/words/records"] =
        R"({"words_records":[{"text":"a","score":50,"sound_uri":")" + Media("missing.wav") +
        R"("},{"text":"b","score":50,"sound_uri":")" + Media("b.png") + R"("}],"currentPage":1,"totalPages":1})";
    WordRecordManager* screen = WordRecordManager::Open(canvas->transform());
    ASSERT_TRUE(Await([&] { return Rows(screen).size() == 2; }));
    const std::size_t before = server.RequestCount();
    for (WordRecorder* row : Rows(screen)) row->WordRepeat();
    ASSERT_TRUE(AwaitRequests(before + 2));
    Step(10);
    for (WordRecorder* row : Rows(screen)) EXPECT_EQ(row->voice, nullptr) << row->word->text();
    EXPECT_FALSE(DialogUp());
}

} // namespace
