/*
 * Hands the first set to the story page and finishes when the page reports the end; the listener
 * is added before Initiate so no end is missed.
 */
#include "activities/cards/tapstory/TapStoryActivity.h"
#include "activities/cards/tapstory/TapStoryManager.h"

#include "foundation/ui/UniversalPause.h"

void TapStoryActivity::Play(std::vector<TapStory::TapStoryData> sets) {
    TapStory::TapStoryManager* page = TapStory::TapStoryManager::Instance();
    page->OnGameFinish.Add(this, [this] { Finish(); });
    page->Initiate(sets.front());
}

void TapStoryActivity::OnEnd() {
    if (UniversalPause* pause = UniversalPause::Instance()) pause->Hide();
}
