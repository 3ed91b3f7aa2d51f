/*
 * Runs frame games from served learning-path data through to their reward or error dialog. A test
 * fills gameData, games and routes, often through the JSON builders; the handlers read these when
 * a request arrives, so they must be set before the content is fetched. OpenActivity then loads
 * the path and starts the activity. Scene loads and reward displays are replaced by hooks that
 * record into loaded and ended. The live-class helpers instead check the results list of a
 * LiveGameEntry against simulated time.
 */
#include "tests/activities/frame/FrameFixture.h"

#include "tests/support/LoopbackMedia.h"

#include "learning/video/SubTitleManager.h"

#include "engine/json/JsonValue.h"

#include <cctype>
#include <stdexcept>

namespace cards_testing {

// Turns "a-b c" into "a_b_c", since test names accept only letters, digits and underscores. The
// cast matters because std::isalnum is undefined for negative char values.
std::string ParamName(std::string name) {
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

FrameFixture::FrameFixture() {
    backend_testing::ChooseNewChild("kid");
    vorlex::RegisterAppScenes();
    GameConfig::Instance()->configData.sceneConfig.insert_or_assign(
        "FRAME_TEST", SceneConfig{"FRAME_TEST", {"MovieGame"}, "Games/FrameTest"});
    server.On("GET", "/api/learningpath/level",
              testing_support::Reply(200, R"([{"name":"L1","startIndex":0,"endIndex":1}])"));
    // Units() runs on each request, so gameData assigned after construction is still served.
    server.On("GET", "/api/learningpath",
              [this](const testing_support::RecordedRequest&) { return testing_support::Reply(200, Units()); });
    server.On("GET", "/api/learningpath/user", testing_support::Reply(200, "[]"));
    server.On("GET", "/api/storygame", testing_support::Reply(200, "[]"));
    backend_testing::AnswerServerUp(server, reviewBuild);
    // An id that is not in games gets a 404, which lets a test provoke a game that cannot be
    // fetched.
    server.On("GET", "/api/game", [this](const testing_support::RecordedRequest& request) {
        const auto found = games.find(request.Query("game_id").value_or(""));
        return found == games.end() ? testing_support::Reply(404, "no game")
                                    : testing_support::Reply(200, found->second);
    });
    // The path alone decides the answer. "missing" wins over everything and gives a 404; for a
    // sound, an entry in soundSeconds under the file name beats the "long" rule. So long.wav lasts
    // kLongSoundSeconds unless soundSeconds lists "long.wav".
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
            // The key is the method, a space and the path, as in "GET /api/x". It is looked up per
            // request, so routes may be added later.
            const auto found = routes.find(std::string(method) + " " + request.path);
            return found == routes.end() ? testing_support::Reply(200, "{}") : found->second(request);
        });
    // Adds the catch-all for PUT and DELETE, which the loop above does not cover.
    AnswerTheRest();
    Net();
    // Records the scene's name instead of loading it, so a test can compare where the app wanted
    // to go.
    ValidateData::loadScene = [this](SceneName scene, engine::LoadSceneMode) {
        loaded.push_back(engine::EnumName(scene));
    };
    ActivityManager::showActivityReward = [this](bool, ActivityManager::RootData) { ++ended; };
}

std::string FrameFixture::Png() { return testing_support::PngBytes(8, 4); }

std::string FrameFixture::Wav(float seconds) { return testing_support::WavBytes(seconds, kSoundRate); }

std::string FrameFixture::Media(const std::string& name) const { return server.BaseUrl() + "/media/" + name; }

// One unit with one lesson and one activity. gameData is pasted in as it stands, so it must be a
// complete JSON value, such as the array OneGame builds.
std::string FrameFixture::Units() const {
    return R"([{"_id":"u0","name":"Unit","lessons":[{"_id":"l0","activities":[{"_id":"a0","title":"Frame",)"
           R"("game_data":)" +
           gameData + "}]}]}]";
}

// Needs two waits: Init finishes first, then the mapping for level 0 reports through its callback.
// Starting an activity before both are done would find no mapped data.
void FrameFixture::LoadLearningPath() {
    auto init = ActivityDataManager::Instance()->Init(false, false);
    ASSERT_TRUE(Await([&] { return init.IsCompleted(); }));
    ASSERT_TRUE(init.Result());
    bool mapped = false;
    ActivityDataManager::Instance()->GetDataWithMapping(0, [&](std::int32_t) { mapped = true; });
    ASSERT_TRUE(Await([&] { return mapped; }));
}

