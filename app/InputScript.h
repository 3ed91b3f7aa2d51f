#pragma once
#include "app/ScriptPath.h"

#include "engine/app/KeyCode.h"
#include "engine/math/Vector2.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vorlex {

// Scripted input for runs without a person (--input FILE): taps, drags and key presses
// fed through the engine's input as a finger or a keyboard would, one line a step:
//
//     <when> tap <x> <y>                       a touch down and up at a screen point
//     <when> tap <path>                        the same at the centre of an object (ScriptPath.h): of its
//                                              rectangle, or of its collider as the main camera sees it
//     <when> drag <x1> <y1> <x2> <y2> [<s>]    down, moved for s seconds (0.3), up
//     <when> drag <x1> <y1> ... <xn> <yn> [<s>]  the same along the line through the points, at one speed
//     <when> hold <x1> <y1> <x2> <y2> <s>      down at the first point, at once at the second, held there s seconds, up
//     <when> key <name>                        a key (Escape, Return, Space, A, LeftArrow, ...)
//     <when> type <text>                       the rest of the line typed into the focused field
//     <when> wait <path>                       nothing, once the object is active
//     <when> push|token|link|pause|resume|quit|hear|answer ...  what the platform reports (PlatformSteps.h)
//
// <when> is seconds of unscaled engine time since the start ("12.5"), or "+S": S seconds
// after the previous step ended. A step on a path (names separated by "/", as
// GameObject::Find takes them, with the picks of ScriptPath.h) waits until that object is
// active and a finger at its centre (for an object of the world, at some point of its
// collider) would reach it (or an object below it) first; the next relative time counts from
// when it ran. While the path matches too few objects the step
// logs that once: "[Input] waiting for <path>: nothing matches it". A "type" step likewise waits
// until a text field has the focus, and an "answer" step until the speech recorder begins a
// recording.
// Lines starting with "#" and empty lines are skipped. Every step is logged as it starts: "[Input] <line>" and, for a point, its
// screen position.
class InputScript {
public:
    struct Step {
        float at = 0.0f;
        bool relative = false;
        std::string action;                  // "tap", "drag", "hold", "key", "type", "wait" or a platform action
        std::vector<std::string> args;       // a platform action's words
        std::optional<ScriptPath> path;      // none: the step's point
        bool missLogged = false;             // its path's miss is in the log
        bool recorderIdle = false;           // an answer step has seen the speech recorder idle
        std::vector<engine::Vector2> points; // the touch's point, or a drag's points from its first to its last
        float seconds = 0.0f;
        engine::KeyCode key = engine::KeyCode::None;
        std::string text; // what a "type" step types
        std::string line;
    };

    // The steps of the file, or nothing with `error` naming the first bad line.
    static std::optional<InputScript> Load(const std::string& file, std::string& error);
    static std::optional<Step> ParseLine(const std::string& line, std::string& error);

    // Before each frame: injects this frame's part of the running step, or starts the next
    // one once its time has come (`now`: unscaled engine seconds since the start).
    void Frame(float now);
    bool Done() const { return next_ >= steps_.size() && !running_; }

private:
    static constexpr float kDueTolerance = 0.001f;

    bool Start(Step& step, float now);
    void Continue(float now);

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    float previousEnd_ = 0.0f;
    // The step being played and where it stands.
    bool running_ = false;
    Step current_;
    float startedAt_ = 0.0f;
    int frame_ = 0;
    engine::Vector2 last_; // the touch's point in the frame before
    float length_ = 0.0f;  // the running drag's length along its points
};

} // namespace vorlex
