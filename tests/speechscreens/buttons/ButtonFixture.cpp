#include "tests/speechscreens/buttons/ButtonFixture.h"

#include "foundation/sound/Audio.h"
#include "foundation/ui/UiBuild.h"

#include "engine/app/Input.h"
#include "engine/graphics/Texture2D.h"
#include "engine/json/JsonValue.h"
#include "engine/media/components/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace buttons_testing {

std::shared_ptr<engine::AudioClip> Tone(const std::string& name, float seconds) {
    return engine::AudioClip::Create(name, static_cast<std::int32_t>(seconds * 1000), 1, 1000, false);
}

std::shared_ptr<engine::Sprite> Picture() {
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    return engine::Sprite::Create(texture, engine::Rect(0, 0, 2, 2), {0.5f, 0.5f}, 100.0f);
}

std::string Assessed(double accuracy) {
    const std::string score = std::to_string(accuracy);
    return R"({"RecognitionStatus":"Success","DisplayText":"Apple.","NBest":[{"Display":"Apple.","AccuracyScore":)" +
           score + R"(,"PronScore":)" + score + R"(,"Words":[{"Word":"apple","AccuracyScore":)" + score + "}]}]}";
}

VerificationResponse Candidates(const std::vector<std::pair<std::string, double>>& candidates) {
    VerificationResponse response;
    for (const auto& [text, score] : candidates) response.results.push_back(WordResult{text, score, 0, 0, score, {}});
    return response;
}

ButtonFixture::ButtonFixture() {
    server.On("POST", "/testregion/stt", [this](const testing_support::RecordedRequest&) {
        ++requests;
        if (failing) return testing_support::Reply(500, "broken");
        testing_support::Reply reply(200, answer);
        reply.contentType = "application/json";
        return reply;
    });
    engine::GameObject* sounds = engine::GameObject::Create("SoundManager");
    sounds->SetActive(false);
    sound = sounds->AddComponent<SoundManager>();
    auto table = std::make_shared<SFXData>();
    for (const char* name : {"Select", "MicPopup", "SFX_ClickOk"}) table->data.push_back({name, Tone(name, 0.1f)});
    sound->sFXData = table;
    sounds->SetActive(true);
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    canvas = QuorUI::MakeCanvas("Canvas", {1920.0f, 1080.0f}, 0)->transform();
    plugin = AZSpeechRecognition::Instance();
    StepFrames(1);
}

ButtonFixture::~ButtonFixture() {
    if (silent_ >= 0) close(silent_);
}

void ButtonFixture::SilentService() {
    silent_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ASSERT_EQ(bind(silent_, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(listen(silent_, 4), 0);
    ASSERT_EQ(getsockname(silent_, reinterpret_cast<sockaddr*>(&address), &length), 0);
    engine::JsonValue settings = engine::BuildSettings::All();
    settings["speech_stt_base"] = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/{region}/stt";
    // Longer than any wait of the buttons, so that only their own time-outs end the wait.
    settings["speech_request_timeout"] = 600;
    engine::BuildSettings::Set(std::move(settings));
}

void ButtonFixture::Seconds(float seconds) {
    StepFrames(static_cast<int>(std::lround(seconds / speech_testing::kFrame)));
}

engine::Vector2 ButtonFixture::Centre(engine::GameObject& object) const {
    std::vector<engine::Vector3> corners;
    object.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    return engine::RectTransformUtility::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f);
}

void ButtonFixture::Touch(engine::GameObject& object, int phase) {
    engine::Touch touch;
    touch.position = Centre(object);
    touch.phase = static_cast<engine::TouchPhase>(phase);
    engine::Input::SetTouches({touch});
    StepFrames(1);
    engine::Input::SetTouches({});
}

void ButtonFixture::Press(engine::GameObject& object) { Touch(object, static_cast<int>(engine::TouchPhase::Began)); }
void ButtonFixture::Release(engine::GameObject& object) { Touch(object, static_cast<int>(engine::TouchPhase::Ended)); }

void ButtonFixture::Tap(engine::GameObject& object) {
    Press(object);
    Release(object);
}

std::vector<std::string> ButtonFixture::StartedSounds() { return starts_.Take(sound); }

bool ButtonFixture::AwaitNoting(const std::function<bool()>& condition, int frameLimit) {
    return AwaitFrames(
        [&] {
            starts_.Note(sound);
            return condition();
        },
        frameLimit);
}

} // namespace buttons_testing