void FrameFixture::OpenActivity() {
    LoadLearningPath();
    // An ASSERT in LoadLearningPath returns only from that function, so the failure has to be
    // checked here before going on.
    if (HasFatalFailure()) return;
    ActivityManager::Instance()->StartActivity(false);
}

void FrameFixture::StartAndAsk() {
    StartGame();
    // IsLive() comes first because Handler() dereferences the instance; the order of the two
    // operands must stay.
    ASSERT_TRUE(Await([] { return RectMapperHandler::IsLive() && Handler().isQuestionEnd; }));
}

LiveClass::LiveGameEntry* FrameFixture::MakeLiveClass() {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Canvas* canvas = QuorUI::MakeCanvas("ClassCanvas", {1280.0f, 720.0f}, 0);
    engine::RectTransform* host = QuorUI::MakeRect("GameEntry", canvas->transform(), {1280.0f, 720.0f});
    auto* entry = host->gameObject()->AddComponent<LiveClass::LiveGameEntry>();
    // Assigned before the step, so the entry already has its timer when its first frame runs.
    entry->timeAtkManager = engine::GameObject::Create("TimeAtk")->AddComponent<TimeAtkManager>();
    Step();
    return entry;
}

// Brackets the moment of the result: nothing after 2.8 s, a single 3 after 3.1 s. The further 30 s
// show that it is not reported twice, and the game's object must be gone by then.
void FrameFixture::ExpectThreeJewelsLater(LiveClass::LiveGameEntry& entry) {
    EXPECT_FALSE(entry.timeAtkManager->IsCounting());
    Wait(2.8f);
    EXPECT_TRUE(entry.results.empty());
    Wait(0.3f);
    EXPECT_EQ(entry.results, std::vector<std::int32_t>{3});
    Wait(30.0f);
    EXPECT_EQ(entry.results, std::vector<std::int32_t>{3});
    EXPECT_FALSE(entry._activePrefab);
}

RectMapperHandler& FrameFixture::Handler() { return *RectMapperHandler::Instance(); }

TTSDADButton& FrameFixture::Button(std::size_t index) { return *Handler().buttonList.at(index); }

// Compares text, since Rect writes the coordinate as a string: the button from Rect(40, 1) is
// found with "40". Empty entries are skipped, and no match throws, so the reference returned is
// always to a real button.
TTSDADButton& FrameFixture::ButtonAt(const std::string& startX) {
    for (const auto& button : Handler().buttonList)
        if (button && button->createButtonData->rectData.startX == startX) return *button;
    throw std::out_of_range("no button at " + startX);
}

void FrameFixture::Tap(engine::GameObject& object) {
    cards_testing::FingerTap(object, [this] { Step(); });
}

// Adding 0.5 before the cut to int rounds to the nearest step. A quotient of 17.9999 gives 18
// steps instead of 17.
void FrameFixture::Wait(float seconds) { Step(static_cast<int>(seconds / kDefaultDt + 0.5f)); }

// A dialog object may exist while hidden, so being up is judged by whether its canvas group blocks
// raycasts.
bool FrameFixture::DialogUp() {
    auto* view = VorlexDialog::Dialog();
    return view && view->GetComponent<engine::CanvasGroup>()->blocksRaycasts();
}

std::string FrameFixture::DialogText() { return VorlexDialog::Dialog()->contentText->text(); }

// Compares the whole list of recorded scenes, so an earlier scene load fails this as surely as a
// wrong one.
void FrameFixture::ExpectFaultyContent(const std::string& message) {
    ASSERT_TRUE(Await([] { return DialogUp(); }));
    EXPECT_EQ(DialogText(), message);
    TapOk();
    EXPECT_EQ(loaded, std::vector<std::string>{"newLearningPath"});
}

bool FrameFixture::AwaitClassContent(const std::function<bool()>& condition) { return Await(condition, 20000, 0.001f); }

