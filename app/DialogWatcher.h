#pragma once
#include <optional>
#include <string>

namespace vorlex {

// Nothing is drawn, so the run loop has this watch the dialog box after every frame:
// each message it puts up is written to the log as one line,
//
//     [Dialog] <title>: <message> [<first button's label>]
//
// and, when a delay is set (--auto-dialog), the first button is pressed once the
// message has been up that long in unscaled engine time (the box holds the game's
// time scale at 0), so a run without a user gets past it.
class DialogWatcher {
public:
    explicit DialogWatcher(std::optional<float> pressAfter) : pressAfter_(pressAfter) {}

    void Frame(float unscaledDeltaTime);

private:
    std::optional<float> pressAfter_;
    // The line of the message on screen; empty while the box is down.
    std::string shown_;
    float shownFor_ = 0.0f;
    bool pressed_ = false;
};

} // namespace vorlex
