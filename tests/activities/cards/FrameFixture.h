#pragma once
#include "activities/cards/frame/FrameTestActivity.h"
#include "activities/cards/frame/RectMapperHandler.h"
#include "activities/cards/frame/TTSDADButton.h"
#include "app/AppScenes.h"
#include "app/ScreenPoints.h"
#include "backend/net/ValidateData.h"
#include "backend/startup/GameConfig.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/files/WavFile.h"
#include "foundation/ui/DialogHandleUI.h"
#include "foundation/ui/UiBuild.h"
#include "foundation/ui/VorlexDialog.h"
#include "learning/ActivityDataManager.h"
#include "learning/ActivityManager.h"
#include "liveclass/records/LiveGameEntry.h"
#include "tests/activities/cards/FingerTap.h"
#include "tests/backend/RequestFixture.h"
#include "tests/backend/scenes/LoadingFixture.h"

#include "engine/app/Application.h"
#include "engine/app/Input.h"
#include "engine/core/Object.h"
#include "engine/graphics/Texture2D.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cards_testing {

// A test parameter's name as GoogleTest takes it: letters and digits, every other character '_'.
inline std::string ParamName(std::string name) {
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

// Seconds every recorded word of the loopback server lasts, and a sound with "long" in its name.
inline constexpr float kSoundSeconds = 0.5f;
inline constexpr float kLongSoundSeconds = 4.0f;
inline constexpr int kSoundRate = 8000;

// The frame's test game played from a lesson of the learning path, in the
// app's own video-lesson scene, against the loopback server: the learning
// path holds one activity of the games given, the game route answers the
// content of `games` by id, pictures (".png") and sounds (".wav") under
// /media/ are made on request, and a link with "missing" in it answers 404.
// Scene switches of the dialogs are recorded, and so is the end of the activity.
class FrameFixture : public backend_testing::LoadingFixture<backend_testing::RequestFixture> {
protected:
    FrameFixture() {
        auto child = std::make_shared<ChildrenProfile>();
        child->_id = "kid";
        LocalDataPlayer::ChildrenProfile(child);
        LocalDataPlayer::ChildrenGameData(std::make_shared<ChildrenGameData>());
        vorlex::RegisterAppScenes();
        GameConfig::Instance()->configData.sceneConfig.insert_or_assign(
            "FRAME_TEST", SceneConfig{"FRAME_TEST", {"MovieGame"}, "Games/FrameTest"});
        server.On("GET", "/api/learningpath/level",
                  testing_support::Reply(200, R"([{"name":"L1","startIndex":0,"endIndex":1}])"));
        server.On("GET", "/api/learningpath",
                  [this](const testing_support::RecordedRequest&) { return testing_support::Reply(200, Units()); });
        server.On("GET", "/api/learningpath/user", testing_support::Reply(200, "[]"));
        server.On("GET", "/api/storygame", testing_support::Reply(200, "[]"));
        // The server is up; a review build is one whose version the record's report names.
        server.On("GET", "/api/server_status", testing_support::Reply(200, R"({"status":true})"));
        server.On("GET", "/api/server", [this](const testing_support::RecordedRequest&) {
            const std::string version = "\"" + engine::Application::version() + "\"";
            return testing_support::Reply(200, R"({"version":[)" + version + R"(],"report":[)" +
                                                   (reviewBuild ? version : "") + "]}");
        });
        server.On("GET", "/api/game", [this](const testing_support::RecordedRequest& request) {
            const auto found = games.find(request.Query("game_id").value_or(""));
            return found == games.end() ? testing_support::Reply(404, "no game")
                                        : testing_support::Reply(200, found->second);
        });
        server.OnRegex("GET", "/media/.*", [this](const testing_support::RecordedRequest& request) {
            if (request.path.find("missing") != std::string::npos) return testing_support::Reply(404, "gone");
            const auto named = soundSeconds.find(request.path.substr(request.path.rfind('/') + 1));
            float seconds = request.path.find("long") != std::string::npos ? kLongSoundSeconds : kSoundSeconds;
            if (named != soundSeconds.end()) seconds = named->second;
            testing_support::Reply reply(200, request.path.ends_with(".wav") ? Wav(seconds) : Png());
            reply.contentType = request.path.ends_with(".wav") ? "audio/wav" : "image/png";
            return reply;
        });
        // Jewels credited by a game: the server answers with rewardStatus.
        server.On("POST", "/api/reward/child", [this](const testing_support::RecordedRequest&) {
            return testing_support::Reply(rewardStatus, rewardStatus == 200 ? "[]" : "refused");
        });
        // Routes a test adds by method and path; the others answer "{}".
        for (const char* method : {"GET", "POST"})
            server.OnRegex(method, ".*", [this, method](const testing_support::RecordedRequest& request) {
                const auto found = routes.find(std::string(method) + " " + request.path);
                return found == routes.end() ? testing_support::Reply(200, "{}") : found->second(request);
            });
        AnswerTheRest();
        Net();
        ValidateData::loadScene = [this](SceneName scene, engine::LoadSceneMode) {
            loaded.push_back(engine::EnumName(scene));
        };
        ActivityManager::showActivityReward = [this](bool, ActivityManager::RootData) { ++ended; };
    }

    // A picture of two frames side by side (a sprite sheet of two columns).
    static std::string Png() {
        engine::Texture2D texture(8, 4);
        const std::vector<std::uint8_t> bytes = texture.EncodeToPNG();
        return std::string(bytes.begin(), bytes.end());
    }
    static std::string Wav(float seconds = kSoundSeconds) {
        const auto samples = static_cast<std::int32_t>(seconds * kSoundRate);
        auto clip = engine::AudioClip::Create("word", samples, 1, kSoundRate, false);
        const std::vector<std::uint8_t> bytes = Quor::Services::EncodeWav(*clip);
        return std::string(bytes.begin(), bytes.end());
    }

    std::string Media(const std::string& name) const { return server.BaseUrl() + "/media/" + name; }

    // The learning path: one unit, one lesson, one activity of `gameData` (a JSON list).
    std::string Units() const {
        return R"([{"_id":"u0","name":"Unit","lessons":[{"_id":"l0","activities":[{"_id":"a0","title":"Frame",)"
               R"("game_data":)" +
               gameData + "}]}]}]";
    }

    // Loads the learning path and starts its activity as the learning path does.
    void OpenActivity() {
        auto init = ActivityDataManager::Instance()->Init(false, false);
        ASSERT_TRUE(Await([&] { return init.IsCompleted(); }));
        ASSERT_TRUE(init.Result());
        bool mapped = false;
        ActivityDataManager::Instance()->GetDataWithMapping(0, [&](std::int32_t) { mapped = true; });
        ASSERT_TRUE(Await([&] { return mapped; }));
        ActivityManager::Instance()->StartActivity(false);
    }

    // Starts the activity and waits until its game exists.
    template <typename Game = FrameTestActivity>
    void StartGame() {
        OpenActivity();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Await([] { return engine::Object::FindObjectOfType<Game>() != nullptr; }));
    }

    // Starts the game and waits until its question has been asked: taps count.
    void StartAndAsk() {
        StartGame();
        ASSERT_TRUE(Await([] { return RectMapperHandler::IsLive() && Handler().isQuestionEnd; }));
    }

    // The live class's game host on a canvas of the open scene, with its countdown.
    LiveClass::LiveGameEntry* MakeLiveClass() {
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::Canvas* canvas = QuorUI::MakeCanvas("ClassCanvas", {1280.0f, 720.0f}, 0);
        engine::RectTransform* host = QuorUI::MakeRect("GameEntry", canvas->transform(), {1280.0f, 720.0f});
        auto* entry = host->gameObject()->AddComponent<LiveClass::LiveGameEntry>();
        entry->timeAtkManager = engine::GameObject::Create("TimeAtk")->AddComponent<TimeAtkManager>();
        Step();
        return entry;
    }

    // A class game finished with time left: its countdown stopped, the result
    // (3 jewels) 3 s later and only once, and the game's template gone.
    void ExpectThreeJewelsLater(LiveClass::LiveGameEntry& entry) {
        EXPECT_FALSE(entry.timeAtkManager->IsCounting());
        Wait(2.8f);
        EXPECT_TRUE(entry.results.empty());
        Wait(0.3f);
        EXPECT_EQ(entry.results, std::vector<std::int32_t>{3});
        Wait(30.0f);
        EXPECT_EQ(entry.results, std::vector<std::int32_t>{3});
        EXPECT_FALSE(entry._activePrefab);
    }

    static RectMapperHandler& Handler() { return *RectMapperHandler::Instance(); }
    static TTSDADButton& Button(std::size_t index) { return *Handler().buttonList.at(index); }
    // The button of the rectangle whose startX is given.
    static TTSDADButton& ButtonAt(const std::string& startX) {
        for (const auto& button : Handler().buttonList)
            if (button && button->createButtonData->rectData.startX == startX) return *button;
        throw std::out_of_range("no button at " + startX);
    }

    // A finger down and up at the centre of the object, through the engine's input.
    void Tap(engine::GameObject& object) {
        cards_testing::FingerTap(object, [this] { Step(); });
    }

    // Steps the clock by `seconds`.
    void Wait(float seconds) { Step(static_cast<int>(seconds / kDefaultDt + 0.5f)); }

    static bool DialogUp() {
        auto* view = VorlexDialog::Dialog();
        return view && view->GetComponent<engine::CanvasGroup>()->blocksRaycasts();
    }
    static std::string DialogText() { return VorlexDialog::Dialog()->contentText->text(); }
    // The faulty-content dialog is up with the message, and its OK leads home.
    void ExpectFaultyContent(const std::string& message) {
        ASSERT_TRUE(Await([] { return DialogUp(); }));
        EXPECT_EQ(DialogText(), message);
        TapOk();
        EXPECT_EQ(loaded, std::vector<std::string>{"newLearningPath"});
    }

    // The class countdown, never under 11 s, runs out and its result, 1 jewel, shows at once, once.
    void ExpectTimeOutResult(LiveClass::LiveGameEntry& entry) {
        Wait(10.4f);
        EXPECT_TRUE(entry.results.empty());
        Wait(0.7f);
        EXPECT_EQ(entry.results, std::vector<std::int32_t>{1});
        Step();
        EXPECT_FALSE(entry._activePrefab);
        Wait(5.0f);
        EXPECT_EQ(entry.results, std::vector<std::int32_t>{1});
    }

    void TapOk() {
        VorlexDialog::Dialog()->positiveBtn->onClick().Invoke();
        Step(20);
    }

    std::size_t GameRequests() const {
        std::size_t count = 0;
        for (const auto& request : server.Requests()) count += request.path == "/api/game";
        return count;
    }

    // One word of a set: its text, whether it is correct and its recorded sound (type "sound").
    std::string Word(const std::string& text, bool correct, const std::string& extra = "") const {
        return R"({"text":")" + text + R"(","is_correct":)" + (correct ? "true" : "false") + R"(,"img_uri":")" +
               Media(text + ".png") + R"(","sound_uri":")" + Media(text + ".wav") + R"(","type":"sound")" + extra + "}";
    }
    // A rectangle from its left edge, 20 % wide, in the lower half.
    static std::string Rect(int startX, int nextIndex = -1) {
        return R"({"startX":")" + std::to_string(startX) + R"(","startY":"20","endX":")" + std::to_string(startX + 20) +
               R"(","endY":"50","nextIndex":)" + std::to_string(nextIndex) + "}";
    }
    // A content set of the given words and rectangles (JSON lists without brackets) and further fields.
    std::string Set(const std::string& id, const std::string& objects, const std::string& rects,
                    const std::string& extra = "") const {
        return R"({"_id":")" + id + R"(","img_uri":")" + Media("scene.png") + R"(","objects":[)" + objects +
               R"(],"rectEvent":[)" + rects + R"(],"learned_words":[{"word":")" + id +
               R"("}],"reward":[{"name":"jewel","amount":1}])" + extra + "}";
    }
    // The learning path's one game of type gameType, id g1, over the listed sets.
    void OneGame(const std::string& subIds, bool endingEffect = false, const std::string& extra = "") {
        gameData = R"([{"game_type":")" + gameType + R"(","game_id":"g1","ending_effect":)" +
                   std::string(endingEffect ? "true" : "false") + R"(,"sub_id_list":[)" + subIds + "]" + extra + "}]";
    }

    std::string gameType = "FRAME_TEST";
    std::string gameData = "[]";
    // Seconds of the sounds named here (by file name), before the rule of "long".
    std::map<std::string, float> soundSeconds;
    bool reviewBuild = false;
    int rewardStatus = 200;
    std::map<std::string, std::string> games;
    // Further routes by "<method> <path>", answered before the rest.
    std::map<std::string, std::function<testing_support::Reply(const testing_support::RecordedRequest&)>> routes;
    std::vector<std::string> loaded;
    int ended = 0;
};

} // namespace cards_testing
