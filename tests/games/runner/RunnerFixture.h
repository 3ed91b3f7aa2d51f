#pragma once
#include "tests/activities/frame/FrameFixture.h"

#include "games/runner/runner/GameManager.h"
#include "games/runner/runner/PlayerManager.h"
#include "games/runner/runner/WordsManager.h"

#include <string>
#include <vector>

namespace runner_testing {

// The runner played from a lesson of the learning path against the loopback
// server: the lesson's one game is the runner set "run" of `games`, its
// pictures are made on request.
class RunnerFixture : public cards_testing::FrameFixture {
protected:
    RunnerFixture();

    // An item of the word, its picture named after it (or `picture`).
    std::string Item(const std::string& word, const std::string& picture = "", const std::string& scale = "") const;
    // The set "run" of the items (a JSON list without brackets) and further fields.
    void PlaySet(const std::string& items, const std::string& extra = "");
    // The set of five words, cat to star.
    void FiveWords(const std::string& extra = "");

    static RunningGame::GameManager& Manager();
    static RunningGame::PlayerManager& Player();
    static RunningGame::WordsManager& Words();
    // Opens the lesson and waits until the set-up is done and the Play button shows.
    void AwaitPlayPanel();
    // The same, then taps Play: the run is on.
    void StartRun();
    // Steps until the runner stands on the ground.
    void AwaitLanding();
    // The picture requests of the server so far.
    std::vector<std::string> PictureRequests() const;
};

} // namespace runner_testing
