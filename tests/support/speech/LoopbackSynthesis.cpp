/*
 * Stands in for the speech synthesis service: each request is answered with silent audio of a set
 * length, or with an error while fail is set. The constructor points the build settings at its own
 * server, and Spoken later reads the texts, voices and pitches back from the recorded requests.
 */
#include "tests/speech/tts/LoopbackSynthesis.h"

#include "tests/backend/RequestFixture.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/LocalDataPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/json/JsonValue.h"

#include <regex>

namespace speech_testing {

LoopbackSynthesis::LoopbackSynthesis(float clipSeconds) : seconds(clipSeconds) {
    backend_testing::SpeechServiceUp() = true;
    // Starts from a copy of the current settings, so entries a test made earlier survive.
    engine::JsonValue settings = engine::BuildSettings::All();
    settings["speech_region"] = "testregion";
    settings["speech_tts_base"] = server.BaseUrl() + "/{region}/cognitiveservices/v1";
    // A test without a REST server of its own has this one stand in for the product's, which gives
    // the child the speech service's tokens.
    const bool ownServer = engine::BuildSettings::GetString("local_api").empty();
    if (ownServer) settings["local_api"] = server.BaseUrl() + "/api/";
    engine::BuildSettings::Set(std::move(settings));
    if (ownServer) {
        LocalDataPlayer::Server(static_cast<int>(VorlexNetworkManager::ServerAddress::Local));
        if (!VorlexNetworkManager::Instance())
            engine::GameObject::Create("Network")->AddComponent<VorlexNetworkManager>();
        server.On("POST", "/api/speech/token",
                  testing_support::Reply(200, R"({"token":"loopback-token","expires_in":600})"));
    }
    server.On("POST", "/testregion/cognitiveservices/v1", [this](const testing_support::RecordedRequest&) {
        if (fail) return testing_support::Reply(500, "synthesis failed");
        // The length is read per request, so it can change between utterances. Half a second gives
        // 12000 samples of two bytes each, all zero.
        const auto count = static_cast<std::size_t>(seconds.load() * 24000.0f);
        const auto wav = Quor::Services::WavFromPcm16(1, 24000, std::vector<std::uint8_t>(count * 2, 0));
        testing_support::Reply reply(200, std::string(wav.begin(), wav.end()));
        reply.contentType = "audio/x-wav";
        return reply;
    });
}

LoopbackSynthesis::~LoopbackSynthesis() { backend_testing::SpeechServiceUp() = false; }

std::vector<Utterance> LoopbackSynthesis::Spoken() const {
    // Captures two language letters, two region letters, the voice name, the pitch and the text. A
    // body with (en-US, Abc)"><prosody pitch="5Hz">Hi</prosody> gives the text Hi, the voice
    // enUSAbc and the pitch 5. Requests that do not match are left out.
    static const std::regex ssml(R"x(\((\w\w)-(\w\w), (\w+)\)"><prosody pitch="(-?\d+)Hz">([^<]*)</prosody>)x");
    std::vector<Utterance> spoken;
    for (const auto& request : server.Requests()) {
        std::smatch match;
        if (!request.path.ends_with("/cognitiveservices/v1") || !std::regex_search(request.body, match, ssml)) continue;
        std::string text = match[5].str();
        // The search resumes after the restored character, so only one level of escaping is
        // undone: &amp;amp; becomes &amp;, not a bare ampersand.
        for (std::size_t at = text.find("&amp;"); at != std::string::npos; at = text.find("&amp;", at + 1))
            text.replace(at, 5, "&");
        spoken.push_back({text, match[1].str() + match[2].str() + match[3].str(), std::stoi(match[4].str())});
    }
    return spoken;
}

} // namespace speech_testing
