#pragma once
#include <optional>
#include <string>
#include <vector>

namespace vorlex::PlatformSteps {

// The steps of an input script that stand for the platform rather than a finger: what the
// push-messaging client reports, an app link arriving, the app going to the background
// and back, the app being closed, and a sound reaching the microphone.
//
//     <when> push <key>=<value> ...   a push message carrying that data
//     <when> token <text>             the push client's new device token
//     <when> link <url>               an app link opening the running app
//     <when> pause                    the app goes to the background
//     <when> resume                   and comes back
//     <when> quit                     the app quits, as closing its window does
//     <when> hear <file>              the microphone hears the sound file once from its start, as
//                                     a child speaking into it (then silence)
//     <when> answer <file>            the same once the app's speech recorder begins a recording
//                                     (InputScript waits for it), as a child answering the
//                                     microphone that opens
bool IsPlatformAction(const std::string& action);
// Whether the step runs now: an answer waits until the speech recorder begins a recording after
// the recorder has been seen idle (`idleSeen` keeps that between frames), so one under way is
// let finish first; every other step runs at once.
bool Ready(const std::string& action, bool& idleSeen);
// Why the arguments do not suit the action, or nothing when they do.
std::optional<std::string> Check(const std::string& action, const std::vector<std::string>& args);
// What the step's log line shows of it: the device token stays out of the log.
std::string Loggable(const std::string& action, const std::string& line);
void Run(const std::string& action, const std::vector<std::string>& args);

} // namespace vorlex::PlatformSteps
