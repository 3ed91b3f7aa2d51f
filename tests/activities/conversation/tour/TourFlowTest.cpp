// The tour played from the app's own scenes against the loopback server: the
// office's mission list built from the stand-in's quest list, a quest button
// tapped, the town loaded with its characters, the lines said, the child's
// answers recorded by the speak button and heard by the loopback recogniser,
// matched and replied to with the star animation, the result,
// the progress saved and the next quest loaded; and a quest of a lesson of the
// learning path ending in the next activity.
#include "activities/conversation/tour/MissionPanel.h"
#include "activities/conversation/tour/NpcController.h"
#include "activities/conversation/tour/NpcManager.h"
#include "activities/conversation/tour/QuestManager.h"
#include "activities/conversation/tour/TalkingMessagePanel.h"
#include "seams/activities/QuestDataMapper.h"
#include "app/AppScenes.h"
#include "backend/net/ValidateData.h"
#include "backend/startup/GameConfig.h"
#include "backend/storage/ChildrenGameData.h"
#include "backend/storage/ChildrenProfile.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/PlayerDataManager.h"
#include "learning/ActivityDataManager.h"
#include "learning/ActivityManager.h"
#include "learning/ResultStar.h"
#include "tests/backend/RequestFixture.h"
#include "tests/activities/conversation/tour/TourScenesSetup.h"
#include "tests/backend/scenes/LoadingFixture.h"
#include "speechscreens/buttons/SttButton.h"
#include "tests/speech/SpokenWord.h"
#include "tests/support/NetworkWait.h"
#include "tests/support/TestFiles.h"
#include "tests/tools/StandinProcess.h"

#include "foundation/ui/DialogHandleUI.h"
#include "foundation/utility/Converters.h"
#include "foundation/ui/VorlexDialog.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Texture2D.h"
#include "engine/media/CaptureSource.h"
#include "engine/media/Microphone.h"
#include "engine/net/WebTransport.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/text/Strings.h"

#include <nlohmann/json.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <string>
#include <vector>

