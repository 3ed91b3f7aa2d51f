#include "app/InputScript.h"

#include "home/page/CellItem.h"
#include "speech/recognition/AZSpeechRecognition.h"

#include "foundation/ui/UiBuild.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/media/CaptureSource.h"
#include "engine/media/Microphone.h"
#include "engine/media/WavWriter.h"
#include "engine/platform/PushMessaging.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A table of lines: the bad ones are refused with the reason, the good ones read as written.
TEST(InputScriptLines, StepsAreReadOrRefusedWithTheirLine) {
    struct Case {
        const char* line;
        bool ok;
        const char* action;
        bool relative;
        float at;
    };
    const Case cases[] = {
        {"1.5 tap 10 20", true, "tap", false, 1.5f},
        {"+0.5 tap Canvas/Button", true, "tap", true, 0.5f},
        {"0 drag 0 0 100 0", true, "drag", false, 0.0f},
        {"0 drag 0 0 100 0 1.5", true, "drag", false, 0.0f},
        {"0 drag 0 0 100 0 100 100", true, "drag", false, 0.0f},
        {"0 drag 0 0 100 0 100 100 2", true, "drag", false, 0.0f},
        {"0 hold 0 0 100 0 2", true, "hold", false, 0.0f},
        {"1 hold 0 0 100 0", false, "", false, 0},
        {"1 hold 0 0 100 0 -1", false, "", false, 0},
        {"1 hold 0 0 100 0 1 1", false, "", false, 0},
        {"2 key Escape", true, "key", false, 2.0f},
        {"2 key Alpha7", true, "key", false, 2.0f},
        {"tap 10 20", false, "", false, 0},
        {"-1 tap 10 20", false, "", false, 0},
        {"1 tap 10 20 30", false, "", false, 0},
        {"1 tap a b c", false, "", false, 0},
        {"1 drag 0 0 1", false, "", false, 0},
        {"1 drag 0 0 1 1 -2", false, "", false, 0},
        {"1 drag 0 0 1 1 2 x", false, "", false, 0},
        {"1 key NoSuchKey", false, "", false, 0},
        {"1 swipe 0 0", false, "", false, 0},
        {"3 push inbox_text=Hi live_class=C1", true, "push", false, 3.0f},
        {"+1 token abc", true, "token", true, 1.0f},
        {"+1 link app://x?a=b", true, "link", true, 1.0f},
        {"4 pause", true, "pause", false, 4.0f},
        {"5 resume", true, "resume", false, 5.0f},
        {"3 push", false, "", false, 0},
        {"3 push inbox_text", false, "", false, 0},
        {"3 push =x", false, "", false, 0},
        {"3 token", false, "", false, 0},
        {"3 link a b", false, "", false, 0},
        {"3 pause now", false, "", false, 0},
        {"+2 quit", true, "quit", true, 2.0f},
        {"3 quit now", false, "", false, 0},
        {"1 hear red.wav", true, "hear", false, 1.0f},
        {"1 hear", false, "", false, 0},
        {"+0 answer red.wav", true, "answer", true, 0.0f},
        {"1 answer red.wav blue.wav", false, "", false, 0},
        {"+1 type demo", true, "type", true, 1.0f},
        {"1 type", false, "", false, 0},
        {"0 wait Canvas/Target", true, "wait", false, 0.0f},
        {"0 wait", false, "", false, 0},
        {"0 wait a b", false, "", false, 0},
        {"0 tap Row/Cell#3", true, "tap", false, 0.0f},
        {"+1 wait Cell[Watch: Colours]#2 ", true, "wait", true, 1.0f},
        {"0 tap Cell#0", false, "", false, 0},
        {"0 tap Cell[]", false, "", false, 0},
        {"0 tap Cell [cell-1]", false, "", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        const auto step = vorlex::InputScript::ParseLine(c.line, error);
        ASSERT_EQ(step.has_value(), c.ok) << error;
        if (!step) {
            EXPECT_NE(error.find(c.line), std::string::npos) << error;
            continue;
        }
        EXPECT_EQ(step->action, c.action);
        EXPECT_EQ(step->relative, c.relative);
        EXPECT_FLOAT_EQ(step->at, c.at);
    }
}

// A step's path with its picks: the N-th match and a home cell's id or title, spaces only inside the brackets.
TEST(InputScriptLines, PathsReadTheirPicks) {
    struct Case {
        const char* text;
        const char* path; // null: refused
        const char* cell;
        std::size_t number;
        const char* shown = "";
    };
    const Case cases[] = {
        {"GroupItem(Clone)/CellItem(Clone)", "GroupItem(Clone)/CellItem(Clone)", "", 1},
        {"CellItem(Clone)#1", "CellItem(Clone)", "", 1},
        {"CellItem(Clone)#12", "CellItem(Clone)", "", 12},
        {"CellItem(Clone)[cell-3]", "CellItem(Clone)", "cell-3", 1},
        {"CellItem(Clone){Playroom}", "CellItem(Clone)", "", 1, "Playroom"},
        {"G/Cell[cell-3]{Play: Match colours}#2", "G/Cell", "cell-3", 2, "Play: Match colours"},
        {"Cell{}", nullptr, "", 0},
        {"Cell}", nullptr, "", 0},
        {"{Playroom}", nullptr, "", 0},
        {"G/CellItem(Clone)[Play: Match colours]#2", "G/CellItem(Clone)", "Play: Match colours", 2},
        {"Item#x", "Item#x", "", 1},
        {"CellItem(Clone)#0", nullptr, "", 0},
        {"CellItem(Clone)[]", nullptr, "", 0},
        {"Cell Item", nullptr, "", 0},
        {"[cell-3]", nullptr, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const auto path = vorlex::ScriptPath::Parse(c.text, error);
        ASSERT_EQ(path.has_value(), c.path != nullptr);
        if (!path) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(path->path, c.path);
        EXPECT_EQ(path->cell, c.cell);
        EXPECT_EQ(path->number, c.number);
        EXPECT_EQ(path->shown, c.shown);
        if (*c.shown) {
            EXPECT_EQ(path->Text(), c.text) << "written as read";
        }
    }
}

// Records the pointer events that reach it.
class Recorder : public engine::MonoBehaviour,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    void OnDrag(engine::PointerEventData& data) override { dragged.push_back(data.position()); }
    void OnPointerClick(engine::PointerEventData&) override { events.push_back("click"); }
    void OnBeginDrag(engine::PointerEventData&) override { events.push_back("begin drag"); }
    void OnEndDrag(engine::PointerEventData& data) override {
        events.push_back("end drag at " + std::to_string(static_cast<int>(data.position().x)));
    }
    std::vector<std::string> events;
    std::vector<engine::Vector2> dragged; // where each drag event found the finger
};

class InputScriptTest : public testing_support::EngineFixture {
protected:
    InputScriptTest() {
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::RectTransform* canvas = QuorUI::MakeRect("Canvas", nullptr, {1920.0f, 1080.0f});
        canvas->gameObject()->AddComponent<engine::Canvas>();
        canvas->gameObject()->AddComponent<engine::GraphicRaycaster>();
        target = QuorUI::MakeWith<engine::Image>("Target", canvas, {200.0f, 200.0f})->gameObject();
        recorder = target->AddComponent<Recorder>();
        // Hidden at first, and covered by a blocker until it is taken away.
        target->SetActive(false);
        blocker = QuorUI::MakeWith<engine::Image>("Blocker", canvas, {400.0f, 400.0f})->gameObject();
    }

    vorlex::InputScript Load(const std::string& text) {
        const auto file = dataPath() / "input.txt";
        std::ofstream(file) << text;
        std::string error;
        auto script = vorlex::InputScript::Load(file.string(), error);
        EXPECT_TRUE(script) << error;
        return script ? *script : vorlex::InputScript{};
    }
    // Frames of the script and the engine, `seconds` of them at the fixture's step.
    void Play(vorlex::InputScript& script, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / kDefaultDt); ++frame) {
            script.Frame(now);
            Step();
            now += kDefaultDt;
        }
    }

    // A sound file of the data folder, 160 samples of 8000 at 16 kHz; its path.
    std::string WriteWord() {
        const std::string wav = (dataPath() / "word.wav").string();
        engine::WavWriter writer;
        std::string error;
        EXPECT_TRUE(writer.Open(wav, 16000, 1, error)) << error;
        writer.Write(std::vector<int16_t>(160, 8000));
        EXPECT_TRUE(writer.Close());
        return wav;
    }

    engine::GameObject* target = nullptr;
    engine::GameObject* blocker = nullptr;
    Recorder* recorder = nullptr;
    float now = 0.0f;
    testing_support::LogCapture log;
};

