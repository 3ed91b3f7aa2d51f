#pragma once
#include "tests/activities/frame/FrameFixture.h"

#include "games/runner/snap/SnapGameManager.h"

#include "foundation/ui/ScrollRectSnapLoop.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace snap_testing {

// The snap game played from a lesson of the learning path against the
// loopback server: the lesson's one game is the set "snap" of `games`, whose
// pictures are made on request (a name with "missing" in it answers 404).
class SnapFixture : public cards_testing::FrameFixture {
protected:
    SnapFixture();

    // A round rebuilding `correct` among the other pictures (names without ".png"; empty: no address).
    std::string Round(const std::string& correct, const std::vector<std::string>& others,
                      const std::optional<std::string>& sentence = std::nullopt) const;
    // The set "snap" of the rounds (a JSON list without brackets) and further fields.
    void PlaySet(const std::string& rounds, const std::string& extra = "");

    static SnapGame::GameManager& Manager();
    static Quor::Core::Component::ScrollRectSnapLoop& Reel(int reel);
    // The names of the reel's pieces in the order the reel numbers them.
    static std::vector<std::string> Pieces(int reel);

    // Opens the lesson and waits until the round is built and its example shows.
    void AwaitExample();
    // The same, then Play (SpinAway).
    void StartPlay();
    // Play: waits until the reels have spun and each has come to rest.
    void SpinAway();
    // A finger drags the reel by so many pieces to the left (negative: to the right), and the reel comes to rest.
    void DragReel(int reel, int pieces);
    // Drags the reel a piece at a time until it rests on its right third (it locks there).
    void WalkToRight(int reel);

private:
    bool watching_ = false;
    std::array<int, 3> rests_{}; // how often each reel has come to rest
};

} // namespace snap_testing