namespace {

using State = TalkingMessagePanel::EConversationState;

class TourFlowTest : public backend_testing::LoadingFixture<backend_testing::RequestFixture> {
protected:
    TourFlowTest() {
        tour_testing::UseTourScenes();
        server.On("GET", "/api/game/category", [this](const testing_support::RecordedRequest& request) {
            return request.Query("game_type") == std::optional<std::string>("CHR")
                       ? testing_support::Reply(200, Content("categories"))
                       : testing_support::Reply(404, "none");
        });
        server.On("GET", "/api/game", [this](const testing_support::RecordedRequest& request) {
            ++scriptRequests;
            const std::string id = request.Query("game_id").value_or("");
            return testing_support::Reply(200, Content(id));
        });
        server.OnRegex("GET", "/media/.*", [](const testing_support::RecordedRequest&) {
            engine::Texture2D texture(4, 4);
            const std::vector<std::uint8_t> bytes = texture.EncodeToPNG();
            testing_support::Reply reply(200, std::string(bytes.begin(), bytes.end()));
            reply.contentType = "image/png";
            return reply;
        });
        server.On("GET", "/api/learningpath/level",
                  testing_support::Reply(200, R"([{"name":"L1","startIndex":0,"endIndex":1}])"));
        server.On("GET", "/api/learningpath", [this](const testing_support::RecordedRequest&) {
            return testing_support::Reply(200, R"([{"_id":"u0","name":"Unit","lessons":[{"_id":"l0","activities":[)" +
                                                   LessonActivity() + "]}]}]");
        });
        server.On("GET", "/api/learningpath/user", testing_support::Reply(200, "[]"));
        server.On("GET", "/api/storygame", testing_support::Reply(200, "[]"));
        // The recogniser hears the texts of `heard` in turn and keeps the reference texts it was given;
        // the child's token for it comes from the same server.
        Setting("speech_stt_base", server.BaseUrl() + "/stt");
        speechToken = [] { return backend_testing::SpeechToken("speech-token"); };
        server.On("POST", "/stt", [this](const testing_support::RecordedRequest& request) {
            const auto assessment = Converters::DecodeBase64(request.Header("Pronunciation-Assessment"));
            references.push_back(
                assessment ? nlohmann::json::parse(*assessment, nullptr, false).value("ReferenceText", "") : "");
            const std::string text = heard.empty() ? "" : heard.front();
            if (!heard.empty()) heard.pop_front();
            return testing_support::Reply(200, R"({"RecognitionStatus":"Success","DisplayText":")" + text +
                                                   R"(","NBest":[{"Display":")" + text +
                                                   R"(","AccuracyScore":90,"PronScore":90,"Words":[]}]})");
        });
        AnswerTheRest();
        Net();
        ActivityManager::showActivityReward = [this](bool, ActivityManager::RootData) { ++ended; };
        ValidateData::loadScene = [this](SceneName scene, engine::LoadSceneMode) {
            loaded.push_back(engine::EnumName(scene));
        };
        TalkingMessagePanel::speak = [this](const std::string& text, const std::string&, std::function<void()> done) {
            spoken.push_back(text);
            done();
        };
    }

    // A file of the stand-in's tour content, its media pointing at the loopback server.
    std::string Content(const std::string& name) const {
        const std::string text =
            testing_support::DiskText(testing_support::TestFile("../examples/content/games/CHR/" + name + ".json"));
        return engine::Replace(text, "${origin}", server.BaseUrl());
    }

    // The tour's activity of the stand-in's lesson "Birds".
    std::string LessonActivity() const {
        const auto path = nlohmann::json::parse(
            testing_support::DiskText(testing_support::TestFile("../examples/content/documents/learningpath.json")));
        for (const auto& unit : path)
            for (const auto& lesson : unit["lessons"])
                for (const auto& activity : lesson["activities"])
                    if (activity["game_data"][0]["game_type"] == "CHR") {
                        nlohmann::json played = activity;
                        if (script) played["config"]["data"] = *script;
                        return engine::Replace(played.dump(), "${origin}", server.BaseUrl());
                    }
        return "{}";
    }

    bool Await(const std::function<bool()>& condition, int frames = 3000) { return RunUntil(condition, frames); }

    // The child's answer through the speech service, once the microphone is
    // open: the speak button's own recording, which the recogniser hears as the text.
    void Say(const std::string& text) {
        ASSERT_TRUE(Await([] { return TalkingMessagePanel::ConverState == State::Listening; }));
        const std::size_t before = references.size();
        heard.push_back(text);
        ASSERT_TRUE(Await([&] { return references.size() > before; }));
    }

    // Opens the lesson's tour activity as the learning path does.
    void OpenLesson() {
        auto init = ActivityDataManager::Instance()->Init(false, false);
        ASSERT_TRUE(Await([&] { return init.IsCompleted(); }));
        ASSERT_TRUE(init.Result());
        bool mapped = false;
        ActivityDataManager::Instance()->GetDataWithMapping(0, [&](std::int32_t) { mapped = true; });
        ASSERT_TRUE(Await([&] { return mapped; }));
        ActivityManager::Instance()->StartActivity(false);
    }

    std::vector<std::string> spoken;
    std::deque<std::string> heard;
    std::vector<std::string> references;
    int scriptRequests = 0;
    int ended = 0;
    // The script the lesson's activity carries in place of its own.
    std::optional<std::string> script;
    std::vector<std::string> loaded;
};

