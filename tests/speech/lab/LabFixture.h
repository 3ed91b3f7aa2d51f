#pragma once
#include "speech/buttons/SttButtonV2.h"
#include "speech/lab/SpLGame.h"
#include "speech/lab/SpLLibraryPanel.h"
#include "speech/lab/SpLManager.h"
#include "speech/lab/SpLResult.h"
#include "speech/lab/SpLResultItem.h"

#include "tests/backend/RequestFixture.h"
#include "tests/backend/scenes/LoadingFixture.h"
#include "tests/speech/SoundStarts.h"
#include "tests/speech/tts/LoopbackSynthesis.h"

#include "app/AppScenes.h"
#include "app/ScreenPoints.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/startup/GameConfig.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/files/WavFile.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/DialogHandleUI.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/VorlexDialog.h"
#include "foundation/utility/ColorExtensions.h"
#include "learning/ActivityManager.h"
#include "learning/HomeDataCenter.h"

#include "engine/app/Application.h"
#include "engine/app/Input.h"
#include "engine/core/Object.h"
#include "engine/graphics/Texture2D.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace lab_testing {

using SpeechLabAddOn::SpLManager;

inline constexpr float kSoundSeconds = 0.4f;
inline constexpr int kSoundRate = 8000;

// An answer of the speech service that fails the request.
inline constexpr const char* kBroken = "broken";

// One assessed phoneme of the speech service's answer.
struct Phone {
    std::string label;
    double score;
};

// The speech service's assessment of one word at `score`, with its phonemes.
inline std::string Assessed(const std::string& word, double score, const std::vector<Phone>& phones = {}) {
    std::string list;
    for (const Phone& phone : phones)
        list += std::string(list.empty() ? "" : ",") + R"({"Phoneme":")" + phone.label + R"(","AccuracyScore":)" +
                std::to_string(phone.score) + "}";
    const std::string value = std::to_string(score);
    return R"({"RecognitionStatus":"Success","DisplayText":")" + word + R"(","NBest":[{"Display":")" + word +
           R"(","AccuracyScore":)" + value + R"(,"PronScore":)" + value + R"(,"Words":[{"Word":")" + word +
           R"(","AccuracyScore":)" + value + R"(,"Phonemes":[)" + list + "]}]}]}";
}

// The speech lab opened from its home cell (a speech-lab tag cell) in the app's own
// "SpeechLab" scene, against the loopback server: the tag route answers `tagWords` by tag,
// the library route `tags`, the speech service `answers` in order (a good try when none is
// left), pictures and sounds under /media/ are made on request and a link with "missing"
// in it answers 404. The end of the cell is counted.
class LabFixture : public backend_testing::LoadingFixture<backend_testing::RequestFixture> {
protected:
    LabFixture() {
        Setting("speech_stt_base", server.BaseUrl() + "/{region}/stt");
        auto child = std::make_shared<ChildrenProfile>();
        child->_id = "kid";
        LocalDataPlayer::ChildrenProfile(child);
        LocalDataPlayer::ChildrenGameData(std::make_shared<ChildrenGameData>());
        vorlex::RegisterAppScenes();
        GameConfig::Instance()->configData.sceneConfig.insert_or_assign(
            "SL", SceneConfig{"SL", {"SpeechLab"}, SpLManager::kTemplatePath});
        GameConfig::Instance()->configData.speechlab = SpeechLabConfig{5, 3};
        server.On("GET", "/api/learningpath/level", testing_support::Reply(200, "[]"));
        server.On("GET", "/api/learningpath", testing_support::Reply(200, "[]"));
        server.On("GET", "/api/learningpath/user", testing_support::Reply(200, "[]"));
        server.On("GET", "/api/storygame", testing_support::Reply(200, "[]"));
        // The server is up; a review build (whose links are checked) is one whose version the record's report names.
        server.On("GET", "/api/server_status", testing_support::Reply(200, R"({"status":true})"));
        server.On("GET", "/api/server", [this](const testing_support::RecordedRequest&) {
            const std::string version = "\"" + engine::Application::version() + "\"";
            return testing_support::Reply(200, R"({"version":[)" + version + R"(],"report":[)" +
                                                   (reviewBuild ? version : "") + "]}");
        });
        server.On("GET", "/api/dicphonic/tags", [this](const testing_support::RecordedRequest& request) {
            const auto found = tagWords.find(request.Query("tags").value_or(""));
            return testing_support::Reply(200, found == tagWords.end() ? "[]" : found->second);
        });
        server.On("GET", "/api/speedlabtags",
                  [this](const testing_support::RecordedRequest&) { return testing_support::Reply(tagsStatus, tags); });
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
        server.OnRegex("GET", "/media/.*", [](const testing_support::RecordedRequest& request) {
            if (request.path.find("missing") != std::string::npos) return testing_support::Reply(404, "gone");
            testing_support::Reply reply(200, request.path.ends_with(".wav") ? Wav() : Png());
            reply.contentType = request.path.ends_with(".wav") ? "audio/wav" : "image/png";
            return reply;
        });
        // Further GET routes answer from `routes` by path; a recording elsewhere than under /media/ is a sound too.
        server.OnRegex("GET", ".*", [this](const testing_support::RecordedRequest& request) {
            if (const auto found = routes.find(request.path); found != routes.end())
                return testing_support::Reply(200, found->second);
            if (!request.path.ends_with(".wav")) return testing_support::Reply(200, "{}");
            testing_support::Reply reply(200, Wav());
            reply.contentType = "audio/wav";
            return reply;
        });
        AnswerTheRest();
        Net();
        ActivityManager::nextHomeCell = [this](ActivityManager&) { ++cellsEnded; };
    }

