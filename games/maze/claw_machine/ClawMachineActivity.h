#pragma once
#include "activities/frame/GameActivity.h"

#include "engine/core/Ref.h"

#include <optional>
#include <string>

namespace ClawMachine {

class ClawMachineGameManager;

// The claw machine's entry. Opened from a home cell or a lesson it names the "CLAW_MACHINE" set
// by the games' content-id rule and hands the record the server answers (its introduction and
// music) to the manager; opened from the playroom it asks for nothing and the scene's own record
// plays. Either way the end, once the coins are paid, leads back to the playroom.
class ClawMachineActivity : public ActivityFrame::GameFlow {
public:
    // Set by the playroom's coin as it opens the game; the game's start takes it back.
    static inline bool openedFromPlayroom = false;

    engine::Ref<ClawMachineGameManager> manager; // set in the scene

    std::optional<std::string> CheckContent(const std::string& reply, const GameData& game) const override;

protected:
    void Start() override;
    bool Opens() const override { return !opened_; }
    void Prepare() override;
    bool AsksContent() const override;
    std::optional<GameData> PlayedGame() const override;
    bool CelebratesEnd() const override { return false; }
    float EndDelay() const override { return 0.0f; }
    void Leave() override;

private:
    void PlayAnswer(const std::string& reply) override;

    bool opened_ = false;
    bool fromPlayroom_ = false;
};

} // namespace ClawMachine