TEST_F(TourFlowTest, AFreePlayQuestFromTheMissionList) {
    PlayerDataManager::Instance()->unitInfoType = ActivityUnitInfoType::PLAYGROUND;
    manager->LoadScene(SceneName::Office);
    ASSERT_TRUE(Await([] { return engine::Object::FindObjectsOfType<QuestItem>().size() == 5; }));
    std::vector<MissionItemNew*> rows = engine::Object::FindObjectsOfType<MissionItemNew>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->_label->text(), "Around town");
    EXPECT_EQ(rows[0]->_status, MissionItem::EStatus::Passed);
    EXPECT_EQ(rows[1]->_status, MissionItem::EStatus::Active);

    engine::Object::FindObjectsOfType<QuestItem>()[0]->OnButtonClick();
    ASSERT_TRUE(Await([this] { return ActiveScene() == "EmptyScene1"; }));
    // Pira waves before the first line, then greets the child by the names of the line.
    ASSERT_TRUE(Await([this] { return !spoken.empty(); }));
    EXPECT_EQ(spoken[0], "Hello! I am Pira. What is your name?");
    Say("My name is Anna");
    EXPECT_EQ(references.back(), "my name is") << "the recogniser is told the expected text";
    ASSERT_TRUE(Await([] { return engine::Object::FindObjectOfType<ResultStar>() != nullptr; })) << "the stars";
    ASSERT_TRUE(Await([this] { return spoken.size() >= 2; }));
    EXPECT_EQ(spoken[1], "Hi Anna!");
    EXPECT_EQ(PlayerDataManager::Instance()->Name(), "Anna");

    ASSERT_TRUE(Await([this] { return spoken.size() >= 3; }));
    EXPECT_EQ(spoken[2], "What is it?");
    const std::string word = QuestManager::Instance()->AskingWord()[1];
    Say("it is a " + word);
    EXPECT_EQ(references.back(), "it is a " + word);
    ASSERT_TRUE(Await([this] { return spoken.size() >= 4; }));
    EXPECT_EQ(spoken[3], "Yes, it is " + QuestManager::Instance()->AskingWord()[0] + word + "!");
    ASSERT_TRUE(Await([this] { return spoken.size() >= 5; }));
    EXPECT_EQ(spoken[4], "Nice to meet you, Anna. Goodbye!");

    // The quest is over: the progress is saved and the next quest is asked for.
    const int before = scriptRequests;
    ASSERT_TRUE(Await([] { return PlayerDataManager::Instance()->GetActiveLevel() == 1; }));
    ASSERT_TRUE(Await([&] { return scriptRequests > before || ActiveScene() == "Office"; }));
    ASSERT_TRUE(Await([this] { return ActiveScene() == "Office"; }));
}

TEST_F(TourFlowTest, ALearningPathQuestEndsInTheNextActivity) {
    OpenLesson();
    ASSERT_TRUE(Await([this] { return ActiveScene() == "EmptyScene1"; }));
    ASSERT_TRUE(Await([this] { return spoken.size() >= 2; }));
    EXPECT_THAT(spoken[0], ::testing::StartsWith("H"));
    EXPECT_EQ(spoken[1], "What is it?");
    const std::string word = QuestManager::Instance()->AskingWord()[1];
    const std::string other = word == "cat" ? "dog" : "cat";
    Say("it is " + other);
    ASSERT_TRUE(Await([this] { return spoken.size() >= 3; }));
    EXPECT_EQ(spoken[2], "No, it is not " + other + ".");
    ASSERT_TRUE(Await([this] { return spoken.size() >= 4; }));
    EXPECT_EQ(spoken[3], "What is it?") << "the line again";
    Say("it is " + word);
    ASSERT_TRUE(Await([this] { return spoken.size() >= 5; }));
    EXPECT_EQ(spoken[4], "Yes! It is a " + word + ".");
    ASSERT_TRUE(Await([this] { return ended == 1; }));
    EXPECT_EQ(scriptRequests, 0) << "the script came with the activity";
}

// The child's answers heard for real: espeak-ng says them into the
// microphone, the stand-in recognises them against the step's expected texts.
class TourStandinTest : public TourFlowTest {
protected:
    TourStandinTest()
        : standin(
              folder.path() / "data", folder.path() / "requests.log",
              {"--app-settings", VORLEX_SETTINGS, "--app-settings-out", (folder.path() / "settings.json").string()}) {
        const auto settings =
            nlohmann::json::parse(testing_support::DiskText(folder.path() / "settings.json"), nullptr, false);
        EXPECT_TRUE(settings.is_object());
        if (!settings.is_object()) return;
        for (const char* key : {"speech_region", "speech_stt_base"}) Setting(key, settings.value(key, ""));
        // The loopback server gives the child the stand-in's tokens, as the product's server does.
        speechToken = [this] { return backend_testing::SpeechToken(standin.SpeechToken()); };
    }