    static std::string Png() {
        engine::Texture2D texture(8, 4);
        const std::vector<std::uint8_t> bytes = texture.EncodeToPNG();
        return std::string(bytes.begin(), bytes.end());
    }
    static std::string Wav() {
        const auto samples = static_cast<std::int32_t>(kSoundSeconds * kSoundRate);
        auto clip = engine::AudioClip::Create("word", samples, 1, kSoundRate, false);
        const std::vector<std::uint8_t> bytes = Quor::Services::EncodeWav(*clip);
        return std::string(bytes.begin(), bytes.end());
    }
    std::string Media(const std::string& name) const { return server.BaseUrl() + "/media/" + name; }

    // A word with its picture and sound of its own name, the given phonics ("label:matches"
    // pairs) and further fields (a JSON tail that replaces earlier keys).
    std::string Word(const std::string& word, const std::vector<std::pair<std::string, std::string>>& phonics = {},
                     const std::string& extra = "") const {
        std::string list;
        for (const auto& [phone, match] : phonics)
            list += std::string(list.empty() ? "" : ",") + R"({"phone":")" + phone + R"(","match_character_string":")" +
                    match + "\"}";
        return R"({"_id":"id-)" + word + R"(","word":")" + word + R"(","img_uri":")" + Media(word + ".png") +
               R"(","soundUri":")" + Media(word + ".wav") + R"(","mic_duration":"1","phonicSound":[)" + list + "]" +
               extra + "}";
    }

    // The home cell of the speech lab is the active cell; opening it loads the lab's scene.
    void OpenFromHomeCell() {
        HomeCellData cell;
        cell._id = "cell-51";
        cell.type = HCellType::TagGame;
        cell.data = engine::JsonValue::parse(R"({"type":1,"tags":["easy"]})");
        HomeDataCenter::Instance()->IsActive(true);
        HomeDataCenter::Instance()->Cells() = {cell};
        HomeDataCenter::Instance()->ActiveCellIndex(0);
        ActivityManager::Instance()->StartActivity(false);
        ASSERT_TRUE(Await([] { return SpLManager::IsLive(); }));
    }
    // Opens the lab and waits until the microphone of its first word is recording.
    void OpenAndAwaitMic() {
        OpenFromHomeCell();
        ASSERT_TRUE(AwaitMic());
    }

    static SpLManager& Lab() { return *SpLManager::Live(); }
    static SpeechLabAddOn::SpLGame& Round() { return *Lab().gamePanel; }
    static SpeechLabAddOn::SpLResult& Result() { return *Lab().resultPanel; }
    static SttButtonV2& Mic() { return *Round().speakButton; }
    static bool MicUp() { return Mic().micState() == SttButtonV2::MicState::Listening; }
    bool AwaitMic() {
        return Await([] { return SpLManager::IsLive() && MicUp(); });
    }
    // Waits until the word's result popup has arrived and shows its score.
    bool AwaitResult(std::size_t results) {
        return Await([results] { return Lab().speechWordResults.size() >= results; }) && AwaitPopup();
    }
    // Waits until the popup has slid in and its continuation has run.
    bool AwaitPopup() {
        if (!Await([] { return Result().rectTransform()->anchoredPosition().y == 0.0f; })) return false;
        Step(2);
        return true;
    }
    static bool BackShown() {
        if (!UniversalBack::IsLive()) return false;
        const UniversalBack& back = *UniversalBack::Instance();
        return back.canvas && back.canvas->alpha() == 1.0f && back.graphic && back.graphic->raycastTarget();
    }

    // A finger down and up at the centre of the object, which nothing may cover, through the engine's input.
    void Tap(engine::GameObject& object) {
        const std::optional<engine::Vector2> point = vorlex::CentreOnScreen(object);
        ASSERT_TRUE(point) << object.name();
        engine::GameObject* hit = vorlex::FirstHit(*point);
        ASSERT_TRUE(hit && vorlex::IsSelfOrBelow(hit, object))
            << object.name() << " is covered by " << (hit ? hit->name() : std::string("nothing"));
        TapAt(*point);
    }
    // A finger down and up at a screen point.
    void TapAt(engine::Vector2 point) {
        for (engine::TouchPhase phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended}) {
            engine::Touch touch;
            touch.position = point;
            touch.phase = phase;
            engine::Input::SetTouches({touch});
            Step();
        }
        engine::Input::SetTouches({});
    }
    void Wait(float seconds) { Step(static_cast<int>(seconds / kDefaultDt + 0.5f)); }

    static bool DialogUp() {
        auto* view = VorlexDialog::Dialog();
        return view && view->GetComponent<engine::CanvasGroup>()->blocksRaycasts();
    }
    static std::string DialogText() { return VorlexDialog::Dialog()->contentText->text(); }

    // The requests of a path, in order.
    std::vector<testing_support::RecordedRequest> RequestsOf(const std::string& path) const {
        std::vector<testing_support::RecordedRequest> found;
        for (const auto& request : server.Requests())
            if (request.path == path) found.push_back(request);
        return found;
    }

    // The names of the clips the sound manager has started since the last call.
    std::vector<std::string> StartedSounds() { return starts_.Take(SoundManager::Instance()); }

    speech_testing::LoopbackSynthesis synthesis;
    std::map<std::string, std::string> tagWords;
    std::map<std::string, std::string> routes;
    std::string tags = "[]";
    int tagsStatus = 200;
    bool reviewBuild = false;
    std::deque<std::string> answers;
    int cellsEnded = 0;

private:
    speech_testing::SoundStarts starts_;
};

} // namespace lab_testing
