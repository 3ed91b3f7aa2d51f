/*
 * Runs one answer button from its placement over a rectangle to the end of its answer. Generate
 * shows the first held picture, sets the anchors and connects the tap, so Initiate has to fill the
 * component references before it. A tap then takes one of two paths: a single word is spoken once,
 * while a sequence cycles through SequenceStep, Speak and AfterTalk until EndStep. Both paths work
 * on the handler's shared isSpeaking, correctCount and ActivityTargetIndex, and report through its
 * OnSpeakFinish.
 */
#include "activities/frame/TTSDADButton.h"
#include "activities/frame/RectMapperHandler.h"

#include "speech/tts/TtsManager.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/ui/SpriteAnimate.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/math/Color.h"
#include "engine/media/AudioClip.h"
#include "engine/text/NumberParse.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <limits>

namespace {

// A tapped word without a recording speaks on after this pause.
constexpr float kAfterSpeechSeconds = 0.5f;
// An item that waited for a tap accepts the next one after this pause; "0" waits as long.
constexpr float kTapPauseSeconds = 1.0f;

// Turns percent text into an anchor fraction: "25" gives 0.25, and text that does not parse gives
// 0.
float Percent(const std::string& text) { return engine::TryParseFloat(text).value_or(0.0f) / 100.0f; }

} // namespace

// Finds or adds the animator on first need. The tap code tests _sheetAnimate directly instead, so
// clearing a sheet does not add an animator to a button that has none.
SpriteAnimate* TTSDADButton::sheetAnimate() {
    if (!_sheetAnimate) {
        _sheetAnimate = gameObject()->GetComponent<SpriteAnimate>();
        if (!_sheetAnimate) _sheetAnimate = gameObject()->AddComponent<SpriteAnimate>();
    }
    return _sheetAnimate.get();
}

void TTSDADButton::Initiate() {
    image = gameObject()->GetComponent<engine::Image>();
    rectTransform = gameObject()->GetComponent<engine::RectTransform>();
    button = gameObject()->GetComponent<engine::Button>();
}

bool TTSDADButton::isMultiMedia() const { return createButtonData && createButtonData->gameWord.IsMultipleMedia; }

bool TTSDADButton::ShowHeld(const std::string& link, bool animated, const TapSpriteSheet& sheet, bool restart) {
    if (link.empty() || !rectMapperHandler) return false;
    RectMapperHandler& handler = *rectMapperHandler;
    // An animated link without held frames falls through to the still picture of the same link.
    if (animated && handler.sheetDict().contains(link)) {
        SpriteAnimate* animate = sheetAnimate();
        animate->Setup(image.get(), handler.sheetDict().find(link)->second, sheet.frame_ms, sheet.loop_count, false,
                       true);
        if (restart) animate->PlayAnimate();
        return true;
    }
    if (!handler.imageDict().contains(link) || !image) return false;
    image->sprite(handler.imageDict().find(link)->second);
    return true;
}

