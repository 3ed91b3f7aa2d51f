/*
 * Opens the speech lab from a home cell and plays it by touch, while a loopback server stands in
 * for the word lists, the media and the speech recogniser. Tests steer the server through fixture
 * fields: queued recogniser answers, failing paths, words by tag and extra routes, all read as
 * requests arrive. The usual path is OpenAndAwaitMic, a tap, then AwaitResult, which waits for the
 * stored result and for its popup.
 */
#include "tests/speechscreens/lab/LabFixture.h"
#include "backend/storage/DeviceConfig.h"

#include "tests/support/LoopbackMedia.h"

#include "engine/json/JsonValue.h"

#include <optional>

namespace lab_testing {

// Builds a successful recogniser answer with one candidate of one word. The same score serves as
// the accuracy of the candidate and the word and as the pronunciation score; only the phones have
// scores of their own. A score of 90 is written as 90.000000, which is still a valid JSON number.
std::string Assessed(const std::string& word, double score, const std::vector<Phone>& phones) {
    std::string list;
    for (const Phone& phone : phones)
        list += std::string(list.empty() ? "" : ",") + R"({"Phoneme":")" + phone.label + R"(","AccuracyScore":)" +
                std::to_string(phone.score) + "}";
    const std::string value = std::to_string(score);
    return R"({"RecognitionStatus":"Success","DisplayText":")" + word + R"(","NBest":[{"Display":")" + word +
           R"(","AccuracyScore":)" + value + R"(,"PronScore":)" + value + R"(,"Words":[{"Word":")" + word +
           R"(","AccuracyScore":)" + value + R"(,"Phonemes":[)" + list + "]}]}]}";
}

LabFixture::LabFixture() {
    // The recogniser route below is /testregion/stt, so {region} has to resolve to testregion for
    // a request to reach it.
    Setting("speech_stt_base", server.BaseUrl() + "/{region}/stt");
    backend_testing::ChooseNewChild("kid");
    vorlex::RegisterAppScenes();
    GameConfig::Instance()->configData.sceneConfig.insert_or_assign(
        "SL", SceneConfig{"SL", {"SpeechLab"}, SpLManager::kTemplatePath});
    GameConfig::Instance()->configData.speechlab = SpeechLabConfig{5, 3};
    server.On("GET", "/api/learningpath/level", testing_support::Reply(200, "[]"));
    server.On("GET", "/api/learningpath", testing_support::Reply(200, "[]"));
    server.On("GET", "/api/learningpath/user", testing_support::Reply(200, "[]"));
    server.On("GET", "/api/storygame", testing_support::Reply(200, "[]"));
    server.On("POST", "/api/speech_word_record/record/create",
              [this](const testing_support::RecordedRequest&) { return testing_support::Reply(200, recordAnswer); });
    // A review build's links are checked.
    backend_testing::AnswerServerUp(server, reviewBuild);
    // A status set in failing for this path wins over any words. A tag without words gives an
    // empty list, not an error.
    server.On("GET", "/api/dicphonic/tags", [this](const testing_support::RecordedRequest& request) {
        if (const auto failed = failing.find(request.path); failed != failing.end())
            return testing_support::Reply(failed->second, "failed");
        const auto found = tagWords.find(request.Query("tags").value_or(""));
        return testing_support::Reply(200, found == tagWords.end() ? "[]" : found->second);
    });
    server.On("GET", "/api/speedlabtags",
              [this](const testing_support::RecordedRequest&) { return testing_support::Reply(tagsStatus, tags); });
    // Each request uses up one queued answer, oldest first. With the queue empty, the word "word"
    // is recognised with a score of 90. A queued kBroken becomes a server error, so one attempt
    // can fail and the next succeed.
    server.On("POST", "/testregion/stt", [this](const testing_support::RecordedRequest&) {
        std::string answer = Assessed("word", 90);
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        if (answer == kBroken) return testing_support::Reply(500, "broken");
        testing_support::Reply reply(200, answer);
        reply.contentType = "application/json";
        return reply;
    });
    // Any media path containing "missing" is gone; otherwise the ending decides between sound and
    // picture. A test therefore chooses the outcome through the file name alone.
    server.OnRegex("GET", "/media/.*", [](const testing_support::RecordedRequest& request) {
        if (request.path.find("missing") != std::string::npos) return testing_support::Reply(404, "gone");
        testing_support::Reply reply(200, request.path.ends_with(".wav") ? Wav() : Png());
        reply.contentType = request.path.ends_with(".wav") ? "audio/wav" : "image/png";
        return reply;
    });
    // Further GET routes answer from `routes` by path; a recording elsewhere than under /media/ is a sound too.
    server.OnRegex("GET", ".*", [this](const testing_support::RecordedRequest& request) {
        // The order decides: a failure set for the path comes first, then a text from routes, then
        // the sound. A .wav path listed in routes is thus answered with that text.
        if (const auto failed = failing.find(request.path); failed != failing.end())
            return testing_support::Reply(failed->second, "failed");
        if (const auto found = routes.find(request.path); found != routes.end())
            return testing_support::Reply(200, found->second);
        if (!request.path.ends_with(".wav")) return testing_support::Reply(200, "{}");
        testing_support::Reply reply(200, Wav());
        reply.contentType = "audio/wav";
        return reply;
    });
    AnswerTheRest();
    Net();
    // Replaces the step to the next home cell with a count, so the end of a lab can be checked
    // without another activity starting.
    ActivityManager::nextHomeCell = [this](ActivityManager&) { ++cellsEnded; };
    // The rating question was answered before: the home that a lab closed early leads to asks
    // nothing, and the next lab opens over no dialog.
    DeviceConfig::Instance()->RateApp(true);
}