// A tap on a path waits until its object is active and nothing is in front of it (a wait only
// until it is active); a drag at points begins and ends as a finger's does; a relative time
// counts from the step before.
TEST_F(InputScriptTest, TapsWaitForTheirObjectAndDragsMoveThroughTheEventSystem) {
    auto script = Load("# comment\n\n0 tap Canvas/Target\n+0.5 drag 900 540 1100 540 0.2\n");
    auto waiting = Load("0 wait Canvas/Target\n");
    Play(script, 0.5f);
    Play(waiting, 0.5f);
    EXPECT_TRUE(recorder->events.empty());
    EXPECT_FALSE(waiting.Done());
    target->SetActive(true);
    Play(waiting, 0.1f);
    EXPECT_TRUE(waiting.Done()) << "a wait needs no finger to reach its object";
    Play(script, 0.5f);
    EXPECT_TRUE(recorder->events.empty()) << "tapped through the blocker";
    blocker->SetActive(false);
    Play(script, 0.2f);
    EXPECT_EQ(recorder->events, std::vector<std::string>{"click"});
    EXPECT_TRUE(log.Contains("[Input] 0 tap Canvas/Target at (960, 540) on Target"));
    EXPECT_FALSE(script.Done());
    Play(script, 1.0f);
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"click", "begin drag", "end drag at 1100"}));
    EXPECT_TRUE(script.Done());
}