void TTSDADButton::Generate() {
    if (!createButtonData) return;
    const GameWord& word = createButtonData->gameWord;
    // Stays null for an empty list, and the word's own picture fields are used instead.
    const MediaData* first =
        isMultiMedia() && !word.MultipleMediaList.empty() ? &word.MultipleMediaList.front() : nullptr;
    const std::string& link = first ? first->image_uri : word.ImageURI;
    const bool animated = first ? first->is_sprite_sheet : word.isSpriteSheet;
    const TapSpriteSheet& sheet = first ? first->sprite_sheet_data : word.spriteSheetData;
    // When nothing is held for the link, only the showing is skipped; the button is still placed
    // and connected below.
    if (rectMapperHandler && !link.empty() &&
        (rectMapperHandler->sheetDict().contains(link) || rectMapperHandler->imageDict().contains(link))) {
        gameObject()->SetActive(true);
        ShowHeld(link, animated, sheet, true);
        if (image) {
            image->color(engine::Color::white());
            image->preserveAspect(true);
        }
        // A wait left from an earlier call is stopped first, so at most one is pending.
        if (generateRoutine_) StopCoroutine(generateRoutine_);
        generateRoutine_ = StartCoroutine(WaitUntilActive(gameObject(), [this] { PopingUpTraslate(); }));
    }
    const RectEvent& rect = createButtonData->rectData;
    if (rectTransform) {
        // The anchors carry the whole rectangle: startX "10" and endX "40" span 0.1 to 0.4 of the
        // parent's width. The zero size and offset set below keep the edges exactly on them, so
        // the button follows the picture when it is resized.
        rectTransform->anchorMin({Percent(rect.startX), Percent(rect.startY)});
        rectTransform->anchorMax({Percent(rect.endX), Percent(rect.endY)});
        rectTransform->sizeDelta({0.0f, 0.0f});
        rectTransform->anchoredPosition({0.0f, 0.0f});
    }
    if (!button) return;
    // Returns before the listener is added, so a button without clicks is placed and shown but
    // does not answer.
    if (!createButtonData->enableClick) {
        button->interactable(false);
        return;
    }
    button->onClick().AddListener([this] {
        if (isMultiMedia()) MultiImageButton();
        else SingleImageButton();
    });
}

// The action is taken by value because the coroutine's frame must keep it alive while it is
// suspended.
engine::IEnumerator TTSDADButton::WaitUntilActive(engine::GameObject* g, std::function<void()> action) {
    // g is the button's own object, which outlives this routine of the button.
    co_await engine::WaitUntil([g] { return g->activeInHierarchy(); });
    QuorSafetyAction::SafeInvoke(action);
}

void TTSDADButton::PopingUpTraslate() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

// Both tap paths ask this first. The requirement is met on equality, so with TapRequire and
// correctCount both 0 every tap is refused.
bool TTSDADButton::TapRefused() const {
    const RectMapperHandler* handler = rectMapperHandler.get();
    return !handler || handler->isTapRequireMet() || !handler->isQuestionEnd || handler->isSpeaking;
}

bool TTSDADButton::Tappable() const { return button && button->interactable(); }

void TTSDADButton::SetTappable(bool tappable) {
    if (button) button->interactable(tappable);
}

void TTSDADButton::MoveOutOrDisable() {
    // Moving the button away leaves its object active, so OnDisable does not run and Update goes
    // on.
    if (rectMapperHandler && rectMapperHandler->isHideObject && rectTransform) {
        const float far = std::numeric_limits<float>::infinity();
        rectTransform->anchoredPosition({far, far});
    } else {
        SetTappable(false);
    }
}

void TTSDADButton::SingleImageButton() {
    if (TapRefused() || !createButtonData) return;
    RectMapperHandler* handler = rectMapperHandler.get();
    const GameWord& word = createButtonData->gameWord;
    SoundManager* sounds = SoundManager::Instance();
    if (sounds) sounds->LowMusicVolume();
    // The callbacks hold the handler and not this button, because they run after the sound and the
    // handler may be gone by then.
    engine::Ref<RectMapperHandler> owner(handler);
    auto finished = [owner] {
        if (owner) owner->OnSpeakFinish();
    };
    const auto held = handler->audioDict().find(word.SoundURI);
    // A held sound counts only for the types "sound" and "image_sound"; a word of type "image"
    // goes on to its text or the plain pause.
    const bool recorded =
        word.Type == engine::EnumName(TapToSayType::sound) || word.Type == engine::EnumName(TapToSayType::image_sound);
    if (recorded && held != handler->audioDict().end() && held->second) {
        // Set before the sound starts, so that taps on the other buttons are refused while it
        // plays.
        handler->isSpeaking = true;
        if (sounds) sounds->PlaySound(held->second);
        handler->Delay(held->second->length(), finished);
    } else if (word.Word.empty()) {
        handler->Delay(kAfterSpeechSeconds, finished);
    } else {
        handler->isSpeaking = true;
        TtsManager::Instance()->Speak(word.Word, word.voice_name, [owner, finished] {
            if (owner) owner->Delay(kAfterSpeechSeconds, finished);
        });
    }
    if (_sheetAnimate) _sheetAnimate->Clear();
    if (!word.CorrectImage.empty())
        ShowHeld(word.CorrectImage, word.isCorrectSpriteSheet, word.correctSpriteSheetData, true);
    MoveOutOrDisable();
    const std::int32_t nextIndex = createButtonData->rectData.nextIndex;
    if (word.IsCorrect) {
        if (sounds) sounds->PlaySound(std::string("Correct"));
        // Listeners run before the count rises, so they still see the old correctCount; EndStep
        // counts first.
        handler->OnClickButton.Invoke();
        if (nextIndex > 0) handler->ActiveButton(false);
        ++handler->correctCount;
    } else if (sounds) {
        sounds->PlaySound(std::string("Wrong"));
    }
    // Set for wrong answers too, since these may also lead to another clip.
    handler->ActivityTargetIndex = nextIndex;
    QuorSafetyAction::SafeInvoke(createButtonData->buttonAction);
}

