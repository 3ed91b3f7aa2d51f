/*
 * Builds the board from the loaded set, answers correct and wrong drops, ends the game and runs
 * the finger hint. CreateObjectsOnTarget needs dadGameData_ and fills the lists of containers, hit
 * areas, outlines and cards that other methods read. While a card is held, the hit areas write the
 * container under the pointer into CurrentItemIndex, and NextDropImageIndex advances the picture
 * and sound of that container. Corrected counts separately, and CorrectChecker finishes the game
 * once Correct equals CorrectAmount and the container's sound is over.
 */
#include "activities/cards/dragdrop/DADGameManager.h"
#include "activities/cards/dragdrop/DADCardEventHandler.h"
#include "activities/cards/dragdrop/DADDropEventHandler.h"

#include "learning/Effect2DManager.h"

#include "speech/tts/TtsManager.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/ui/SpriteAnimate.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/OwnerBound.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

#include <algorithm>

namespace {

// The hint: shown for a second, a pause, the move to the card, a second's
// hold, a pause, the move to the container, then a rest before the next round.
constexpr float kHintShowSeconds = 1.0f;
constexpr float kHintMoveDelay = 0.5f;
constexpr float kHintMoveSeconds = 2.0f;
constexpr float kHintHoldSeconds = 1.0f;
// One round takes 1 + 2.5 + 1 + 2.5 = 7 seconds, so with this rest a new round starts about every
// 10 seconds.
constexpr float kHintRepeatSeconds = 3.0f;
constexpr const char* kFingerDestroyed = "Finger has been destroy!!";

constexpr engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

template <typename T>
const T* Entry(const std::vector<T>& list, std::size_t index) {
    return index < list.size() ? &list[index] : nullptr;
}

bool Flag(const std::vector<bool>& list, std::size_t index) { return index < list.size() && list[index]; }

// Copies the anchor corners, size offset and anchored position of `from`.
void SetToSameRect(engine::RectTransform* to, const engine::RectTransform* from) {
    to->anchorMin(from->anchorMin());
    to->anchorMax(from->anchorMax());
    to->sizeDelta(from->sizeDelta());
    to->anchoredPosition(from->anchoredPosition());
}

} // namespace

void DADGameManager::Awake() { instance_ = this; }

void DADGameManager::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

// Forgets the cards without destroying them; ResetGame is the method that does that. ResetGame in
// turn leaves isGameFinish alone, so a new round needs this call before CorrectChecker can finish
// it.
void DADGameManager::Init() {
    isGameFinish = false;
    cardList.clear();
    if (placedCards) placedCards->SetActive(false);
}

