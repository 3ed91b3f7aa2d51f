/*
 * Turns a text file of timed steps into touches, key presses, typed text and platform events. Load
 * parses the lines into steps and stops at the first bad one. After that Frame, called once a
 * frame with the clock, either advances the running step through Continue or asks Start to begin
 * the next. Start finishes instant steps itself and copies touches and keys into current_, which
 * Continue plays over several frames. Steps run strictly in file order, so one that waits holds
 * back those after it, and previousEnd_ carries the moment from which a relative time counts.
 */
#include "app/InputScript.h"
#include "app/PlatformSteps.h"

#include "app/ScreenPoints.h"

#include "engine/app/Input.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/NumberParse.h"
#include "engine/text/Strings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventSystemInputModule.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

namespace vorlex {
namespace {

constexpr float kDefaultDragSeconds = 0.3f;

const std::pair<const char*, engine::KeyCode> kKeys[] = {
    {"Backspace", engine::KeyCode::Backspace},
    {"Tab", engine::KeyCode::Tab},
    {"Return", engine::KeyCode::Return},
    {"Escape", engine::KeyCode::Escape},
    {"Space", engine::KeyCode::Space},
    {"Delete", engine::KeyCode::Delete},
    {"UpArrow", engine::KeyCode::UpArrow},
    {"DownArrow", engine::KeyCode::DownArrow},
    {"RightArrow", engine::KeyCode::RightArrow},
    {"LeftArrow", engine::KeyCode::LeftArrow},
    {"LeftShift", engine::KeyCode::LeftShift},
    {"RightShift", engine::KeyCode::RightShift},
    {"LeftControl", engine::KeyCode::LeftControl},
    {"RightControl", engine::KeyCode::RightControl},
    {"LeftAlt", engine::KeyCode::LeftAlt},
    {"RightAlt", engine::KeyCode::RightAlt},
};

std::optional<engine::KeyCode> KeyNamed(const std::string& name) {
    for (const auto& [text, key] : kKeys)
        if (name == text) return key;
    // Letters and digits are computed as offsets, which relies on the key codes A to Z and Alpha0
    // to Alpha9 being consecutive: "C" is A + 2, "Alpha7" is Alpha0 + 7. Names are case-sensitive,
    // so "c" is no key.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::A) + (name[0] - 'A'));
    if (name.size() == 6 && name.rfind("Alpha", 0) == 0 && name[5] >= '0' && name[5] <= '9')
        return static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha0) + (name[5] - '0'));
    return std::nullopt;
}

std::optional<float> Number(const std::string& text) {
    auto value = engine::TryParseDouble(text);
    if (!value) return std::nullopt;
    return static_cast<float>(*value);
}

void Touch(engine::Vector2 position, engine::Vector2 delta, engine::TouchPhase phase) {
    engine::Touch touch;
    touch.position = position;
    touch.deltaPosition = delta;
    touch.phase = phase;
    engine::Input::SetTouches({touch});
}

float Length(const std::vector<engine::Vector2>& points) {
    float length = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) length += (points[i] - points[i - 1]).magnitude();
    return length;
}

// The point `distance` along the line through the points (its last point past its end).
engine::Vector2 Along(const std::vector<engine::Vector2>& points, float distance) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        const engine::Vector2 leg = points[i] - points[i - 1];
        const float legLength = leg.magnitude();
        // For (0,0), (100,0), (100,50) and distance 120, the first leg uses up 100 and the
        // remaining 20 of 50 give (100,20). A leg of length zero never passes this test, so
        // nothing is divided by zero.
        if (distance < legLength) return points[i - 1] + leg * (distance / legLength);
        distance -= legLength;
    }
    return points.back();
}

// The rest of a step's line after its time and action, from its first word on.
std::string AfterTwoWords(const std::string& line) {
    constexpr const char* kSpace = " \t";
    std::size_t at = 0;
    // Each round skips blanks and then a word, leaving `at` just behind the action. Blanks inside
    // the remaining text are kept, which joining the split words would lose. Callers check for a
    // third word first, because substr throws when there is none.
    for (int word = 0; word < 2; ++word) at = line.find_first_of(kSpace, line.find_first_not_of(kSpace, at));
    return line.substr(line.find_first_not_of(kSpace, at));
}

// The text field that has the focus, if any.
engine::InputField* FocusedField() {
    engine::EventSystem* events = engine::EventSystem::current();
    engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    engine::InputField* field = selected ? selected->GetComponent<engine::InputField>() : nullptr;
    return field && field->isFocused() ? field : nullptr;
}

