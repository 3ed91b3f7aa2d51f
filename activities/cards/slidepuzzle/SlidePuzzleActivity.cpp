#include "activities/cards/slidepuzzle/SlidePuzzleActivity.h"
#include "activities/cards/slidepuzzle/SlidePuzzleManager.h"

#include "activities/frame/ActivityFrame.h"

#include "backend/net/ValidateData.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalPause.h"

#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"

#include <cstdint>
#include <string>

namespace {

// The most tiles a row the board shows: its 510 canvas units hold five cells of 100 units;
// a sixth row and column would reach past it (and a larger size builds size² tiles for nothing).
constexpr std::int32_t kMaxSize = 5;

void HidePause() {
    if (UniversalPause* pause = UniversalPause::Instance()) pause->Hide();
}

} // namespace

void SlidePuzzleActivity::Prepare() {
    const std::optional<GameData> game = ActivityFrame::GameToPlay();
    if (!game) return;
    engine::Debug::Log("ActivityInfo : " + game->game_type);
    engine::Debug::Log("listId : " + engine::JsonUtility::ToJson(game->sub_id_list));
}

std::optional<std::string> SlidePuzzleActivity::Faulty(const std::vector<SlidePuzzle::SlidePuzzleData>& sets) const {
    // Without a picture, or without a board to cut it into, there is no puzzle to play.
    const SlidePuzzle::SlidePuzzleData& set = sets.front();
    if (!set.card) return "No card in content set " + set._id;
    if (set.size < 1) return "No board size in content set " + set._id;
    if (set.size > kMaxSize)
        return "Board size " + std::to_string(set.size) + " of content set " + set._id + " is larger than " +
               std::to_string(kMaxSize);
    return std::nullopt;
}

void SlidePuzzleActivity::Play(std::vector<SlidePuzzle::SlidePuzzleData> sets) {
    const SlidePuzzle::SlidePuzzleData set = sets.front();
    ValidateData::Instance()->Link(set.GetURI(), engine::BindTo(this, [this, set] {
                                       manager->Init(set);
                                       manager->OnEventComplete.Add(this, [this] { Finish(); });
                                       manager->OnEventExit.Add(this, [] {
                                           if (SoundManager* sounds = SoundManager::Instance())
                                               sounds->PlaySound("Select");
                                           HidePause();
                                           ValidateData::OpenHome();
                                       });
                                   }));
}

void SlidePuzzleActivity::OnEnd() { HidePause(); }
