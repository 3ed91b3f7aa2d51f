#pragma once
#include "dictionary/speechlab/DicSpkPhonic.h"
#include "dictionary/speechlab/DicVovodeGame.h"
#include "dictionary/speechlab/DictTagPopup.h"

#include "tests/speech/lab/LabFixture.h"

#include "dictionary/DictProgressBar.h"
#include "speech/buttons/SttButton.h"
#include "speech/lab/SpeechLebMicHandle.h"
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
inline Assessment Assessed(const std::vector<double>& accuracies, const std::vector<Phone>& phones = {}) {
    Assessment assessment;
    for (const double accuracy : accuracies) {
        AZ::WordResult candidate;
        candidate.hypothesis_score = accuracy;
        candidate.PronScore = accuracy;
        AZ::WordBreakDown word;
        std::vector<AZ::PhoneData> list;
        for (const Phone& phone : phones) list.push_back({phone.label, phone.score});
        word.phone_breakdown = list;
        candidate.word_breakdown.push_back(word);
        assessment.results.push_back(candidate);
    }
    return assessment;
}

// The speaking game of the app's "SpeechLab" scene opened from the home tab bar, against the
// loopback server of the speech lab's fixture: tags from `tags`, words by tag from `tagWords`.
class SpeakingFixture : public lab_testing::LabFixture {
protected:
    // No curriculum standards unless a test gives some.
    SpeakingFixture() { routes["/api/speech_lab_standard/"] = "[]"; }

    // Opens the scene as the tab bar does and waits for the tag picker's cards.
    void OpenFromTabBar() {
        manager->LoadScene(SceneName::SpeechLab);
        ASSERT_TRUE(Await([] { return DicVovodeGame::Live() && Game().stageGame == Stage::Main; }));
    }
    static DicVovodeGame& Game() { return *DicVovodeGame::Live(); }
    static DicSpeaking::DicSpkPhonic& Panel() { return *Game().dicSpkPhonic; }

    // Starts the list of a tag as its card does and waits until the first word can be spoken.
    void StartTag(const std::string& tag, int count = -1) {
        Game().InitVovodeByTag(tag, count);
        ASSERT_TRUE(AwaitPlay());
    }
    bool AwaitPlay() {
        return Await(
            [] {
                const DicVovodeGame& game = Game();
                return game.stageGame == Stage::PlayGame && !game.isStartNextRound && !game.isPlayingPhonic &&
                       game.micHandle->isShowPhonicButton;
            },
            3000);
    }
    // The child speaks and the assessment comes back; waits for the word's result.
    bool Speak(const Assessment& assessment) {
        SttButton& button = *Game().sttButton;
        button.OnSpeakStart.Invoke();
        button.OnSpeakStop.Invoke();
        SttManager::Instance()->_responseData = assessment;
        button.OnSpeakFinisedArray.Invoke({"word"});
        return Await([] { return Game().stageGame == Stage::Result; }, 3000);
    }
    // Waits until the next button is in and the countdown runs.
    bool AwaitCountdown() {
        return Await([] { return Game().isStartCount; }, 3000);
    }
};

} // namespace speaking_testing
