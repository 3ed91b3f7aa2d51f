#pragma once
#include "games/runner/snap/SnapGameData.h"

#include "activities/frame/GameActivity.h"

#include "engine/core/Ref.h"

#include <optional>
#include <string>

namespace SnapGame {

class GameManager;

// The snap game's activity: it names the set by the games' content-id rule,
// reads the one set the server answers, refuses a set without rounds, and
// hands the set to the manager, whose last finished round ends the game once,
// with the guide's cheer and the next activity.
class SnapGameActivity : public ActivityFrame::GameFlow {
public:
    engine::Ref<GameManager> manager; // set in the scene

    std::optional<std::string> CheckContent(const std::string& reply, const GameData& game) const override;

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

} // namespace SnapGame
