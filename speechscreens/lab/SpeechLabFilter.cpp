/*
 * Turns the sound, text and picture toggles into flags on the game and the phonics card, and
 * slides the card's word and picture panels to match. A text or picture toggle that is on hides
 * its part: the remaining panel moves to the middle, and switching back returns both to the left
 * and right slots. Input is blocked until the last slide ends, and the other toggle is locked
 * while one part is hidden. A second, small component shows the controls of the special mode.
 */
#include "speechscreens/lab/SpeechLabFilter.h"
#include "speechscreens/lab/DicVovodeGameSeam.h"

#include "backend/storage/LocalDataPlayer.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/ControlAnimationPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"

namespace {

// With these, a change takes 2.5 seconds: 1 for the way out, then a half-second delay and 1 for
// the second panel, or a delayed way out ending at 1.5 and 1 back in.
constexpr float kFilterSlideSeconds = 1.0f;
constexpr float kSecondPanelDelay = 0.5f;

ControlAnimationPanel& Slides() { return *ControlAnimationPanel::Instance(); }

engine::GameObject* ObjectOf(const engine::Ref<engine::RectTransform>& rect) {
    return rect ? rect->gameObject() : nullptr;
}

} // namespace

void SpeechLabFilter::Start() {
    // The game takes the toggle's present state before the listeners are added; with no toggle the
    // sound counts as on.
    if (DicVovodeGame* game = DicVovodeGame::Instance()) game->isSound = !(soundToggle && soundToggle->isOn());
    if (soundToggle) soundToggle->onValueChanged.AddListener([this](bool isOn) { OnSound(isOn); });
    if (textToggle) textToggle->onValueChanged.AddListener([this](bool isOn) { OnText(isOn); });
    if (imageToggle) imageToggle->onValueChanged.AddListener([this](bool isOn) { OnImage(isOn); });
}

void SpeechLabFilter::OnDisable() {
    if (dicSpkPhonic) {
        dicSpkPhonic->IsWaitDisableWordPanel = false;
        dicSpkPhonic->IsDisableText = true;
        dicSpkPhonic->IsDisableImage = true;
    }
    if (textToggle) textToggle->isOn(false);
    // Last, because a slide may have been cut off with the blocker up, and because OnText, if the
    // toggle change above sets it off, raises it again.
    Block(false);
}

void SpeechLabFilter::Block(bool value) {
    if (blockPanel) blockPanel->SetActive(value);
}

void SpeechLabFilter::OnSound(bool isOn) {
    if (SoundManager* sound = SoundManager::Instance()) sound->StopAll();
    if (DicVovodeGame* game = DicVovodeGame::Instance()) game->isSound = !isOn;
}

void SpeechLabFilter::OnText(bool isOn) {
    engine::GameObject* picture = dicSpkPhonic ? ObjectOf(dicSpkPhonic->rectImageTransform) : nullptr;
    engine::GameObject* word = dicSpkPhonic ? ObjectOf(dicSpkPhonic->rectWordTransform) : nullptr;
    if (!picture || !word) return;
    Block(true);
    dicSpkPhonic->IsWaitDisableWordPanel = true;
    // The value before this change decides the direction, so it is read before isOn is written to
    // phonicToggle below. Text toggle switched on while phonicToggle is off: the word leaves and
    // the picture takes the middle. Switched off again, phonicToggle is on and both return to
    // their slots.
    const bool phonicsShown = dicSpkPhonic->phonicToggle && dicSpkPhonic->phonicToggle->isOn();
    if (phonicsShown) {
        Slides().RunOut(picture, kFilterSlideSeconds, 0.0f, engine::BindTo(this, [this, picture, word] {
                            Slides().RunInToLeftMid(picture, kFilterSlideSeconds, 0.0f, {});
                            Slides().RunInToRightMid(word, kFilterSlideSeconds, kSecondPanelDelay,
                                                     engine::BindTo(this, [this] {
                                                         // Unlocked when the word has arrived, the later of
                                                         // the two slides, so no second change can start
                                                         // halfway.
                                                         if (imageToggle) imageToggle->interactable(true);
                                                         if (dicSpkPhonic) dicSpkPhonic->IsWaitDisableWordPanel = false;
                                                         Block(false);
                                                     }));
                        }));
    } else {
        if (imageToggle) imageToggle->interactable(false);
        Slides().RunOut(picture, kFilterSlideSeconds, 0.0f, {});
        Slides().RunOut(word, kFilterSlideSeconds, kSecondPanelDelay, engine::BindTo(this, [this, picture] {
                            Slides().RunInToMid(picture, kFilterSlideSeconds, 0.0f,
                                                engine::BindTo(this, [this] { Block(false); }));
                        }));
    }
    if (dicSpkPhonic->phonicToggle) dicSpkPhonic->phonicToggle->isOn(isOn);
    dicSpkPhonic->IsDisableText = !isOn;
}

void SpeechLabFilter::OnImage(bool isOn) {
    engine::GameObject* picture = dicSpkPhonic ? ObjectOf(dicSpkPhonic->rectImageTransform) : nullptr;
    engine::GameObject* word = dicSpkPhonic ? ObjectOf(dicSpkPhonic->rectWordTransform) : nullptr;
    if (!picture || !word) return;
    dicSpkPhonic->IsDisableImage = !isOn;
    Block(true);
    if (isOn) {
        if (textToggle) textToggle->interactable(false);
        Slides().RunOut(picture, kFilterSlideSeconds, 0.0f, {});
        // The word must be fully out before it comes back to the middle, so its return hangs on
        // the end of its own way out.
        Slides().RunOut(word, kFilterSlideSeconds, kSecondPanelDelay, engine::BindTo(this, [this, word] {
                            Slides().RunInToMid(word, kFilterSlideSeconds, 0.0f,
                                                engine::BindTo(this, [this] { Block(false); }));
                        }));
    } else {
        Slides().RunOut(word, kFilterSlideSeconds, 0.0f, engine::BindTo(this, [this, picture, word] {
                            Slides().RunInToLeftMid(picture, kFilterSlideSeconds, 0.0f, {});
                            Slides().RunInToRightMid(word, kFilterSlideSeconds, kSecondPanelDelay,
                                                     engine::BindTo(this, [this] {
                                                         if (textToggle) textToggle->interactable(true);
                                                         Block(false);
                                                     }));
                        }));
    }
}

void SpecialFilter::Start() {
    gameObject()->SetActive(false);
    // SpeechLabResultWord::Build reads this setting to decide whether the phoneme line is shown.
    LocalDataPlayer::Pinyin(true);
}

void SpecialFilter::ActiveSpecialMode(bool isOn) {
    for (engine::GameObject* part :
         {modeDp ? modeDp->gameObject() : nullptr, lvDp ? lvDp->gameObject() : nullptr, clonePanel.get()})
        if (part) part->SetActive(isOn);
}