void FrameFixture::ExpectTimeOutResult(LiveClass::LiveGameEntry& entry) {
    // The game's content arrives in real time, so its countdown started an unknown time ago.
    // The tick that leaves 1 s comes 9 s after the start (the first tick, at the start, leaves
    // 10 s), and 0 is reached 1 s after it.
    ASSERT_GE(entry.timeAtkManager->TimeLeft(), 2) << "the content took most of the countdown to arrive";
    // Stops at 1 or less, and the next line then insists on exactly 1, so a countdown that skipped
    // that value is noticed.
    ASSERT_TRUE(RunUntil([&entry] { return entry.timeAtkManager->TimeLeft() <= 1; }, 1000));
    EXPECT_EQ(entry.timeAtkManager->TimeLeft(), 1);
    // The two waits surround the last second: no result after 0.9 s, one after 1.1 s.
    Wait(0.9f);
    EXPECT_TRUE(entry.results.empty());
    Wait(0.2f);
    EXPECT_EQ(entry.results, std::vector<std::int32_t>{1});
    // The game's object is checked one frame after the result, not in the same frame.
    Step();
    EXPECT_FALSE(entry._activePrefab);
    Wait(5.0f);
    EXPECT_EQ(entry.results, std::vector<std::int32_t>{1});
}

void FrameFixture::TapOk() {
    VorlexDialog::Dialog()->positiveBtn->onClick().Invoke();
    Step(20);
}

std::size_t FrameFixture::GameRequests() const {
    std::size_t count = 0;
    for (const auto& request : server.Requests()) count += request.path == "/api/game";
    return count;
}

// extra goes in just before the closing brace, so it must be empty or begin with a comma, as in
// ,"key":1. The picture and sound addresses come from the text, so "cat" asks for cat.png and
// cat.wav.
std::string FrameFixture::Word(const std::string& text, bool correct, const std::string& extra) const {
    return R"({"text":")" + text + R"(","is_correct":)" + (correct ? "true" : "false") + R"(,"img_uri":")" +
           Media(text + ".png") + R"(","sound_uri":")" + Media(text + ".wav") + R"(","type":"sound")" + extra + "}";
}

// Rect(40, 2) spans startX "40" to endX "60". Coordinates are written as strings but nextIndex as
// a number.
std::string FrameFixture::Rect(int startX, int nextIndex) {
    return R"({"startX":")" + std::to_string(startX) + R"(","startY":"20","endX":")" + std::to_string(startX + 20) +
           R"(","endY":"50","nextIndex":)" + std::to_string(nextIndex) + "}";
}

// objects and rects are comma-separated items without their own brackets. The id also serves as
// the learned word.
std::string FrameFixture::Set(const std::string& id, const std::string& objects, const std::string& rects,
                              const std::string& extra) const {
    return R"({"_id":")" + id + R"(","img_uri":")" + Media("scene.png") + R"(","objects":[)" + objects +
           R"(],"rectEvent":[)" + rects + R"(],"learned_words":[{"word":")" + id +
           R"("}],"reward":[{"name":"jewel","amount":1}])" + extra + "}";
}

// Only replaces gameData; it takes effect when the learning path is next fetched, so call it
// before OpenActivity.
void FrameFixture::OneGame(const std::string& subIds, bool endingEffect, const std::string& extra) {
    gameData = R"([{"game_type":")" + gameType + R"(","game_id":"g1","ending_effect":)" +
               std::string(endingEffect ? "true" : "false") + R"(,"sub_id_list":[)" + subIds + "]" + extra + "}]";
}

// Keys the text by the sound's full address. Each call replaces the whole route, so only the
// latest subtitle is served.
void FrameFixture::Subtitle(const std::string& sound, const std::string& text) {
    engine::JsonValue texts = engine::JsonValue::object();
    texts[Media(sound)] = text;
    routes["GET /api/subtitle_sound_localization/soundURIWithLanguageList/"] =
        [texts](const testing_support::RecordedRequest&) { return testing_support::Reply(200, texts.dump()); };
}

// An empty string can mean no manager, no text component or simply an empty subtitle.
std::string FrameFixture::SubtitleShown() {
    const auto* subtitles = engine::Object::FindObjectOfType<SubTitleManager>();
    return subtitles && subtitles->subTxt ? subtitles->subTxt->text() : std::string();
}

} // namespace cards_testing
