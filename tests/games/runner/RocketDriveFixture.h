#pragma once
#include "tests/activities/frame/FrameFixture.h"

#include "games/runner/rocket_drive/RDGameManager.h"

#include <string>

namespace runner_testing {

// The rocket drive played from a lesson of the learning path against the
// loopback server: the lesson's one game is the driving set "drive" of `games`.
class RocketDriveFixture : public cards_testing::FrameFixture {
protected:
    RocketDriveFixture();

    // A word of the set, its picture named after it (or `picture`), spoken as `speech`.
    std::string Word(const std::string& word, const std::string& picture = "", const std::string& speech = "") const;
    // The set "drive" of the words (a JSON list without brackets) and further fields.
    void DriveSet(const std::string& words, const std::string& extra = "");
    // The words cat, dog and bird.
    void ThreeWords(const std::string& extra = "");

    static RDGameManager& Manager();
    // Opens the lesson and waits until the game is ready and its introduction shows.
    void AwaitReady();
};

} // namespace runner_testing
