#pragma once
#include "activities/dictionary/DicGamifyManager.h"

#include "activities/frame/GameActivity.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <optional>
#include <string>

// The scene component of the dictionary word-card game: it hands the activity to
// its game component and, unless in debug mode, fetches the activity's sets too,
// to count their cards; when that game completes it celebrates and moves the
// lesson on. What is faulty in the content is the game component's to tell.
class DictionaryGamifyActivityManager : public ActivityFrame::GameFlow {
public:
    std::int32_t countRound = 0;                               // the cards of the sets the activity names
    engine::Ref<DicGamify::DicGamifyManager> dicGamifyManager; // set in the scene

    std::optional<std::string> CheckContent(const std::string& reply, const GameData& game) const override;

protected:
    void Prepare() override;
    bool AsksContent() const override;
    bool CelebratesEnd() const override { return true; }
    TrainerCtrl::ResultType Celebration() const override { return TrainerCtrl::ResultType::Awesome; }
    void OnEnd() override;

private:
    void PlayAnswer(const std::string& reply) override;

    bool listening_ = false;
};
