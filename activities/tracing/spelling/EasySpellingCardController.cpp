/*
 * Fills a letter card with its choice and lets the pointer carry it. While the game manager allows
 * dragging, a pick-up plays the prompt, shrinks the card and takes it out of raycasts; the drag
 * then moves it, and the release puts it back at the place and scale that Start recorded. The
 * prompt is a recorded clip when the choice has a sound link, otherwise a spoken message if there
 * is one.
 */
#include "activities/tracing/spelling/EasySpellingCardController.h"
#include "activities/tracing/spelling/EasySpellingGameManager.h"

#include "learning/video/SoundSubtitleManager.h"
#include "learning/video/SubTitleManager.h"

#include "foundation/sound/SoundManager.h"
#include "speech/tts/TtsManager.h"

#include "engine/core/GameObject.h"
#include "engine/text/Strings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

namespace MixAndMatch {

namespace {

constexpr float kPickedUp = 0.5f;

bool Dragging(const EasySpellingGameManager* manager) { return manager && manager->isDrag; }

void HideSubtitleButton() {
    if (auto* subtitles = SubTitleManager::Instance()) subtitles->HideSubtitleButton();
}

} // namespace

// The card must stand at its resting place when this runs, because each later drag returns it
// there. The values are local, so they stay right when the parent moves.
void EasySpellingCardController::Start() {
    OriginPosition = transform()->localPosition();
    OriginScale = transform()->localScale();
}

// Also undoes Hide by making the card opaque again. Only the display is lower case; choiceData
// keeps the letter as it was given.
void EasySpellingCardController::Setting(const ChoiceData& data) {
    choiceData = data;
    if (background) background->color({1.0f, 1.0f, 1.0f, 1.0f});
    if (displayText) {
        displayText->text(engine::ToLowerInvariant(data.word));
    }
    if (group) group->alpha(1.0f);
}

// Clears the look only: the object stays active and choiceData keeps its last letter.
void EasySpellingCardController::Hide() {
    if (displayText) displayText->text("");
    if (group) group->alpha(0.0f);
}

void EasySpellingCardController::PlayPrompt() {
    // The sound link decides the route: a choice that has one does not turn to speech, even when
    // its clip is not there.
    if (!choiceData.missing_sound_uri.empty()) {
        const std::optional<SoundSubtitleData> prompt =
            SoundSubtitleManager::Instance()->GetSubtitleData(choiceData.missing_sound_uri);
        // The subtitle button stays only when there is both a clip to play and a text to show with
        // it.
        if (!prompt || !prompt->audio || prompt->subtitle.empty()) HideSubtitleButton();
        if (prompt && prompt->audio) {
            SoundManager::Instance()->PlaySound(prompt->audio);
            if (!prompt->subtitle.empty())
                if (auto* subtitles = SubTitleManager::Instance())
                    subtitles->StartSubTitle(prompt->subtitle, nullptr, -1.0f);
        }
    } else if (!choiceData.missing_tts_message.empty()) {
        TtsManager::Instance()->Speak(choiceData.missing_tts_message, choiceData.missing_voice_name,
                                      [] { HideSubtitleButton(); });
    } else {
        // A choice without any prompt, such as a wrong letter, still clears the button left by an
        // earlier card.
        HideSubtitleButton();
    }
}

void EasySpellingCardController::OnBeginDrag(engine::PointerEventData&) {
    if (!Dragging(gameManager.get())) return;
    PlayPrompt();
    transform()->localScale(OriginScale * kPickedUp);
    // The card lies under the pointer while dragged; with its raycasts on it would catch the drop
    // meant for the slot beneath.
    if (group) group->blocksRaycasts(false);
}

void EasySpellingCardController::OnDrag(engine::PointerEventData& eventData) {
    if (!Dragging(gameManager.get())) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    engine::Vector3 world;
    // When the screen point cannot be projected onto the card's plane, the card stays where it
    // was.
    if (rect && engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, eventData.position(),
                                                                                 eventData.pressEventCamera(), world))
        transform()->position(world);
}

void EasySpellingCardController::OnEndDrag(engine::PointerEventData&) {
    if (!Dragging(gameManager.get())) return;
    transform()->localScale(OriginScale);
    transform()->localPosition(OriginPosition);
    if (endDragSound) SoundManager::Instance()->PlaySound(endDragSound);
    // Without this the card could not be picked up a second time.
    if (group) group->blocksRaycasts(true);
}

} // namespace MixAndMatch