    // The child says the text once the speak button records; the answer is
    // back when the conversation has left listening.
    void SayAloud(const std::string& text) {
        ASSERT_TRUE(Await([] {
            auto* button = engine::Object::FindObjectOfType<SttButton>();
            return TalkingMessagePanel::ConverState == State::Listening && button && button->_isStart;
        }));
        auto clip = speech_testing::SpokenWord(text);
        ASSERT_TRUE(clip);
        engine::Microphone::captureSource(std::make_shared<engine::ClipCapture>(*clip));
        // While the recording is with the stand-in's recogniser, a frame passes only once its
        // transfer can move on: the button's time-out for the answer runs in engine time, which
        // would otherwise pass faster than the recogniser works on a busy machine.
        ASSERT_TRUE(RunUntil(
            [] {
                auto* button = engine::Object::FindObjectOfType<SttButton>();
                if (button && button->isWaiting()) engine::WebTransport::WaitForActivity(std::chrono::seconds(1));
                else testing_support::AwaitLoopback();
                return TalkingMessagePanel::ConverState != State::Listening;
            },
            3000));
        engine::Microphone::captureSource(std::make_shared<engine::SilentCapture>());
    }

    tools_testing::TempFolder folder;
    tools_testing::StandinProcess standin;
};

TEST_F(TourStandinTest, ALearningPathQuestAnsweredAloud) {
    ASSERT_GT(standin.port(), 0);
    OpenLesson();
    ASSERT_TRUE(Await([this] { return spoken.size() >= 2; }));
    EXPECT_EQ(spoken[1], "What is it?");
    const std::string word = QuestManager::Instance()->AskingWord()[1];
    SayAloud("it is a " + word);
    ASSERT_TRUE(Await([this] { return spoken.size() >= 3; }));
    EXPECT_EQ(spoken[2], "Yes! It is a " + word + ".");
    ASSERT_TRUE(Await([this] { return ended == 1; }));
}

struct BadScript {
    friend void PrintTo(const BadScript& c, std::ostream* out) { *out << c.name; }
    const char* name;
    const char* script;
};

class TourBadContentTest : public TourFlowTest, public ::testing::WithParamInterface<BadScript> {};

// A script that cannot be played ends in the faulty-content dialog, whose OK leads home.
TEST_P(TourBadContentTest, EndsInTheFaultyContentDialog) {
    script = GetParam().script;
    OpenLesson();
    ASSERT_TRUE(Await([] {
        auto* view = VorlexDialog::Dialog();
        return view && view->GetComponent<engine::CanvasGroup>()->blocksRaycasts();
    }));
    EXPECT_NE(VorlexDialog::Dialog()->contentText->text().find("Fix on Web Tools"), std::string::npos);
    VorlexDialog::Dialog()->positiveBtn->onClick().Invoke();
    Step(20);
    EXPECT_EQ(loaded, std::vector<std::string>{"newLearningPath"});
    EXPECT_EQ(ended, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, TourBadContentTest,
    ::testing::Values(BadScript{"NotJson", "not a script"}, BadScript{"Empty", ""}, BadScript{"NoSteps", "{}"},
                      BadScript{"WrongTypes", R"({"output":"hello","input":7})"},
                      BadScript{"SlotWithoutWords", R"({"nTalking":[1],"output":[{"txtData":{"txts":[["Look!"]],
                                 "txtObjects":[{"libraries":[{"_id":"none","words":[]}],"options":[1]}]}}]})"},
                      BadScript{"SlotWithoutLibraries", R"({"output":[{"txtData":{"txts":[["Look!"]],
                                 "txtObjects":[{"libraries":[],"options":[1]}]}}]})"}),
    [](const ::testing::TestParamInfo<BadScript>& info) { return std::string(info.param.name); });

} // namespace
