/*
 * Drives the speaking game from the tab bar through its rounds without a microphone or recogniser.
 * OpenFromTabBar loads the scene, StartTag begins a round and Speak hands in a ready assessment;
 * each waits for the game stage that the next step needs.
 */
#include "tests/dictionaryscreens/speechlab/SpeakingFixture.h"

namespace speaking_testing {

// Makes one candidate per accuracy, each with a single word and the same phones. An empty accuracy
// list gives an assessment without results.
Assessment Assessed(const std::vector<double>& accuracies, const std::vector<Phone>& phones) {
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

void SpeakingFixture::OpenFromTabBar() {
    manager->LoadScene(SceneName::SpeechLab);
    // Live is tested first, since Game dereferences it.
    ASSERT_TRUE(Await([] { return DicVovodeGame::Live() && Game().stageGame == Stage::Main; }));
}

DicVovodeGame& SpeakingFixture::Game() { return *DicVovodeGame::Live(); }

DicSpeaking::DicSpkPhonic& SpeakingFixture::Panel() { return *Game().dicSpkPhonic; }

void SpeakingFixture::StartTag(const std::string& tag, int count) {
    Game().InitVovodeByTag(tag, count);
    ASSERT_TRUE(AwaitPlay());
}

// Reaching the play stage is not enough: no next round may be pending, no phonic sound playing,
// and the phonic button must be up.
bool SpeakingFixture::AwaitPlay() {
    return Await(
        [] {
            const DicVovodeGame& game = Game();
            return game.stageGame == Stage::PlayGame && !game.isStartNextRound && !game.isPlayingPhonic &&
                   game.micHandle->isShowPhonicButton;
        },
        3000);
}

// Fires the button's events in the order of a real recording. The assessment is stored before the
// finished event, so that its handlers find this answer and not an earlier one.
bool SpeakingFixture::Speak(const Assessment& assessment) {
    SttButton& button = *Game().sttButton;
    button.OnSpeakStart.Invoke();
    button.OnSpeakStop.Invoke();
    SttManager::Instance()->_responseData = assessment;
    button.OnSpeakFinisedArray.Invoke({"word"});
    return Await([] { return Game().stageGame == Stage::Result; }, 3000);
}

bool SpeakingFixture::AwaitCountdown() {
    return Await([] { return Game().isStartCount; }, 3000);
}

} // namespace speaking_testing
