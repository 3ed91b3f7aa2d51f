#pragma once
#include "games/maze/shop/ShopData.h"

#include "activities/frame/GameActivity.h"

#include "engine/core/Ref.h"

#include <optional>
#include <string>

class DDv2GameManager;

// The shop scene's activity: it names the set by the games' content-id rule, reads the one set
// the server answers, refuses a set whose orders can never be completed, and hands the set to the
// manager, whose closing of the shop ends the game with the guide's cheer.
class DDv2GameActivity : public ActivityFrame::GameFlow {
public:
    engine::Ref<DDv2GameManager> manager; // set in the scene

    std::optional<std::string> CheckContent(const std::string& reply, const GameData& game) const override;

protected:
    // The shop has one entry: a second start of the scene's activity asks for nothing.
    bool Opens() const override { return !opened_; }
    void Prepare() override { opened_ = true; }
    std::optional<GameData> PlayedGame() const override;
    bool CelebratesEnd() const override { return true; }
    TrainerCtrl::ResultType Celebration() const override { return TrainerCtrl::ResultType::Awesome; }

private:
    void PlayAnswer(const std::string& reply) override;

    bool opened_ = false;
};
