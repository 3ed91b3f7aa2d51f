#pragma once
#include "activities/frame/FrameTestActivity.h"
#include "activities/frame/RectMapperHandler.h"
#include "activities/frame/TTSDADButton.h"
#include "app/AppScenes.h"
#include "app/ScreenPoints.h"
#include "backend/net/ValidateData.h"
#include "backend/startup/GameConfig.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/DialogHandleUI.h"
#include "foundation/ui/UiBuild.h"
#include "foundation/ui/VorlexDialog.h"
#include "learning/ActivityDataManager.h"
#include "learning/ActivityManager.h"
#include "activities/frame/live/LiveGameEntry.h"
#include "tests/activities/frame/FingerTap.h"
#include "tests/backend/RequestFixture.h"
#include "tests/backend/scenes/LoadingFixture.h"

#include "engine/app/Application.h"
#include "engine/app/Input.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cards_testing {

// A test parameter's name as GoogleTest takes it: letters and digits, every other character '_'.
std::string ParamName(std::string name);

// Seconds every recorded word of the loopback server lasts, and a sound with "long" in its name.
inline constexpr float kSoundSeconds = 0.5f;
inline constexpr float kLongSoundSeconds = 4.0f;
inline constexpr int kSoundRate = 8000;

// The frame's test game played from a lesson of the learning path, in the
// app's own video-lesson scene, against the loopback server: the learning
// path holds one activity of the games given, the game route answers the
// content of `games` by id, pictures (".png") and sounds (".wav") under
// /media/ are made on request, and a link with "missing" in it answers 404.
// Scene switches of the dialogs are recorded, and so is the end of the activity.
class FrameFixture : public backend_testing::LoadingFixture<backend_testing::RequestFixture> {
protected:
    FrameFixture();

    // A picture of two frames side by side (a sprite sheet of two columns).
    static std::string Png();
    static std::string Wav(float seconds = kSoundSeconds);

    std::string Media(const std::string& name) const;

    // The learning path: one unit, one lesson, one activity of `gameData` (a JSON list).
    std::string Units() const;

    // Loads the learning path and maps its first activity, the active one.
    void LoadLearningPath();
    // Loads the learning path and starts its activity as the learning path does.
    void OpenActivity();

    // Starts the activity and waits until its game exists.
    template <typename Game = FrameTestActivity>
    void StartGame() {
        OpenActivity();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Await([] { return engine::Object::FindObjectOfType<Game>() != nullptr; }));
    }

    // Starts the game and waits until its question has been asked: taps count.
    void StartAndAsk();

    // The live class's game host on a canvas of the open scene, with its countdown.
    LiveClass::LiveGameEntry* MakeLiveClass();

    // A class game finished with time left: its countdown stopped, the result
    // (3 jewels) 3 s later and only once, and the game's template gone.
    void ExpectThreeJewelsLater(LiveClass::LiveGameEntry& entry);

    static RectMapperHandler& Handler();
    static TTSDADButton& Button(std::size_t index);
    // The button of the rectangle whose startX is given.
    static TTSDADButton& ButtonAt(const std::string& startX);

    // A finger down and up at the centre of the object, through the engine's input.
    void Tap(engine::GameObject& object);

    // Steps the clock by `seconds`.
    void Wait(float seconds);

    static bool DialogUp();
    static std::string DialogText();
    // The faulty-content dialog is up with the message, and its OK leads home.
    void ExpectFaultyContent(const std::string& message);

    // Steps frames of a millisecond until the condition holds: content that arrives in real time
    // then costs a class game's countdown little of its time, however busy the machine.
    bool AwaitClassContent(const std::function<bool()>& condition);

    // The class countdown, never under 11 s, runs out and its result, 1 jewel, shows at once, once.
    void ExpectTimeOutResult(LiveClass::LiveGameEntry& entry);

    void TapOk();

    std::size_t GameRequests() const;

    // One word of a set: its text, whether it is correct and its recorded sound (type "sound").
    std::string Word(const std::string& text, bool correct, const std::string& extra = "") const;
    // A rectangle from its left edge, 20 % wide, in the lower half.
    static std::string Rect(int startX, int nextIndex = -1);
    // A content set of the given words and rectangles (JSON lists without brackets) and further fields.
    std::string Set(const std::string& id, const std::string& objects, const std::string& rects,
                    const std::string& extra = "") const;
    // The server gives the sound of that name (under /media/) the subtitle text.
    void Subtitle(const std::string& sound, const std::string& text);
    // The text on the scene's subtitle line; empty when the scene has none.
    static std::string SubtitleShown();

    // The learning path's one game of type gameType, id g1, over the listed sets.
    void OneGame(const std::string& subIds, bool endingEffect = false, const std::string& extra = "");

    std::string gameType = "FRAME_TEST";
    std::string gameData = "[]";
    // Seconds of the sounds named here (by file name), before the rule of "long".
    std::map<std::string, float> soundSeconds;
    bool reviewBuild = false;
    int rewardStatus = 200;
    std::map<std::string, std::string> games;
    // Further routes by "<method> <path>", answered before the rest.
    std::map<std::string, std::function<testing_support::Reply(const testing_support::RecordedRequest&)>> routes;
    std::vector<std::string> loaded;
    int ended = 0;
};

} // namespace cards_testing