// Builds a visible copy and a hit area for each container and lays out the cards. It reads
// dadGameData_, not the set passed in. Without that data or a container template it returns early
// and the callback is not invoked.
void DADGameManager::CreateObjectsOnTarget(const std::shared_ptr<DADGameData>&,
                                           const std::vector<engine::RectTransform*>& parentTarget, Action callback) {
    if (!dadGameData_) return;
    dropList.clear();
    dropHandleList.clear();
    outlineDict.clear();
    std::size_t slot = 0;
    const std::vector<DADDropAreaResource>& areas = dadGameData_->DropAreaList;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const DADDropAreaResource& area = areas[i];
        engine::GameObject* visible =
            DropEventHandler ? engine::Object::Instantiate(DropEventHandler, transform()) : nullptr;
        engine::GameObject* hit = DropHandler ? engine::Object::Instantiate(DropHandler, transform()) : nullptr;
        if (!visible || !hit) {
            engine::Debug::LogError("[DADGameManager] no container templates");
            return;
        }
        auto* hitArea = hit->GetComponent<DADDropEventHandler>();
        hitArea->ItemIdex = static_cast<std::int32_t>(i);
        hitArea->DropIndex = area.DropIndex;
        hitArea->manager = this;
        auto* container = visible->GetComponent<DADDropEventHandler>();
        container->ItemIdex = static_cast<std::int32_t>(i);
        container->DropIndex = area.DropIndex;
        container->manager = this;
        visible->SetActive(true);
        ShowContainerPicture(*container, 0, true);
        auto* rect = visible->GetComponent<engine::RectTransform>();
        // Percentages become anchor fractions: a start of (10, 20) and an end of (40, 60) give
        // anchors (0.1, 0.2) and (0.4, 0.6), which is 30% of the width and 40% of the height. The
        // zero size offset below keeps the picture exactly on the anchors.
        rect->anchorMin(area.StartPosition / 100.0f);
        rect->anchorMax(area.EndPosition / 100.0f);
        rect->sizeDelta({0.0f, 0.0f});
        rect->anchoredPosition({0.0f, 0.0f});
        hit->SetActive(true);
        SetToSameRect(hit->GetComponent<engine::RectTransform>(), rect);
        // The hit areas lie above the pictures and take the pointer.
        visible->transform()->SetSiblingIndex(1);
        dropHandleList.emplace_back(hitArea);
        dropList.emplace_back(container);
        outlineDict.insert_or_assign(static_cast<std::int32_t>(i), visible->GetComponent<engine::Outline>());
        // The cards come from the first container's list alone. Without places there is nothing to
        // lay them on, and the modulo below would divide by zero.
        if (i != 0 || parentTarget.empty()) continue;
        for (const DADCardResource& resource : area.CardList) {
            engine::RectTransform* place = parentTarget[slot];
            engine::GameObject* card = engine::Object::Instantiate(cardTemp, place);
            auto* cardRect = card->GetComponent<engine::RectTransform>();
            cardRect->sizeDelta(place->rect().size());
            cardRect->anchoredPosition({0.0f, 0.0f});
            auto* handler = card->GetComponent<DADCardEventHandler>();
            handler->dadCardResource = resource;
            handler->manager = this;
            handler->Initiate(place);
            cardList.emplace_back(card);
            // Places are reused in turn: 5 cards on 3 places go to 0, 1, 2, 0, 1.
            slot = (slot + 1) % parentTarget.size();
        }
    }
    // Each matching pair of container and card adds one to the goal. With keys 1 and 2 and cards
    // for 1, 1 and 3 the goal is 2, and the card for 3 belongs nowhere. CorrectAmount is added to,
    // not set, so ResetGame has to zero it between boards.
    for (const auto& container : dropHandleList) {
        for (const auto& card : cardList) {
            auto* handler = card->GetComponent<DADCardEventHandler>();
            if (handler->GetCardMatchIndex() != container->DropIndex) continue;
            handler->isCorrect = true;
            ++CorrectAmount;
        }
    }
    QuorSafetyAction::SafeInvoke(callback);
}

// Shows the picture for one fill state. An entry past the end, or a sheet without a layout, leaves
// no sprite and so a clear image.
void DADGameManager::ShowContainerPicture(DADDropEventHandler& container, std::size_t entry, bool first) {
    const DADDropAreaResource& area = dadGameData_->DropAreaList[static_cast<std::size_t>(container.ItemIdex)];
    auto* picture = container.GetComponent<engine::Image>();
    auto* animate = container.GetComponent<SpriteAnimate>();
    if (!animate) animate = container.gameObject()->AddComponent<SpriteAnimate>();
    const DADSprites* frames = Entry(area.DropAreaImages, entry);
    const TapSpriteSheet* layout = Entry(area.container_sprite_sheet_data, entry);
    if (Flag(area.is_container_sprite_sheet_data, entry)) {
        if (layout && frames) {
            animate->Setup(picture, *frames, layout->frame_ms, layout->loop_count, false, true);
            animate->PlayAnimate();
        } else {
            picture->sprite(nullptr);
        }
    } else {
        picture->sprite(frames && !frames->empty() ? frames->front() : nullptr);
    }
    // The first picture of a running sheet shows at full colour; else a missing sprite is clear.
    const bool playing = first && Flag(area.is_container_sprite_sheet_data, entry) && layout && frames;
    picture->color(playing || picture->sprite() ? engine::Color::white() : kClear);
    picture->type(engine::Image::Type::Simple);
    picture->preserveAspect(true);
}

