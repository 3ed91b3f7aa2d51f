/*
 * Narrates the book's current page and keeps the read-aloud button, the speaker icon and the music
 * in step with it. SpeakFunction enters the playing state through SetStatusSpeak, starts the clip
 * and a coroutine as long as the clip; when that wait ends, OnSpeakFinish leaves the state and
 * makes the next button blink. ResetPages has to size the lists first, as a page outside them is
 * not narrated.
 */
#include "stories/books/TTSController.h"
#include "stories/books/Book.h"
#include "stories/books/BookController.h"
#include "stories/books/ReadAloudController.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace ESL {

void TTSController::Start() {
    if (!sTTController) sTTController = engine::Ref<ReadAloudController>(FindObjectOfType<ReadAloudController>());
    if (speakerButton)
        speakerButton->onClick().AddListener(this, [this] {
            // Tested at the tap, not in SpeakFunction, so a disabled speaker button doesn't stop
            // calls made from code.
            if (isEnable) SpeakFunction(false);
        });
}

void TTSController::ResetPages(int count) {
    clips.assign(static_cast<std::size_t>(count), nullptr);
    soundPlayed.assign(static_cast<std::size_t>(count), false);
}

void TTSController::SpeakFunction(bool isPlayAuto) {
    (void)isPlayAuto;
    if (!book) return;
    const int index = book->currentPage;
    if (index < 0 || index >= static_cast<int>(clips.size())) return;
    const auto at = static_cast<std::size_t>(index);
    SetStatusSpeak(true);
    const std::shared_ptr<engine::AudioClip>& clip = clips[at];
    const bool hasText = at < book->pageText.size() && !book->pageText[at].empty();
    if (clip && speaker) {
        engine::Debug::Log("[TTSController] narrating page " + std::to_string(index));
        speaker->clip(clip);
        speaker->Play();
        // Ends the wait of an earlier play. If a 5-second clip is restarted after 3 seconds, the
        // old wait would otherwise report the end 2 seconds into the new play.
        if (coYieldSpeaker) StopCoroutine(coYieldSpeaker);
        coYieldSpeaker = StartCoroutine(Wait(clip->length(), [this] { OnSpeakFinish(); }));
    } else if (hasText) {
        // A page with text but no clip counts as narrated at once, which frees the read-aloud
        // button.
        OnSpeakFinish();
    } else {
        // Neither a clip nor a text: the playing state stays until the next narration.
        return;
    }
    soundPlayed[at] = true;
}

void TTSController::SetStatusSpeak(bool active) {
    speaking_ = active;
    if (speakerImage) speakerImage->sprite(statusSprites[active ? 0 : 1]);
    // Inverted: recording is allowed exactly when no narration is playing.
    if (sTTController) sTTController->SetBtnRecord(!active);
    if (SoundManager* sound = SoundManager::Instance()) {
        if (active) sound->LowMusicVolume();
        else sound->NormalMusicVolume();
    }
}

void TTSController::OnSpeakFinish() {
    SetStatusSpeak(false);
    if (bc) bc->NextBlink();
}

void TTSController::SetBtnSpeak(bool enabled) {
    isEnable = enabled;
    if (ttSCanvasGroup) {
        ttSCanvasGroup->alpha(enabled ? 1.0f : 0.5f);
        ttSCanvasGroup->interactable(enabled);
    }
}

engine::IEnumerator TTSController::Wait(float time, std::function<void()> callback) {
    co_await engine::WaitForSeconds(time);
    if (callback) callback();
}

void TTSController::OnDisable() {
    if (speaker) speaker->Stop();
}

} // namespace ESL
