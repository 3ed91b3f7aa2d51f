#pragma once
#include "speechscreens/buttons/SttButtonV2.h"
#include "speechscreens/lab/SpLGame.h"
#include "speechscreens/lab/SpLLibraryPanel.h"
#include "speechscreens/lab/SpLManager.h"
#include "speechscreens/lab/SpLResult.h"
#include "speechscreens/lab/SpLResultItem.h"

#include "tests/backend/RequestFixture.h"
#include "tests/backend/scenes/LoadingFixture.h"
#include "tests/speech/SoundStarts.h"
#include "tests/speech/tts/LoopbackSynthesis.h"

#include "app/AppScenes.h"
#include "app/ScreenPoints.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/startup/GameConfig.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/DialogHandleUI.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/VorlexDialog.h"
#include "foundation/utility/ColorExtensions.h"
#include "learning/ActivityManager.h"
#include "learning/HomeDataCenter.h"

#include "engine/app/Application.h"
#include "engine/app/Input.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace lab_testing {

using SpeechLabAddOn::SpLManager;

inline constexpr float kSoundSeconds = 0.4f;
inline constexpr int kSoundRate = 8000;

// An answer of the speech service that fails the request.
inline constexpr const char* kBroken = "broken";

// One assessed phoneme of the speech service's answer.
struct Phone {
    std::string label;
    double score;
};

// The speech service's assessment of one word at `score`, with its phonemes.
std::string Assessed(const std::string& word, double score, const std::vector<Phone>& phones = {});

// The speech lab opened from its home cell (a speech-lab tag cell) in the app's own
// "SpeechLab" scene, against the loopback server: the tag route answers `tagWords` by tag,
// the library route `tags`, the speech service `answers` in order (a good try when none is
// left), pictures and sounds under /media/ are made on request and a link with "missing"
// in it answers 404; a new word record is `recordAnswer`. The end of the cell is counted.
class LabFixture : public backend_testing::LoadingFixture<backend_testing::RequestFixture> {
protected:
    LabFixture();

    static std::string Png();
    static std::string Wav();
    std::string Media(const std::string& name) const;

    // A word with its picture and sound of its own name, the given phonics ("label:matches"
    // pairs) and further fields (a JSON tail that replaces earlier keys).
    std::string Word(const std::string& word, const std::vector<std::pair<std::string, std::string>>& phonics = {},
                     const std::string& extra = "") const;

    // The home cell of the speech lab is the active cell; opening it loads the lab's scene.
    void OpenFromHomeCell();
    // Opens the lab and waits until the microphone of its first word is recording.
    void OpenAndAwaitMic();

    static SpLManager& Lab() { return *SpLManager::Live(); }
    static SpeechLabAddOn::SpLGame& Round() { return *Lab().gamePanel; }
    static SpeechLabAddOn::SpLResult& Result() { return *Lab().resultPanel; }
    static SttButtonV2& Mic() { return *Round().speakButton; }
    static bool MicUp() { return Mic().micState() == SttButtonV2::MicState::Listening; }
    bool AwaitMic();
    // Waits until the word's result popup has arrived and shows its score.
    bool AwaitResult(std::size_t results);
    // Waits until the popup has slid in and its continuation has run.
    bool AwaitPopup();
    static bool BackShown();

    // A finger down and up at the centre of the object, which nothing may cover, through the engine's input.
    void Tap(engine::GameObject& object);
    // A finger down and up at a screen point.
    void TapAt(engine::Vector2 point);
    void Wait(float seconds);

    static bool DialogUp();
    static std::string DialogText();

    // The requests of a path, in order.
    std::vector<testing_support::RecordedRequest> RequestsOf(const std::string& path) const;

    // The names of the clips the sound manager has started since the last call.
    std::vector<std::string> StartedSounds() { return starts_.Take(SoundManager::Instance()); }

    speech_testing::LoopbackSynthesis synthesis;
    std::map<std::string, std::string> tagWords;
    std::map<std::string, std::string> routes;
    // GET paths that fail with the given status.
    std::map<std::string, int> failing;
    std::string tags = "[]";
    std::string recordAnswer = R"({"_id":"run-1"})";
    int tagsStatus = 200;
    bool reviewBuild = false;
    std::deque<std::string> answers;
    int cellsEnded = 0;

private:
    speech_testing::SoundStarts starts_;
};

} // namespace lab_testing
