#pragma once
#include "activities/frame/GameActivity.h"

#include "engine/core/Ref.h"

#include <functional>
#include <optional>
#include <string>

class QTGGameManager;

// The quiz-to-goal scene's activity, the race's one entry: it chooses the
// question set by the run kind (a playground run a random "WWA" category), asks
// for it on the word-walk route, and hands the set to the manager; a lesson or
// home-cell race ends with the guide's cheer and the next activity.
class QTGActivity : public ActivityFrame::GameFlow {
public:
    static constexpr const char* kRoute = "wordwalk";

    engine::Ref<QTGGameManager> manager; // set in the scene

    std::optional<std::string> CheckContent(const std::string& reply, const GameData& game) const override;
    // The address of a question set: the route with the percent-encoded id.
    static std::string Address(const std::string& id);

protected:
    bool Opens() const override { return !opened_; }
    void Prepare() override;
    bool AsksContent() const override { return !Playground() || drawn_; }
    std::optional<GameData> PlayedGame() const override;
    void Ask(const GameData& game, std::function<void(std::string)> answered) override;
    bool CelebratesEnd() const override { return true; }
    TrainerCtrl::ResultType Celebration() const override { return TrainerCtrl::ResultType::Awesome; }
    float EndDelay() const override { return 0.0f; }

private:
    void PlayAnswer(const std::string& reply) override;
    static bool Playground();
    void Drawn(const std::string& reply);

    bool opened_ = false;
    bool asked_ = false; // the categories were asked for
    bool drawn_ = false; // and their reply has been drawn from
    std::optional<std::string> drawnId_;
};
