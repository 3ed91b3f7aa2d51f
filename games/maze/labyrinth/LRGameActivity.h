#pragma once
#include "games/maze/labyrinth/LabyrinthData.h"

#include "activities/frame/GameActivity.h"

#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <vector>

class LRGameManager;

// The labyrinth scene's activity: it names the set by the games' content-id
// rule, reads the one set the server answers, refuses a set whose start or goal
// lies outside the six places, and hands the set to the manager, whose last
// maze ends the game with the guide's cheer.
class LRGameActivity : public ActivityFrame::GameActivity<LabyrinthGameData> {
public:
    engine::Ref<LRGameManager> manager; // set in the scene

    // What in `set` cannot be played, none when it plays.
    static std::optional<std::string> Unplayable(const LabyrinthGameData& set);

protected:
    // The labyrinth has one entry: a second start of the scene's activity asks for nothing.
    bool Opens() const override { return !opened_; }
    void Prepare() override { opened_ = true; }
    std::optional<GameData> PlayedGame() const override;
    std::optional<std::vector<LabyrinthGameData>> ReadSets(const std::string& reply) const override;
    std::optional<std::string> Faulty(const std::vector<LabyrinthGameData>& sets) const override;
    void Play(std::vector<LabyrinthGameData> sets) override;
    bool CelebratesEnd() const override { return true; }
    TrainerCtrl::ResultType Celebration() const override { return TrainerCtrl::ResultType::Awesome; }

private:
    bool opened_ = false;
};
