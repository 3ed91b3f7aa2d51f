#include "activities/tracing/hideandseek/ItemHideAndSeek.h"
#include "activities/tracing/hideandseek/HideAndSeekManager.h"
#include "activities/tracing/hideandseek/HintData.h"

#include "learning/WaitExtention.h"
#include "playroom/world/Environment3DSeam.h"
#include "playroom/world/GameControllerSeam.h"

#include "foundation/sound/SoundManager.h"
#include "speech/tts/TtsManager.h"

#include "engine/core/OwnerBound.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace HideAndSeek {
namespace {

constexpr float kHintSmoke = 1.75f;
constexpr float kHintGone = 0.75f;
constexpr float kBeforeWord = 1.0f;
constexpr float kAfterWord = 0.5f;
constexpr float kFoundScroll = 5.0f;

} // namespace

void ItemHideAndSeek::Awake() { cam = Zerezore3V::Environment3DSeam::camera3d; }

void ItemHideAndSeek::Update() {
    if (spriteLookat && cam) spriteLookat->LookAt(*cam->transform());
    const auto& character = Zerezore3V::GameControllerSeam::selectedCharacter;
    if (!character || !interacItem || !hideAndSeekManager) return;
    distance = engine::Vector3::Distance(character->transform()->position(), interacItem->position());
    if (distance <= hideAndSeekManager->length && !isTouch) {
        isTouch = true;
        CheckTouch();
    }
}

void ItemHideAndSeek::CheckTouch() {
    HideAndSeekManager& manager = *hideAndSeekManager;
    if (manager.isPlaying) {
        isTouch = false;
        return;
    }
    if (spr) spr->enabled(false);
    manager.currentTime = 0.0f;
    manager.DisablePointer();
    manager.PlaySmoke(*this);
    const auto found = std::find_if(manager.hintList.begin(), manager.hintList.end(), [this](const auto& entry) {
        return entry && entry->template GetComponent<HintData>()->objName == wordName;
    });
    if (found == manager.hintList.end()) return;
    engine::Ref<engine::GameObject> entry = *found;
    manager.SearchHintObj(static_cast<int>(found - manager.hintList.begin()), kFoundScroll);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("ClickGo");
    manager.AnimationPopup(spr.get(), wordName);
    manager.isPlaying = true;
    HintTimeline(entry);
    WordTimeline(entry);
}

// The entry smokes and loses its picture, then leaves the strip.
void ItemHideAndSeek::HintTimeline(engine::Ref<engine::GameObject> entry) {
    engine::Ref<HideAndSeekManager> manager = hideAndSeekManager;
    // The strip's entry goes also when this item has left (the manager and the entry are objects of their
    // own, checked); only the item's removal from the active list is the item's.
    const auto removed = engine::BindTo(this, [this] { RemoveItem(wordName); });
    Delay(kHintSmoke, [manager, removed, entry] {
        if (!manager || !entry) return;
        auto* hint = entry->GetComponent<HintData>();
        manager->PlaySmokeRect(*entry);
        if (hint->imag) hint->imag->gameObject()->SetActive(false);
        WaitExtention::Wait(manager.get(), kHintGone, [manager, removed, entry] {
            if (!manager || !entry) return;
            std::erase(manager->hintList, entry);
            removed();
            if (manager->currentHintItemCount)
                manager->currentHintItemCount->text(std::to_string(manager->hintList.size()));
            engine::Object::Destroy(entry.get());
        });
    });
}

// The word is spoken; after it the panel closes and the spot goes, or the
// hunt ends when this was the last word.
void ItemHideAndSeek::WordTimeline(engine::Ref<engine::GameObject> entry) {
    engine::Ref<HideAndSeekManager> manager = hideAndSeekManager;
    // These calls are the manager's: after the word it goes on, or ends the hunt, also when this item has
    // left, so the item is checked beside the manager.
    engine::Ref<ItemHideAndSeek> self(this);
    Delay(kBeforeWord, [manager, self, entry] {
        if (!manager || !self) return;
        TtsManager::Instance()->Speak(self->wordName, [manager, self, entry] {
            if (!manager) return;
            WaitExtention::Wait(manager.get(), kAfterWord, [manager, self, entry] {
                if (!manager) return;
                manager->AnimationPopout();
                manager->isPlaying = false;
                const bool others = std::any_of(manager->hintList.begin(), manager->hintList.end(),
                                                [&entry](const auto& other) { return other && other != entry; });
                if (!others) return manager->EndHunt(self.get());
                if (!self) return;
                if (self->spr) self->spr->enabled(true);
                self->gameObject()->SetActive(false);
            });
        });
    });
}

void ItemHideAndSeek::RemoveItem(const std::string& word) {
    auto& active = hideAndSeekManager->activeList;
    const auto found = std::find_if(active.begin(), active.end(),
                                    [&word](const auto& item) { return item && item->wordName == word; });
    if (found != active.end()) active.erase(found);
}

void ItemHideAndSeek::Delay(float seconds, std::function<void()> callback) {
    WaitExtention::Wait(hideAndSeekManager.get(), seconds, std::move(callback));
}

} // namespace HideAndSeek
