/*
 * Turns a percent into a row of stars with sound. PlayerGetStar plays the result sound, shows the
 * row with its filled stars off, plays the matching cheer and starts RunStar, which switches the
 * filled stars on one by one.
 */
#include "dictionaryscreens/browser/DictShowStar.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"

// Bands are tested from the top down, so the order matters: 80 misses 81 and gives 2, 50 gives 1,
// 20 gives 0.
int DictShowStar::StarsOf(int percent) {
    if (percent >= 81) return 3;
    if (percent >= 51) return 2;
    if (percent >= 21) return 1;
    return 0;
}

// For example, 65 earns two stars and gives "Level2", while 10 gives "TryAgain".
std::string DictShowStar::CheerKeyOf(int percent) {
    const int stars = StarsOf(percent);
    return stars == 0 ? "TryAgain" : "Level" + std::to_string(stars);
}

void DictShowStar::Play(const std::shared_ptr<engine::AudioClip>& clip) const {
    if (clip && SoundManager::Instance()) SoundManager::Instance()->PlaySound(clip);
}

void DictShowStar::ResetStar() {
    gameObject()->SetActive(false);
    for (const auto& star : slotStar)
        if (star) star->gameObject()->SetActive(false);
}

void DictShowStar::PlayStarSoundResult() { Play(clipResultStar); }

void DictShowStar::PlayerGetStar(int percent) {
    PlayStarSoundResult();
    gameObject()->SetActive(true);
    for (const auto& star : slotStar)
        if (star) star->gameObject()->SetActive(false);
    SetStar(true);
    const std::string key = CheerKeyOf(percent);
    for (const auto& [name, clip] : cheerUp)
        if (name == key) Play(clip);
    StartCoroutine(RunStar(StarsOf(percent)));
}

void DictShowStar::SetStar(bool isCheck) {
    for (const auto& star : emtryStar)
        if (star) star->gameObject()->SetActive(isCheck);
}

engine::IEnumerator DictShowStar::RunStar(int count) {
    // The second limit keeps a short slot list from being overrun. At the default wait, three
    // stars appear at 0, 0.5 and 1 second.
    for (int i = 0; i < count && i < static_cast<int>(slotStar.size()); ++i) {
        if (slotStar[static_cast<std::size_t>(i)]) slotStar[static_cast<std::size_t>(i)]->gameObject()->SetActive(true);
        Play(starSound);
        co_await engine::WaitForSeconds(waitPerstar);
    }
}

int DictShowStar::StarsShown() const {
    int shown = 0;
    for (const auto& star : slotStar)
        if (star && star->gameObject()->activeSelf()) ++shown;
    return shown;
}