void TTSDADButton::MultiImageButton() {
    if (TapRefused() || !createButtonData) return;
    // Not const, because the tap rewrites a delay in this button's own data.
    GameWord& word = createButtonData->gameWord;
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlaySound(std::string(word.IsCorrect ? "Correct" : "Wrong"));
    // Writing "0" turns a waiting item into a timed one: ItemDelay then gives 1 second instead of
    // clickDelay, so AfterTalk moves on rather than waiting for another tap. An index past the end
    // leaves the list alone, and SequenceStep goes straight to EndStep.
    const auto index = static_cast<std::size_t>(multiple_media_current_index);
    // The tapped item plays its sound and goes on after a second.
    if (index < word.MultipleMediaList.size()) word.MultipleMediaList[index].delay = "0";
    SequenceStep(word.IsCorrect);
}

// Gives clickDelay for unreadable or negative text, 1 second for "0" and the number itself
// otherwise, such as 2.5 for "2.5". Folding every negative into clickDelay is what lets Speak and
// AfterTalk recognise a waiting item with a plain ==.
float TTSDADButton::ItemDelay(std::size_t index) const {
    const std::string& text = createButtonData->gameWord.MultipleMediaList[index].delay;
    const float delay = engine::TryParseFloat(text).value_or(clickDelay);
    if (delay < 0.0f) return clickDelay;
    return delay == 0.0f ? kTapPauseSeconds : delay;
}

void TTSDADButton::SequenceStep(bool correct) {
    if (!createButtonData || !rectMapperHandler) return;
    const GameWord& word = createButtonData->gameWord;
    const auto index = static_cast<std::size_t>(multiple_media_current_index);
    if (index >= word.MultipleMediaList.size()) return EndStep(correct);
    const float delay = ItemDelay(index);
    // The button stays off while the item runs; AfterTalk turns it on again only for an item that
    // waits for a tap.
    SetTappable(false);
    const MediaData& item = word.MultipleMediaList[index];
    if (correct) {
        if (_sheetAnimate) _sheetAnimate->Clear();
        ShowHeld(item.image_uri, item.is_sprite_sheet, item.sprite_sheet_data, true);
    } else if (!item.image_uri.empty()) {
        // The frames of a wrong answer take the word's sheet settings, not the item's, and are set
        // up without a restart.
        if (word.isSpriteSheet && rectMapperHandler->sheetDict().contains(item.image_uri))
            ShowHeld(item.image_uri, true, word.spriteSheetData, false);
        ShowHeld(item.image_uri, false, item.sprite_sheet_data, false);
    }
    Speak(correct, delay, index);
}

