/*
 * Carries out the script steps that stand for the platform instead of a finger. Check validates
 * the words while the script is parsed, Ready is asked each frame until the step may run, and Run
 * then acts at once. Run relies on Check having passed, as it reads the first argument and splits
 * at "=" without testing again.
 */
#include "app/PlatformSteps.h"

#include "speech/recognition/AZSpeechRecognition.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/media/CaptureSource.h"
#include "engine/media/Microphone.h"
#include "engine/platform/PushMessaging.h"

namespace vorlex::PlatformSteps {

bool IsPlatformAction(const std::string& action) {
    return action == "push" || action == "token" || action == "link" || action == "pause" || action == "resume" ||
           action == "quit" || action == "hear" || action == "answer";
}

bool Ready(const std::string& action, bool& idleSeen) {
    if (action != "answer") return true;
    using TarnDevelopment::Plugins::AZSpeechRecognition::AZSpeechRecognition;
    // IsLive is tested before Instance is used; a recogniser that is not live counts as idle.
    const bool recording = AZSpeechRecognition::IsLive() && AZSpeechRecognition::Instance()->IsRecording();
    if (!recording) idleSeen = true;
    return recording && idleSeen;
}

std::optional<std::string> Check(const std::string& action, const std::vector<std::string>& args) {
    if (action == "pause" || action == "resume" || action == "quit")
        return args.empty() ? std::nullopt : std::optional<std::string>(action + " takes nothing");
    if (action == "token" || action == "link" || action == "hear" || action == "answer")
        return args.size() == 1 ? std::nullopt : std::optional<std::string>(action + " takes one word");
    if (args.empty()) return "push takes key=value data";
    // A key is required but a value is not: "a=" passes, "=b" does not.
    for (const auto& pair : args)
        if (pair.find('=') == std::string::npos || pair.front() == '=') return "push data is key=value";
    return std::nullopt;
}

std::string Loggable(const std::string& action, const std::string& line) {
    if (action != "token") return line;
    // The time before it is a number, so the first "token" is the action itself: "3 token abc" is
    // logged as "3 token (a device token)".
    return line.substr(0, line.find("token") + 5) + " (a device token)";
}

void Run(const std::string& action, const std::vector<std::string>& args) {
    if (action == "pause" || action == "resume") return engine::Engine::Require().ApplicationPause(action == "pause");
    if (action == "quit") return engine::Application::Quit();
    if (action == "hear" || action == "answer") {
        auto sound = engine::ClipCapture::FromFile(args.front());
        // A file that cannot be read as sound is only known here, so it costs a warning and the
        // script goes on.
        if (!sound) return engine::Debug::LogWarning("[Input] cannot hear '" + args.front() + "': not a sound file");
        return engine::Microphone::captureSource(std::move(sound));
    }
    if (action == "token") return engine::PushMessaging::DeliverToken(args.front());
    if (action == "link") return engine::Application::ActivateDeepLink(args.front());
    engine::PushMessaging::Message message;
    message.Data.emplace();
    for (const auto& pair : args) {
        const auto equals = pair.find('=');
        // Splits at the first "=", so "k=a=b" gives k the value "a=b"; a key given twice keeps its
        // last value.
        message.Data->insert_or_assign(pair.substr(0, equals), pair.substr(equals + 1));
    }
    engine::PushMessaging::DeliverMessage(message);
}

} // namespace vorlex::PlatformSteps