std::string LabFixture::Png() { return testing_support::PngBytes(8, 4); }

std::string LabFixture::Wav() { return testing_support::WavBytes(kSoundSeconds, kSoundRate); }

std::string LabFixture::Media(const std::string& name) const { return server.BaseUrl() + "/media/" + name; }

// Picture and sound addresses derive from the word, so a word containing "missing" gets a 404 for
// both. The extra text is pasted in before the closing brace and must begin with a comma unless it
// is empty.
std::string LabFixture::Word(const std::string& word, const std::vector<std::pair<std::string, std::string>>& phonics,
                             const std::string& extra) const {
    std::string list;
    for (const auto& [phone, match] : phonics)
        list += std::string(list.empty() ? "" : ",") + R"({"phone":")" + phone + R"(","match_character_string":")" +
                match + "\"}";
    return R"({"_id":"id-)" + word + R"(","word":")" + word + R"(","img_uri":")" + Media(word + ".png") +
           R"(","soundUri":")" + Media(word + ".wav") + R"(","mic_duration":"1","phonicSound":[)" + list + "]" + extra +
           "}";
}

// Makes a home with this single cell and marks it active before StartActivity runs. The cell's
// game type SL matches the scene configuration entered by the constructor.
void LabFixture::OpenFromHomeCell() {
    HomeCellData cell;
    cell._id = "cell-51";
    // A lesson game of the speech lab; a tag-game cell of kind SpeechLab opens the speaking game instead.
    cell.type = HCellType::LpGame;
    cell.data = engine::JsonValue::parse(R"({"game_data":{"game_type":"SL"}})");
    HomeDataCenter::Instance()->IsActive(true);
    HomeDataCenter::Instance()->Cells() = {cell};
    HomeDataCenter::Instance()->ActiveCellIndex(0);
    ActivityManager::Instance()->StartActivity(false);
    ASSERT_TRUE(Await([] { return SpLManager::IsLive(); }));
}

void LabFixture::OpenAndAwaitMic() {
    OpenFromHomeCell();
    ASSERT_TRUE(AwaitMic());
}

// IsLive is tested first, so the microphone is not looked at before the lab exists.
bool LabFixture::AwaitMic() {
    return Await([] { return SpLManager::IsLive() && MicUp(); });
}

// Accepts more results than asked for. The count runs over the whole lab, so for a second word
// pass 2, not 1.
bool LabFixture::AwaitResult(std::size_t results) {
    return Await([results] { return Lab().speechWordResults.size() >= results; }) && AwaitPopup();
}

// The popup counts as shown only when its vertical position is exactly 0, so one still on its way
// is not accepted. Two more steps follow before the test goes on.
bool LabFixture::AwaitPopup() {
    if (!Await([] { return Result().rectTransform()->anchoredPosition().y == 0.0f; })) return false;
    Step(2);
    return true;
}

// The button must be fully opaque and also accept touches; one that is visible but does not react
// counts as not shown.
bool LabFixture::BackShown() {
    if (!UniversalBack::IsLive()) return false;
    const UniversalBack& back = *UniversalBack::Instance();
    return back.canvas && back.canvas->alpha() == 1.0f && back.graphic && back.graphic->raycastTarget();
}

// Looks up what a finger at the object's centre would hit and fails if that is neither the object
// nor something below it. A covered button therefore fails the test instead of passing the tap to
// whatever lies over it.
void LabFixture::Tap(engine::GameObject& object) {
    const std::optional<engine::Vector2> point = vorlex::CentreOnScreen(object);
    ASSERT_TRUE(point) << object.name();
    engine::GameObject* hit = vorlex::FirstHit(*point);
    ASSERT_TRUE(hit && vorlex::IsSelfOrBelow(hit, object))
        << object.name() << " is covered by " << (hit ? hit->name() : std::string("nothing"));
    TapAt(*point);
}

// The touch begins and ends in separate steps, because input is read once per frame. The touches
// are cleared afterwards so that the next step does not see the ended touch again.
void LabFixture::TapAt(engine::Vector2 point) {
    for (engine::TouchPhase phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended}) {
        engine::Touch touch;
        touch.position = point;
        touch.phase = phase;
        engine::Input::SetTouches({touch});
        Step();
    }
    engine::Input::SetTouches({});
}

// Adding 0.5 rounds to the nearest step: a quotient of 59.99 gives 60 steps, where plain
// truncation would give 59.
void LabFixture::Wait(float seconds) { Step(static_cast<int>(seconds / kDefaultDt + 0.5f)); }

// Goes by whether the dialog blocks touches, not by whether its object exists.
bool LabFixture::DialogUp() {
    auto* view = VorlexDialog::Dialog();
    return view && view->GetComponent<engine::CanvasGroup>()->blocksRaycasts();
}

std::string LabFixture::DialogText() { return VorlexDialog::Dialog()->contentText->text(); }

std::vector<testing_support::RecordedRequest> LabFixture::RequestsOf(const std::string& path) const {
    return backend_testing::RequestsOn(server, path);
}

} // namespace lab_testing