// Tries the item's recording first, then the word's text, and otherwise goes on at once. AfterTalk
// follows in each case, so the sequence does not stall on an item without sound.
void TTSDADButton::Speak(bool correct, float delay, std::size_t index) {
    RectMapperHandler& handler = *rectMapperHandler;
    const GameWord& word = createButtonData->gameWord;
    const MediaData& item = word.MultipleMediaList[index];
    auto afterTalk = engine::BindTo(this, [this, index, delay, correct] { AfterTalk(index, delay, correct); });
    // A correct sequence that arrives at a waiting item shows it silently. The tap sets its delay
    // to "0", and on the second pass the sound plays.
    if (correct && delay == clickDelay) return afterTalk();
    SoundManager* sounds = SoundManager::Instance();
    const auto held = handler.audioDict().find(item.audio_uri);
    if (held != handler.audioDict().end() && held->second) {
        if (sounds) sounds->LowMusicVolume();
        isSpeakWord = true;
        handler.isSpeaking = true;
        if (sounds) sounds->PlaySound(held->second);
        handler.Delay(held->second->length(), afterTalk);
        return;
    }
    // A correct sequence speaks the word for each item that lacks a recording. A wrong one speaks
    // it only if nothing is being spoken and this button has not sounded yet.
    const bool speaks = !word.Word.empty() && (correct || (!handler.isSpeaking && !isSpeakWord));
    if (!speaks) return afterTalk();
    if (sounds) sounds->LowMusicVolume();
    isSpeakWord = true;
    handler.isSpeaking = true;
    TtsManager::Instance()->Speak(word.Word, word.voice_name, afterTalk);
}

void TTSDADButton::AfterTalk(std::size_t index, float delay, bool correct) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->NormalMusicVolume();
    if (!rectMapperHandler) return;
    // The index is left as it is, so the next tap plays this same item. isSpeaking has to be
    // cleared along with enabling the button, or TapRefused would turn that tap away.
    if (delay == clickDelay) {
        // The item waits for the next tap, which replays it with its sound.
        rectMapperHandler->Delay(kTapPauseSeconds, engine::BindTo(this, [this] {
                                     if (!rectMapperHandler) return;
                                     rectMapperHandler->isSpeaking = false;
                                     SetTappable(true);
                                 }));
        return;
    }
    const auto count = static_cast<std::int32_t>(createButtonData->gameWord.MultipleMediaList.size());
    // May reach count but not pass it; with three items, index 3 tells SequenceStep to end the
    // sequence.
    multiple_media_current_index = std::min(multiple_media_current_index + 1, count);
    // The first item hands over without a pause, whatever its delay; later ones wait theirs out
    // after the sound.
    rectMapperHandler->Delay(index == 0 ? 0.0f : delay,
                             engine::BindTo(this, [this, correct] { SequenceStep(correct); }));
}

void TTSDADButton::EndStep(bool correct) {
    RectMapperHandler& handler = *rectMapperHandler;
    const GameWord& word = createButtonData->gameWord;
    const std::int32_t nextIndex = createButtonData->rectData.nextIndex;
    // The picture stops catching pointer hits once its sequence is over.
    if (image) image->raycastTarget(false);
    handler.isSpeaking = false;
    handler.ActivityTargetIndex = nextIndex;
    if (correct) {
        ++handler.correctCount;
        handler.OnClickButton.Invoke();
        if (nextIndex > 0) handler.ActiveButton(false);
    }
    // Only a wordless answer that leads to no later clip hides the panel.
    if (word.Word.empty() && nextIndex < 1 && handler.backgroundPanel) handler.backgroundPanel->SetActive(false);
    MoveOutOrDisable();
    QuorSafetyAction::SafeInvoke(createButtonData->buttonAction);
    // Called directly and last, since the sounds are already over and the count and the target
    // clip must be set before the handler reads them.
    handler.OnSpeakFinish();
}

void TTSDADButton::Update() {
    if (!rectMapperHandler) return;
    const RectMapperHandler& handler = *rectMapperHandler;
    // Checked every frame, so the finger goes as soon as speech starts or the last required answer
    // is counted, and returns when the button can be tapped again.
    const bool waiting =
        handler.correctCount != handler.TapRequire && handler.isQuestionEnd && !handler.isSpeaking && Tappable();
    rectMapperHandler->FingerEndbled(itemindex, waiting);
}

void TTSDADButton::OnDisable() {
    if (generateRoutine_) StopCoroutine(generateRoutine_);
    // Emptied so that a later Generate does not try to stop a routine that has already ended.
    generateRoutine_ = {};
}
