/*
 * Stands in for the game behind the DicVovodeGame interface: play requests only raise counters,
 * and word data comes from a list the test fills.
 */
#pragma once
#include "speechscreens/lab/DicVovodeGameSeam.h"

#include "engine/core/MonoBehaviour.h"

#include <string>
#include <utility>
#include <vector>

namespace lab_testing {

// A speaking game that records what the screens ask of it; it is the scene's game while it lives.
class FakeSpeakingGame : public engine::MonoBehaviour, public DicVovodeGame {
public:
    void ChangeStage(StageDictGame stage) override {
        // Stored before the event fires, so a listener that reads stageGame sees the new stage.
        stageGame = stage;
        OnStageChange.Invoke(stage);
    }
    void InitVovodeByTag(const std::string& tag, int playCount) override { inits.emplace_back(tag, playCount); }
    const DicPhonicsData* GetDicPhonicsData(int i) const override {
        // With two words, 0 and 1 give pointers into the vector, -1 and 2 give null; growing the
        // vector can leave earlier pointers dangling.
        return i >= 0 && i < static_cast<int>(words.size()) ? &words[static_cast<std::size_t>(i)] : nullptr;
    }
    void PlayPhonic(std::function<void()> callback) override {
        ++phonicPlays;
        // Kept, not run: the phonic ends only when phonicEnd is invoked, and a second play
        // replaces the first callback.
        phonicEnd = std::move(callback);
    }
    void PlayFullWordPhonic() override { ++fullWordPlays; }
    void PlayRecordPlayerSound() override { ++recordingPlays; }
    void AfterSpeakShow() override { ++afterSpeakShows; }

    std::vector<DicPhonicsData> words;
    std::vector<std::pair<std::string, int>> inits;
    std::function<void()> phonicEnd;
    int phonicPlays = 0;
    int fullWordPlays = 0;
    int recordingPlays = 0;
    int afterSpeakShows = 0;

protected:
    void Awake() override { Instance(this); }
};

} // namespace lab_testing