// Advances the container last entered: ends the hint, shows the next picture, then plays the next
// clip or, without one, speaks the text. CurrentItemIndex must be a valid position in dropList.
void DADGameManager::NextDropImageIndex() {
    if (dropList.empty()) return;
    DestroyHint();
    DADDropEventHandler* container = dropList[static_cast<std::size_t>(CurrentItemIndex)].get();
    if (!container) return;
    const DADDropAreaResource& area = dadGameData_->DropAreaList[static_cast<std::size_t>(CurrentItemIndex)];
    if (auto* animate = container->GetComponent<SpriteAnimate>()) animate->Clear();
    const auto pictures = static_cast<std::int32_t>(area.DropAreaImages.size());
    if (pictures > 1 && container->imageIndex < pictures) {
        // Stops at the last picture: with 3 pictures the index goes 0, 1, 2, 2.
        container->imageIndex = std::min(container->imageIndex + 1, pictures - 1);
        ShowContainerPicture(*container, static_cast<std::size_t>(container->imageIndex), false);
    }
    isContainerSoundEnd_ = true;
    // Raised before the lookup, so the first call reads entry 1 of the sounds and texts, in step
    // with imageIndex going from 0 to 1.
    const auto k = static_cast<std::size_t>(++container->soundIndex);
    const std::shared_ptr<engine::AudioClip>* clip = Entry(area.CorrectSounds, k);
    if (clip && *clip) {
        if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(*clip);
        isContainerSoundEnd_ = false;
        if (countdown_ && currentTime >= (*clip)->length()) {
            isContainerSoundEnd_ = true;
            return;
        }
        currentTime = (*clip)->length();
        // Two countdowns would both take time off currentTime, so the running one is replaced.
        // With 1.2 seconds left and a clip of 2 seconds, the wait starts again at 2.
        if (countdown_) StopCoroutine(countdown_);
        countdown_ = StartCoroutine(SoundCountdown());
        return;
    }
    const std::string* text = Entry(area.tts_message, k);
    if (!text || text->empty()) return CorrectChecker();
    isContainerSoundEnd_ = false;
    const std::string* voice = Entry(area.voice_name, k);
    TtsManager::Instance()->Speak(*text, voice ? *voice : std::string(), engine::BindTo(this, [this] {
        isContainerSoundEnd_ = true;
        CorrectChecker();
    }));
}

engine::IEnumerator DADGameManager::SoundCountdown() {
    while (currentTime >= 0.0f) {
        co_await engine::NextFrame{};
        currentTime -= engine::Time::deltaTime();
    }
    // Handle and flag are set before the check: CorrectChecker refuses while isContainerSoundEnd_
    // is false, and NextDropImageIndex takes a set handle for a countdown still running.
    countdown_ = {};
    isContainerSoundEnd_ = true;
    CorrectChecker();
}

// Looks at soundIndex as it stands, without moving it. The text is asked only when the index lies
// past CorrectSounds.
bool DADGameManager::isContainerHasSound() const {
    if (dropList.empty() || !dropList[static_cast<std::size_t>(CurrentItemIndex)]) return false;
    const DADDropAreaResource& area = dadGameData_->DropAreaList[static_cast<std::size_t>(CurrentItemIndex)];
    const auto k = static_cast<std::size_t>(dropList[static_cast<std::size_t>(CurrentItemIndex)]->soundIndex);
    if (!area.CorrectSounds.empty() && k < area.CorrectSounds.size()) return area.CorrectSounds[k] != nullptr;
    const std::string* text = Entry(area.tts_message, k);
    return text && !text->empty();
}

// Takes the first that exists: the card's cached clip, its speech text, the board's general sound.
// The clip itself is tested too, since LoadContainerSounds can store null under a link.
void DADGameManager::PlayCardCorrectSound(const DADCardResource& card) {
    SoundManager* sounds = SoundManager::Instance();
    const auto cached = cardSoundDict.find(card.correct_sfx_uri);
    if (!card.correct_sfx_uri.empty() && cached != cardSoundDict.end() && cached->second) {
        if (sounds) sounds->PlaySound(cached->second);
    } else if (!card.correct_tts_message.empty()) {
        TtsManager::Instance()->Speak(card.correct_tts_message, card.correct_voice_name, nullptr);
    } else if (correct && sounds) {
        sounds->PlaySound(correct);
    }
}

void DADGameManager::PlayWrong() {
    if (SoundManager* sounds = SoundManager::Instance(); sounds && wrong) sounds->PlaySound(wrong);
}

// If the container's sound is still running, this check does not finish the game; SoundCountdown
// or the speech callback checks again at its end.
void DADGameManager::Corrected() {
    ++Correct;
    CorrectChecker();
}

void DADGameManager::CorrectChecker() {
    engine::Debug::Log(std::to_string(CorrectAmount) + " Correct : " + std::to_string(Correct));
    // isGameFinish makes the win sound and the event happen once, although several paths end here.
    if (Correct != CorrectAmount || !isContainerSoundEnd_ || isGameFinish) return;
    isGameFinish = true;
    engine::Debug::Log("ConGrat");
    if (SoundManager* sounds = SoundManager::Instance(); sounds && win) sounds->PlaySound(win);
    OnFinishEvent.Invoke();
}

void DADGameManager::ClearAudioClip() {
    // The clips are freed with their last holder.
    acList.clear();
}

void DADGameManager::ResetGame() {
    if (resaultPanel) resaultPanel->SetActive(false);
    for (const auto& card : cardList)
        if (card) engine::Object::Destroy(card.get());
    cardList.clear();
    // The counters are zeroed before the event, so a listener that rebuilds the board at once
    // counts from 0.
    Correct = 0;
    CorrectAmount = 0;
    OnRestartEvent.Invoke();
}

