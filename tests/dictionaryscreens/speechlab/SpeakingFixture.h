#pragma once
#include "dictionaryscreens/speechlab/DicSpkPhonic.h"
#include "dictionaryscreens/speechlab/DicVovodeGame.h"
#include "dictionaryscreens/speechlab/DictTagPopup.h"

#include "tests/speechscreens/lab/LabFixture.h"

#include "dictionary/DictProgressBar.h"
#include "speechscreens/buttons/SttButton.h"
#include "speechscreens/lab/SpeechLebMicHandle.h"
#include "speech/recognition/SttManager.h"

#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace speaking_testing {

using DicSpeaking::DicVovodeGame;
using Stage = ::DicVovodeGame::StageDictGame;
using Assessment = DicVovodeGame::Assessment;
namespace AZ = TarnDevelopment::Plugins::AZSpeechRecognition;

// One assessed phoneme.
struct Phone {
    std::string label;
    double score;
};

// An assessment with one candidate per accuracy; each candidate's one word carries the phonemes.
Assessment Assessed(const std::vector<double>& accuracies, const std::vector<Phone>& phones = {});

// The speaking game of the app's "SpeechLab" scene opened from the home tab bar, against the
// loopback server of the speech lab's fixture: tags from `tags`, words by tag from `tagWords`.
class SpeakingFixture : public lab_testing::LabFixture {
protected:
    // No curriculum standards unless a test gives some.
    SpeakingFixture() { routes["/api/speech_lab_standard/"] = "[]"; }

    // Opens the scene as the tab bar does and waits for the tag picker's cards.
    void OpenFromTabBar();
    static DicVovodeGame& Game();
    static DicSpeaking::DicSpkPhonic& Panel();

    // Starts the list of a tag as its card does and waits until the first word can be spoken.
    void StartTag(const std::string& tag, int count = -1);
    bool AwaitPlay();
    // The child speaks and the assessment comes back; waits for the word's result.
    bool Speak(const Assessment& assessment);
    // Waits until the next button is in and the countdown runs.
    bool AwaitCountdown();
};

} // namespace speaking_testing
