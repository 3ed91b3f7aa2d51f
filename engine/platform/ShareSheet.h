#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Stand-in of the system share sheet. It shows nothing: a share reports on
// the main thread in a later frame, as the real sheet answers once the user
// has chosen, with the outcome a test scripted beforehand. Its state starts
// afresh with each engine.
class ShareSheet {
public:
    enum class Result { Unknown = 0, Shared = 1, NotShared = 2 };
    struct Content {
        std::string title;
        std::string text;
        std::string url;
    };
    // The outcome and the app the user shared to (empty when none).
    using Callback = std::function<void(Result result, const std::string& target)>;

    static void Share(Content content, Callback callback);
    static const char* ResultName(Result result);

    // Test scripting. The outcome of every later share; unscripted, the
    // sheet is closed without sharing.
    static void Outcome(Result result, std::string target);
    // What was offered to the sheet, in order.
    static const std::vector<Content>& Shares();
};

} // namespace engine