void DADGameManager::IsShowBG(bool show) {
    if (gameBackground) gameBackground->gameObject()->SetActive(show);
}

// Stops only the rest between two rounds of the hint. A round under way goes on; DestroyHint ends
// that one.
void DADGameManager::CancelAllInvoke() {
    if (hintRepeat_) StopCoroutine(hintRepeat_);
    hintRepeat_ = {};
}

void DADGameManager::CreateHint() {
    if (!effects || !effects->Effect2D.contains(EffectKey::FingerHint)) return;
    HintFinger = engine::Object::Instantiate(effects->GetEffect2D(EffectKey::FingerHint), transform());
    finger = HintFinger ? HintFinger->GetComponentInChildren<engine::Animator>() : nullptr;
    SetupHint();
}

// Takes the first card that has a hit area with its match key, so a card that belongs nowhere is
// passed over. If there is no such pair, the first card and the first container stand in.
void DADGameManager::SetupHint() {
    engine::GameObject* card = nullptr;
    DADDropEventHandler* container = nullptr;
    for (const auto& candidate : cardList) {
        const auto* handler = candidate ? candidate->GetComponent<DADCardEventHandler>() : nullptr;
        if (!handler) continue;
        const auto found = std::find_if(dropHandleList.begin(), dropHandleList.end(), [&](const auto& hit) {
            return hit && hit->DropIndex == handler->GetCardMatchIndex();
        });
        if (found == dropHandleList.end()) continue;
        card = candidate.get();
        container = found->get();
        break;
    }
    if (!card && !cardList.empty()) card = cardList.front().get();
    if (!container && !dropList.empty()) container = dropList.front().get();
    if (!card || !container) return;
    SetFinger("isShow", true);
    target1 = card->GetComponent<engine::RectTransform>();
    target2 = container->GetComponent<engine::RectTransform>();
    ProgressHint();
}

void DADGameManager::ProgressHint() {
    if (!HintFinger || !target1 || !target2) return;
    // Each round starts from the same spot, since the last one left the finger on the container.
    if (auto* rect = HintFinger->GetComponent<engine::RectTransform>()) rect->anchoredPosition({0.0f, 0.0f});
    if (hint_) StopCoroutine(hint_);
    hint_ = StartCoroutine(HintRoutine(target1->position(), target2->position()));
}

void DADGameManager::SetFinger(const char* name, bool value) {
    if (finger) finger->SetBool(name, value);
    else engine::Debug::LogWarning(kFingerDestroyed);
}

engine::IEnumerator DADGameManager::HintRoutine(engine::Vector3 card, engine::Vector3 container) {
    // Each step goes on when the finger was destroyed meanwhile, with a warning.
    auto moveTo = [this](engine::Vector3 to) {
        auto* rect = HintFinger ? HintFinger->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect) return engine::Debug::LogWarning(kFingerDestroyed);
        const engine::Vector3 from = rect->position();
        QuorTweenEctensions::TweenRectTrans(rect, Quor::Rtype::Position, EasingType::EaseOutCubic, {from.x, from.y},
                                            {to.x, to.y}, kHintMoveSeconds, kHintMoveDelay, nullptr);
    };
    SetFinger("isShow", true);
    co_await engine::WaitForSeconds(kHintShowSeconds);
    moveTo(card);
    // The wait equals the tween's delay and length, 0.5 + 2 = 2.5 seconds, so the hold begins only
    // on arrival.
    co_await engine::WaitForSeconds(kHintMoveDelay + kHintMoveSeconds);
    SetFinger("isHold", true);
    co_await engine::WaitForSeconds(kHintHoldSeconds);
    moveTo(container);
    co_await engine::WaitForSeconds(kHintMoveDelay + kHintMoveSeconds);
    SetFinger("isHold", false);
    SetFinger("isShow", false);
    hint_ = {};
    // Another round follows only while no card has been counted as correct.
    if (Correct == 0) hintRepeat_ = StartCoroutine(HintRepeat());
}

engine::IEnumerator DADGameManager::HintRepeat() {
    co_await engine::WaitForSeconds(kHintRepeatSeconds);
    hintRepeat_ = {};
    ProgressHint();
}

// Stops the routine before its finger goes. A pending HintRepeat is not stopped here; when its
// rest is over, ProgressHint finds no finger and returns.
void DADGameManager::DestroyHint() {
    if (hint_) StopCoroutine(hint_);
    hint_ = {};
    if (HintFinger) engine::Object::Destroy(HintFinger.get());
    HintFinger = nullptr;
    finger = nullptr;
}
