#pragma once
#include "games/runner/runner/RunnerData.h"

#include "activities/frame/GameActivity.h"

#include <optional>
#include <string>

// The rocket drive's activity: it names the set by the games' content-id
// rule, reads the one set the server answers, refuses a set it cannot play
// (a text that is no runner set, a theme without a world) and hands the set to
// the scene's manager, whose round ends with the guide's celebration and the
// next activity.
class DrivingGameActivity : public ActivityFrame::GameFlow {
public:
    static constexpr int kThemes = 3;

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