// A step due a whole number of frames after the one before runs on that frame wherever in the
// run the one before ran: the rounding of the summed clock moves it by no frame.
TEST_F(InputScriptTest, ARelativeStepRunsItsWholeFramesAfterTheOneBeforeWhereverTheRunStands) {
    target->SetActive(true);
    std::set<int> gaps;
    for (int round = 0; round < 40; ++round) {
        std::ostringstream first;
        first << std::fixed << std::setprecision(2) << now + 0.13f * static_cast<float>(round % 7)
              << " wait Canvas/Target";
        auto script = Load(first.str() + "\n+0.5 wait Canvas/Target\n");
        int firstRan = -1;
        int frame = 0;
        while (!script.Done() && frame < 200) {
            script.Frame(now);
            Step();
            now += kDefaultDt;
            if (firstRan < 0 && log.Contains("[Input] " + first.str())) firstRan = frame;
            ++frame;
        }
        ASSERT_TRUE(script.Done()) << first.str();
        gaps.insert(frame - 1 - firstRan);
        log.Clear();
    }
    EXPECT_EQ(gaps, std::set<int>{25});
}

// A drag along several points follows the line through them at one speed: right along the
// first leg, then up the second.
TEST_F(InputScriptTest, ADragAlongPointsTurnsAtEachPoint) {
    target->SetActive(true);
    blocker->SetActive(false);
    auto script = Load("0 drag 900 540 1100 540 1100 740 0.4\n");
    Play(script, 0.6f);
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"begin drag", "end drag at 1100"}));
    bool right = false;
    bool up = false;
    for (const engine::Vector2& at : recorder->dragged) {
        SCOPED_TRACE(std::to_string(at.x) + ", " + std::to_string(at.y));
        const bool onFirst = std::abs(at.y - 540.0f) < 0.01f && at.x >= 900.0f && at.x <= 1100.0f;
        const bool onSecond = std::abs(at.x - 1100.0f) < 0.01f && at.y >= 540.0f && at.y <= 740.0f;
        EXPECT_TRUE(onFirst || onSecond);
        right = right || (onFirst && at.x > 1000.0f);
        up = up || (onSecond && at.y > 640.0f);
    }
    EXPECT_TRUE(right && up) << "a leg was cut short";
}

// A hold presses at its first point, is at its second from the next frame on and stays there
// until its time is up: the finger that pushes an on-screen joystick one way.
TEST_F(InputScriptTest, AHoldKeepsTheFingerAtItsSecondPointForItsTime) {
    target->SetActive(true);
    blocker->SetActive(false);
    auto script = Load("0 hold 960 540 1000 600 1\n");
    Play(script, 0.9f);
    EXPECT_FALSE(script.Done());
    ASSERT_FALSE(recorder->dragged.empty());
    for (const engine::Vector2& at : recorder->dragged) EXPECT_EQ(at, (engine::Vector2{1000.0f, 600.0f}));
    Play(script, 0.2f);
    EXPECT_TRUE(script.Done());
    // Let go over the object it pressed: a click, as a finger's.
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"begin drag", "click", "end drag at 1000"}));
}

