/*
 * Scatters coins over a room's spots once a day and lets the selected character collect them by
 * walking close. Start compares the stored day with today and either restores the saved spot
 * numbers or places a fresh shuffled set. Each shown spot then measures its own distance every
 * frame and reports a pick-up to the manager, which plays the effects, raises the counter and
 * saves the numbers left. A spot number is a child position under the manager, so saved sets rely
 * on the children keeping their order.
 */
#include "playroom/room/RandomCoinManager.h"

#include "foundation/files/Services.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorShuffleListExtensions.h"
#include "learning/Wallet.h"
#include "playroom/world/GameControllerSeam.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Clock.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <charconv>

void ItemCoin::Update() {
    const auto& character = Zerezore3V::GameControllerSeam::selectedCharacter;
    if (!character || !interacItem || !randomCoinManager) return;
    distance = engine::Vector3::Distance(character->transform()->position(), interacItem->transform()->position());
    if (distance <= randomCoinManager->Length() && !isTouch) {
        // Set before the pick-up because the spot itself stays active and keeps updating; the flag
        // makes one coin count once.
        isTouch = true;
        CheckTouch();
    }
}

void ItemCoin::CheckTouch() {
    if (Wallet::IsLive()) Wallet::Instance()->IncreaseJewel(1);
    // Runs while the coin is still shown, and the effects take their position from it.
    randomCoinManager->TouchCoin(coin.get(), index);
    if (coin) coin->SetActive(false);
}

std::string RandomCoinManager::TodayText() { return engine::Clock::Today().ToString("G"); }

void RandomCoinManager::Start() {
    // Each spot's coin knows its spot number and its manager before any set is placed.
    for (int i = 0; i < transform()->childCount(); ++i)
        if (auto* item = transform()->GetChild(i)->GetComponent<ItemCoin>()) {
            item->index = i;
            item->randomCoinManager = this;
        }
    // Compared as text for equality, so any other stored day, earlier or later, starts a new set.
    const std::string today = TodayText();
    const auto stored = Quor::Services::ReadJson<DateData>(kCheckInFile, kFolder);
    if (stored && stored->checkIn == today) {
        if (stored->isPlay) {
            ReuseCoin();
        } else {
            dateData.isPlay = true;
            SetupNewCoin();
        }
        return;
    }
    SetupNewCoin();
    // The day is recorded after the set is saved; in the reverse order, an interruption between
    // the two would restore the previous day's numbers as today's.
    dateData = {today, true};
    Quor::Services::WriteJson(dateData, kCheckInFile, kFolder);
}

void RandomCoinManager::SetupNewCoin() {
    CollectSpots();
    // Shuffling changes only the order of picking, since each item keeps its number from Start.
    // With 5 spots shuffled to 4, 0, 2, 1, 3 and an amount of 3, the saved numbers are 4, 0, 2.
    QuorShuffleListExtensions::Shuffle(positionList);
    // More coins than spots: a coin on every spot.
    const auto shown = std::min(positionList.size(), static_cast<std::size_t>(std::max(itemsAmount, 0)));
    for (std::size_t i = 0; i < shown; ++i)
        if (auto* item = positionList[i]->GetComponent<ItemCoin>()) Show(item);
    // Written now rather than only when the room closes, so a killed app keeps the day's set.
    SaveIndex();
}

void RandomCoinManager::ReuseCoin() {
    CollectSpots();
    // A missing or unreadable record restores no coin; a number outside the spots is skipped.
    const auto stored = Quor::Services::ReadJson<ActiveIndex>(kActiveFile, kFolder);
    if (!stored) return;
    for (const std::int32_t number : stored->active_index) {
        if (number < 0 || number >= static_cast<std::int32_t>(positionList.size())) continue;
        if (auto* item = positionList[static_cast<std::size_t>(number)]->GetComponent<ItemCoin>()) Show(item);
    }
}

// Rebuilding restores child order, which ReuseCoin needs to look up spots by number. Spawned
// effects become children too, so this belongs before the first pick-up.
void RandomCoinManager::CollectSpots() {
    positionList.clear();
    for (int i = 0; i < transform()->childCount(); ++i)
        positionList.emplace_back(transform()->GetChild(i)->gameObject());
}

void RandomCoinManager::Show(ItemCoin* coin) {
    coin->gameObject()->SetActive(true);
    activeList.emplace_back(coin);
    indexList.push_back(coin->index);
}

void RandomCoinManager::TouchCoin(engine::GameObject* target, std::int32_t index) {
    PlayCoinSFX();
    PlaySmoke(target);
    PlayTextPopup(target);
    TextUpdate();
    RemoveItem(index);
    SaveIndex();
}

void RandomCoinManager::PlayCoinSFX() {
    if (auto* sounds = SoundManager::Instance(); sounds && touchCoinSFX) sounds->PlaySound(touchCoinSFX);
}

void RandomCoinManager::PlaySmoke(engine::GameObject* target) { Spawn(smokeFX, target); }

void RandomCoinManager::PlayTextPopup(engine::GameObject* target) { Spawn(textPopupFX, target); }

void RandomCoinManager::Spawn(const engine::ObjectTemplate& effect, engine::GameObject* target) {
    if (!effect || !target) return;
    engine::GameObject* made = engine::Object::Instantiate(effect, transform());
    // At the coin itself, wherever it sits in the spot beneath the manager.
    made->transform()->position(target->transform()->position());
    made->SetActive(true);
}

void RandomCoinManager::TextUpdate() {
    if (!coinText) return;
    const std::string& shown = coinText->text();
    std::int32_t value = 0;
    // Text without a leading number leaves the value at 0: "12" becomes "13", an empty text "1".
    std::from_chars(shown.data(), shown.data() + shown.size(), value);
    coinText->text(std::to_string(value + 1));
}

void RandomCoinManager::RemoveItem(std::int32_t index) {
    std::erase(indexList, index);
    std::erase_if(activeList, [index](const engine::Ref<ItemCoin>& coin) { return !coin || coin->index == index; });
}

// Replaces the whole record; once the last coin is taken the list is empty, and a restart that day
// shows none.
void RandomCoinManager::SaveIndex() {
    activeIndex.active_index = indexList;
    Quor::Services::WriteJson(activeIndex, kActiveFile, kFolder);
}

void RandomCoinManager::OnDestroy() { SaveIndex(); }
