#pragma once
#include "games/maze/arrow_path/SequenceGameData.h"

#include "activities/frame/GameActivity.h"

#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace ArrowPath {

class SPGameManager;

// The arrow path scene's activity: it names the set by the games' content-id
// rule, reads the one set the server answers, refuses what cannot be played,
// and hands the set to the manager; the last round's end celebrates.
class SPGameActivity : public ActivityFrame::GameActivity<SequenceGameData> {
public:
    engine::Ref<SPGameManager> manager; // set in the scene

    // What in `set` cannot be played, none when it plays.
    static std::optional<std::string> Unplayable(const SequenceGameData& set);

protected:
    // One entry a scene: a second start of the activity asks for nothing.
    bool Opens() const override { return !opened_; }
    void Prepare() override { opened_ = true; }
    std::optional<GameData> PlayedGame() const override;
    std::optional<std::vector<SequenceGameData>> ReadSets(const std::string& reply) const override;
    std::optional<std::string> Faulty(const std::vector<SequenceGameData>& sets) const override;
    void Play(std::vector<SequenceGameData> sets) override;
    bool CelebratesEnd() const override { return true; }
    TrainerCtrl::ResultType Celebration() const override { return TrainerCtrl::ResultType::Awesome; }

private:
    bool opened_ = false;
};

} // namespace ArrowPath