// The platform steps reach the stand-ins as the platform would: a message with its data, a
// token (kept out of the log), an app link, the trip to the background and back, and the
// close that quits the app.
TEST_F(InputScriptTest, PlatformStepsSpeakForThePushClientTheAppLinksAndTheBackground) {
    std::vector<std::string> seen;
    engine::PushMessaging::MessageReceived().Add([&](const engine::PushMessaging::Message& message) {
        for (const auto& [key, value] : *message.Data) seen.push_back(key + "=" + value);
    });
    engine::PushMessaging::TokenReceived().Add([&](const std::string& token) { seen.push_back("token " + token); });
    engine::Application::deepLinkActivated.Add([&](const std::string& url) { seen.push_back("link " + url); });
    struct PauseProbe : engine::MonoBehaviour {
        std::vector<std::string>* seen = nullptr;
        void OnApplicationPause(bool paused) override { seen->push_back(paused ? "pause" : "resume"); }
    };
    engine::GameObject::Create("Probe")->AddComponent<PauseProbe>()->seen = &seen;
    auto input =
        Load("0 push inbox_text=Hi live_class=C1\n0 token t-123\n0 link app://x?a=b\n0 pause\n0 resume\n+0.1 quit\n");
    testing_support::LogCapture log;
    Play(input, 0.05f);
    EXPECT_FALSE(engine::Application::quitRequested());
    Play(input, 0.2f);
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_EQ(seen, (std::vector<std::string>{"inbox_text=Hi", "live_class=C1", "token t-123", "link app://x?a=b",
                                              "pause", "resume"}));
    EXPECT_TRUE(log.Contains("[Input] 0 token (a device token)"));
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.message.find("t-123"), std::string::npos);
}

// A "hear" step puts the sound file into the microphone, played from its start once the app
// records; a file that is no sound leaves the microphone as it was, with a warning.
TEST_F(InputScriptTest, HearingPutsTheSoundFileIntoTheMicrophone) {
    const std::string wav = WriteWord();
    const std::string note = (dataPath() / "note.txt").string();
    std::ofstream(note) << "no sound";
    auto script = Load("0 hear " + note + "\n+0.1 hear " + wav + "\n");
    const auto quiet = engine::Microphone::captureSource();
    testing_support::LogCapture log;
    Play(script, 0.05f);
    EXPECT_EQ(engine::Microphone::captureSource(), quiet);
    EXPECT_TRUE(log.Contains("not a sound file"));
    Play(script, 0.2f);
    auto* heard = dynamic_cast<engine::ClipCapture*>(engine::Microphone::captureSource().get());
    ASSERT_NE(heard, nullptr);
    std::vector<float> first(2);
    heard->Read(first, 16000);
    EXPECT_NEAR(first[0], 8000.0f / 32768.0f, 0.001f);
}

// An "answer" step waits for the speech recorder to begin a recording, letting one under way end
// first, and the recording then holds the sound file from its first sample.
TEST_F(InputScriptTest, AnAnswerGoesIntoTheNextRecordingFromItsStart) {
    const std::string wav = WriteWord();
    using TarnDevelopment::Plugins::AZSpeechRecognition::AZSpeechRecognition;
    AZSpeechRecognition& recorder = *AZSpeechRecognition::Instance();
    std::vector<float> recorded;
    recorder.FinishedRecordEvent.Add([&](const auto& clip) {
        recorded.assign(static_cast<std::size_t>(clip->samples()), 0.0f);
        clip->GetData(recorded, 0);
    });
    const auto quiet = engine::Microphone::captureSource();
    auto script = Load("0 answer " + wav + "\n");
    recorder.StartRecord(false);
    Play(script, 0.2f);
    EXPECT_EQ(engine::Microphone::captureSource(), quiet) << "the recording under way got the answer";
    recorder.StopRecord();
    Play(script, 0.2f);
    EXPECT_EQ(engine::Microphone::captureSource(), quiet) << "answered with no recording";
    EXPECT_FALSE(script.Done());
    recorder.StartRecord(false);
    Play(script, 0.1f);
    EXPECT_TRUE(script.Done());
    recorder.StopRecord();
    ASSERT_GE(recorded.size(), 161u);
    EXPECT_NEAR(recorded.front(), 8000.0f / 32768.0f, 0.001f);
    EXPECT_NEAR(recorded[159], 8000.0f / 32768.0f, 0.001f);
    EXPECT_EQ(recorded[160], 0.0f) << "silence after the file";
    EXPECT_TRUE(log.Contains("[Input] 0 answer " + wav));
}

// A "type" step waits until a field has the focus, types the rest of its line there (spaces
// kept) and keeps the text itself out of the log.
TEST_F(InputScriptTest, TypingWaitsForAFocusedFieldAndKeepsTheTextOutOfTheLog) {
    auto* fieldImage = QuorUI::MakeWith<engine::Image>("Field", blocker->transform(), {300.0f, 80.0f});
    auto* text = QuorUI::MakeWith<engine::Text>("Text", fieldImage->transform(), {300.0f, 80.0f});
    auto* field = fieldImage->gameObject()->AddComponent<engine::InputField>();
    field->textComponent(text);
    auto script = Load("0 type secret words\n");
    Play(script, 0.5f);
    EXPECT_EQ(field->text(), "") << "nothing is focused yet";
    EXPECT_FALSE(script.Done());
    field->Select();
    Play(script, 0.2f);
    EXPECT_EQ(field->text(), "secret words");
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(log.Contains("[Input] type into Field"));
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.message.find("secret"), std::string::npos);
}

