#include "activities/cards/slidepuzzle/SlidePuzzleActivity.h"
#include "activities/cards/slidepuzzle/SlidePuzzleManager.h"

#include "activities/frame/ActivityFrame.h"

#include "backend/net/ValidateData.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalPause.h"

#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"

namespace {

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