// "(x, y)" and the name of the object a pointer there reaches first, if any.
std::string PointText(engine::Vector2 point) {
    std::ostringstream text;
    text << "(" << point.x << ", " << point.y << ")";
    if (const engine::GameObject* hit = FirstHit(point)) text << " on " << hit->name();
    return text.str();
}

} // namespace

std::optional<InputScript::Step> InputScript::ParseLine(const std::string& line, std::string& error) {
    std::istringstream words(line);
    std::vector<std::string> parts;
    for (std::string word; words >> word;) parts.push_back(word);
    Step step;
    step.line = line;
    auto bad = [&](const std::string& why) -> std::optional<Step> {
        error = why + ": " + line;
        return std::nullopt;
    };
    if (parts.size() < 2) return bad("a step needs a time and an action");
    step.relative = parts[0].starts_with('+');
    const auto at = Number(step.relative ? parts[0].substr(1) : parts[0]);
    if (!at || *at < 0.0f) return bad("bad time");
    step.at = *at;
    step.action = parts[1];
    std::vector<float> numbers;
    for (std::size_t i = 2; i < parts.size(); ++i)
        if (auto n = Number(parts[i])) numbers.push_back(*n);
    // Words that are not numbers were left out above, so the counts agree only if every argument
    // is one. This also holds with no arguments at all, hence the separate checks on the count
    // below.
    const bool allNumbers = numbers.size() == parts.size() - 2;
    if (step.action == "tap" && parts.size() == 4 && allNumbers) {
        step.points = {{numbers[0], numbers[1]}};
    } else if (step.action == "wait" || step.action == "tap") {
        std::string why;
        step.path = parts.size() > 2 ? ScriptPath::Parse(engine::Trim(AfterTwoWords(line)), why) : std::nullopt;
        const std::string takes = step.action == "wait" ? "wait takes a path" : "tap takes a path or x and y";
        if (!step.path) return bad(why.empty() ? takes : takes + " (" + why + ")");
    } else if (step.action == "drag") {
        // Pairs of numbers are its points; an odd number left over is its time.
        if (numbers.size() < 4 || !allNumbers) return bad("drag takes x1 y1 x2 y2 [x3 y3 ...] [seconds]");
        // Seven numbers, as in "0 0 100 0 100 50 2", make three points and a time of 2 seconds;
        // six make three points with the default time.
        for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) step.points.push_back({numbers[i], numbers[i + 1]});
        step.seconds = numbers.size() % 2 == 1 ? numbers.back() : kDefaultDragSeconds;
        if (step.seconds < 0.0f) return bad("bad drag time");
    } else if (step.action == "hold") {
        if (numbers.size() != 5 || !allNumbers || numbers[4] < 0.0f) return bad("hold takes x1 y1 x2 y2 seconds");
        step.points = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
        step.seconds = numbers[4];
    } else if (step.action == "key") {
        auto key = parts.size() == 3 ? KeyNamed(parts[2]) : std::nullopt;
        if (!key) return bad("key takes one key name");
        step.key = *key;
    } else if (step.action == "type") {
        if (parts.size() < 3) return bad("type takes the text to type");
        step.text = AfterTwoWords(line);
    } else if (PlatformSteps::IsPlatformAction(step.action)) {
        step.args.assign(parts.begin() + 2, parts.end());
        if (auto why = PlatformSteps::Check(step.action, step.args)) return bad(*why);
    } else {
        return bad("unknown action");
    }
    return step;
}

std::optional<InputScript> InputScript::Load(const std::string& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read the input file " + file;
        return std::nullopt;
    }
    InputScript script;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        // A file with Windows line ends leaves a carriage return here, which would otherwise
        // become part of a "type" step's text.
        if (line.back() == '\r') line.pop_back();
        auto step = ParseLine(line.substr(first), error);
        if (!step) {
            error = file + ":" + std::to_string(number) + ": " + error;
            return std::nullopt;
        }
        script.steps_.push_back(std::move(*step));
    }
    return script;
}

void InputScript::Frame(float now) {
    // A running step takes the whole frame, so the next one starts in a later frame than the one
    // that ended it.
    if (running_) return Continue(now);
    if (next_ >= steps_.size()) return;
    Step& step = steps_[next_];
    // If the previous step ended at 4.0, "+0.5" is due at 4.5. An absolute time that has already
    // passed runs at the next free frame.
    const float due = step.relative ? previousEnd_ + step.at : step.at;
    // The clock is a float sum of frame times, whose rounding would put a step due a whole number
    // of frames on sometimes one frame, sometimes the next, by where the run started; a step runs
    // on the frame that reaches its time within a millisecond.
    if (now + kDueTolerance < due || !Start(step, now)) return;
    ++next_;
}