// Three equal home cells side by side, picked by their place in the walk, their id or their title;
// a pick past the matches waits, says so in the log once, and taps once the object is there.
TEST_F(InputScriptTest, APathPicksAmongEqualObjectsByNumberIdOrTitle) {
    blocker->SetActive(false);
    engine::RectTransform* row =
        QuorUI::MakeRect("Row", engine::GameObject::Find("Canvas")->transform(), QuorUI::Fill());
    std::vector<Recorder*> cells;
    // Each cell shows its label on a text below it; a hidden label shows nothing.
    auto addCell = [&](const char* id, const char* title, const char* label = "", bool labelShown = true) {
        const float x = -600.0f + 400.0f * static_cast<float>(cells.size());
        engine::GameObject* cell =
            QuorUI::MakeWith<engine::Image>("Cell", row, QuorUI::At({x, 0}, {200, 200}))->gameObject();
        auto* item = cell->AddComponent<CellItem>();
        item->cellData._id = id;
        item->cellData.title = title;
        engine::RectTransform* frame = QuorUI::MakeRect("Frame", cell->transform(), QuorUI::Fill());
        engine::Text* text = QuorUI::MakeText("Label", frame, QuorUI::Fill());
        text->text(label);
        text->raycastTarget(false);
        text->gameObject()->SetActive(labelShown);
        cells.push_back(cell->AddComponent<Recorder>());
    };
    addCell("cell-1", "Watch: Colours", "Playroom", false);
    addCell("cell-2", "Play", "Playroom");
    addCell("cell-3", "Watch: Colours", "Colours");
    auto tapped = [&] {
        std::vector<int> which;
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (!cells[i]->events.empty()) which.push_back(static_cast<int>(i) + 1);
        for (Recorder* cell : cells) cell->events.clear();
        return which;
    };
    struct Case {
        const char* line;
        int cell;
    };
    const Case cases[] = {
        {"0 tap Row/Cell", 1},
        {"0 tap Canvas/Row/Cell#3", 3},
        {"0 tap Cell[cell-2]", 2},
        {"0 tap Cell[Watch: Colours]", 1},
        {"0 tap Cell[Watch: Colours]#2", 3},
        {"0 tap Cell{Playroom}", 2},
        {"0 tap Row/Cell[Watch: Colours]{Colours}", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto script = Load(std::string(c.line) + "\n");
        Play(script, 0.2f);
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(tapped(), std::vector<int>{c.cell});
    }
    const std::pair<const char*, const char*> misses[] = {
        {"0 tap Cell[cell-9]", "Cell[cell-9]: nothing matches it"},
        {"0 tap Cell[Play]#2", "Cell[Play]#2: Cell[Play] has 1 match"},
        {"0 tap Cell{Red}", "Cell{Red}: nothing matches it"},
        {"0 tap Cell[Play]{Playroom}#2", "Cell[Play]{Playroom}#2: Cell[Play]{Playroom} has 1 match"},
        {"0 tap Row/Cell#4", "Row/Cell#4: Row/Cell has 3 matches"},
    };
    for (const auto& [line, miss] : misses) {
        SCOPED_TRACE(line);
        auto script = Load(std::string(line) + "\n");
        Play(script, 0.5f);
        EXPECT_FALSE(script.Done());
        const std::string said = std::string("[Input] waiting for ") + miss;
        const auto entries = log.Entries();
        EXPECT_EQ(std::count_if(entries.begin(), entries.end(), [&](const auto& e) { return e.message == said; }), 1)
            << "logged once while it waits";
        EXPECT_TRUE(tapped().empty());
        if (line != misses[4].first) continue;
        addCell("cell-4", "Play");
        Play(script, 0.2f);
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(tapped(), std::vector<int>{4});
    }
}

TEST(InputScriptFile, ABadLineNamesItsFileAndNumber) {
    const auto file = std::filesystem::temp_directory_path() / "vorlex-input-bad.txt";
    std::ofstream(file) << "# ok\n1 tap 1 2\n1 jump\n";
    std::string error;
    EXPECT_FALSE(vorlex::InputScript::Load(file.string(), error));
    EXPECT_NE(error.find(file.string() + ":3: unknown action"), std::string::npos) << error;
    std::filesystem::remove(file);
}

} // namespace
