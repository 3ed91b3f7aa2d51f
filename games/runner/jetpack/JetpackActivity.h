#pragma once
#include "games/runner/jetpack/JetpackData.h"

#include "activities/frame/GameActivity.h"

#include "engine/core/Ref.h"

#include <optional>
#include <string>

namespace JetPack {

class JetPackGameManager;

// The jetpack scene's activity: the active game's RUNNINGGAME set by the games' content-id rule
// (or, where the active game is of another type, the set the scene names), read and checked, then handed
// to the manager, whose fly-off ends the game with the guide's cheer and the next activity.
class JetpackActivity : public ActivityFrame::GameFlow {
public:
    static constexpr const char* kGameKey = "RUNNINGGAME";

    engine::Ref<JetPackGameManager> manager; // set in the scene
    std::string standaloneId;                // set in the scene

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

} // namespace JetPack