// Returns false while the step has to wait; Frame then leaves next_ alone and asks again in the
// next frame. True means the step has finished, was skipped or is now running. Steps that finish
// here set previousEnd_ themselves, since Continue never sees them.
bool InputScript::Start(Step& step, float now) {
    if (PlatformSteps::IsPlatformAction(step.action)) {
        if (!PlatformSteps::Ready(step.action, step.recorderIdle)) return false;
        engine::Debug::Log("[Input] " + PlatformSteps::Loggable(step.action, step.line));
        PlatformSteps::Run(step.action, step.args);
        previousEnd_ = now;
        return true;
    }
    if (step.action == "type") {
        engine::InputField* field = FocusedField();
        if (!field) return false;
        // Only the field's name is logged here, not the text typed into it.
        engine::Debug::Log("[Input] type into " + field->gameObject()->name());
        field->ProcessText(step.text);
        previousEnd_ = now;
        return true;
    }
    if (step.path) {
        std::size_t matches = 0;
        engine::GameObject* target = step.path->Find(matches);
        if (!target) {
            // The flag lives in the step inside steps_, so it lasts between frames and the miss is
            // logged once instead of in every frame of the wait.
            if (!std::exchange(step.missLogged, true))
                engine::Debug::Log("[Input] waiting for " + step.path->Text() + ": " + step.path->Miss(matches));
            return false;
        }
        if (step.action == "wait") {
            engine::Debug::Log("[Input] " + step.line);
            previousEnd_ = now;
            return true;
        }
        // The centre only tells whether the object has a place on the screen. Without one, waiting
        // could hold up the whole script, so the step counts as done; the touch itself uses one of
        // the points below.
        auto centre = CentreOnScreen(*target);
        if (!centre) {
            engine::Debug::LogWarning("[Input] " + step.path->path +
                                      " has no rectangle or collider on screen; step skipped");
            previousEnd_ = now;
            return true;
        }
        // Until a finger there would reach the object (nothing in front, input not blocked).
        const std::vector<engine::Vector2> points = TouchPoints(*target);
        const auto reached = std::find_if(points.begin(), points.end(), [target](engine::Vector2 point) {
            return IsSelfOrBelow(FirstHit(point), *target);
        });
        if (reached == points.end()) return false;
        // The point is fixed from here on: the finger goes down and up there even if the object
        // moves in between.
        step.points = {*reached};
    }
    // A key step has no points, so its branch must not reach front().
    engine::Debug::Log("[Input] " + step.line + (step.action == "key" ? "" : " at " + PointText(step.points.front())));
    current_ = step;
    length_ = Length(step.points);
    running_ = true;
    startedAt_ = now;
    frame_ = 0;
    // The first part plays in the frame that starts the step, so a tap or key takes two frames:
    // down now, up in the next.
    Continue(now);
    return true;
}

void InputScript::Continue(float now) {
    const Step& step = current_;
    const int frame = frame_++;
    if (step.action == "key") {
        if (frame == 0) {
            engine::Input::PressKey(step.key);
            return;
        }
        engine::Input::ReleaseKey(step.key);
    } else if (frame == 0) {
        Touch(step.points.front(), {}, engine::TouchPhase::Began);
        last_ = step.points.front();
        return;
    } else if (step.action == "drag" && now - startedAt_ < step.seconds) {
        // A drag of 100 units in 0.4 seconds has covered 25 after 0.1. With a time of 0 the
        // condition above fails at once, so nothing is divided by it and the finger lifts at the
        // last point in the second frame.
        const engine::Vector2 at = Along(step.points, length_ * ((now - startedAt_) / step.seconds));
        Touch(at, at - last_, engine::TouchPhase::Moved);
        last_ = at;
        return;
    } else if (step.action == "hold" && now - startedAt_ < step.seconds) {
        // A joystick's finger: moved to the second point in the first frame, kept there.
        Touch(step.points.back(), step.points.back() - last_, engine::TouchPhase::Moved);
        last_ = step.points.back();
        return;
    } else {
        // The finger always lifts at the last point, with whatever distance is left since the
        // frame before as its delta; for a tap that is zero.
        Touch(step.points.back(), step.points.back() - last_, engine::TouchPhase::Ended);
    }
    // Only a release gets this far, as the branches that keep a key or finger down return earlier.
    // Relative times therefore count from the release.
    running_ = false;
    previousEnd_ = now;
}

} // namespace vorlex
