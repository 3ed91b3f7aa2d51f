#pragma once
#include "games/runner/runner/RunnerData.h"

#include "activities/frame/GameActivity.h"

#include "engine/core/Ref.h"

#include <optional>
#include <string>

namespace RunningGame {

class RunnerBase;

// The runner scene's activity: it names the set by the games' content-id
// rule, reads the one set the server answers, refuses a set it cannot dress
// (a mascot or a theme it does not know) and hands the set to the manager,
// whose run ends the game with the guide's celebration.
class RunningGameActivity : public ActivityFrame::GameFlow {
public:
    engine::Ref<RunnerBase> manager; // set in the scene

    std::optional<std::string> CheckContent(const std::string& reply, const GameData& game) const override;
    // What in the set cannot be played, none when it plays.
    static std::optional<std::string> Unplayable(const RunningGameData& set);

protected:
    bool Opens() const override { return !opened_; }
    void Prepare() override { opened_ = true; }
    std::optional<GameData> PlayedGame() const override;
    bool CelebratesEnd() const override { return true; }
    TrainerCtrl::ResultType Celebration() const override { return TrainerCtrl::ResultType::Awesome; }

private:
    void PlayAnswer(const std::string& reply) override;

    bool opened_ = false;
};

} // namespace RunningGame
