#pragma once
#include "activities/cards/slidepuzzle/SlidePuzzleData.h"

#include "activities/frame/GameActivity.h"

#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace SlidePuzzle {
class SlidePuzzleManager;
}

// The slide puzzle's component on its template: plays the first set of the
// game's sub_id_list and ends the activity once the picture is whole.
class SlidePuzzleActivity : public ActivityFrame::GameActivity<SlidePuzzle::SlidePuzzleData> {
public:
    engine::Ref<SlidePuzzle::SlidePuzzleManager> manager; // set on the template

protected:
    void Prepare() override;
    std::optional<std::string> Faulty(const std::vector<SlidePuzzle::SlidePuzzleData>& sets) const override;
    void Play(std::vector<SlidePuzzle::SlidePuzzleData> sets) override;
    bool CelebratesEnd() const override { return true; }
    void OnEnd() override;
};
