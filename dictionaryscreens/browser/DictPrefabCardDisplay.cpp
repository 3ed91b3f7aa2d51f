/*
 * Fills the word page's card from word data and speaks it. SetupToWord loads sound and picture
 * independently, but only the picture step runs the callback, with a frame animation or null, and
 * DictWordManager opens the page from there. SetupToShowCardPopup then reapplies the stored text,
 * colour and stars and plays the sound.
 */
#include "dictionaryscreens/browser/DictPrefabCardDisplay.h"

#include "backend/scenes/LoadingPanel.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/SpriteAnimate.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "speech/tts/TtsManager.h"

#include "engine/core/OwnerBound.h"

namespace DicLibrary {
namespace {

void HideOverlay() {
    if (LoadingPanel* panel = LoadingPanel::Instance()) panel->Hide();
}

} // namespace

void DictPrefabCardDisplay::SetupToWord(const Dic_WordCard& dataDetail, std::function<void(SpriteAnimate*)> callback) {
    info = dataDetail;
    voice_name = dataDetail.voice_name;
    if (word_Txt) word_Txt->text(dataDetail.word);
    // The card shows the word field, while speech and the page's compareWord use the en field.
    word_deafult = dataDetail.en;
    star = dataDetail.star;
    if (!dataDetail.bg_color.empty()) SetColor(dataDetail.bg_color);
    SetStarSlotActiveImage(star);
    Bind([this] { PlaySound(); });
    // Drops the previous word's clip, so PlaySound falls back to speech until the new recording
    // arrives.
    speakClip.reset();
    if (!dataDetail.sound_uri.empty())
        DownloadFuntion::Instance()->LoadSound(dataDetail.sound_uri,
                                               engine::BindTo(this, [this](std::shared_ptr<engine::AudioClip> clip) {
                                                   speakClip = std::move(clip);
                                                   isSoundLoaded = true;
                                               }));
    if (dataDetail.img_uri.empty()) {
        HideOverlay();
        // Without a picture the callback still runs, at once and with null, so the page opens
        // anyway.
        QuorSafetyAction::SafeInvoke(callback, nullptr);
        return;
    }
    DownloadFuntion::Instance()->LoadSprite(
        dataDetail.img_uri, engine::BindTo(this, [this, callback](std::shared_ptr<engine::Sprite> sprite) {
            isImgLoaded = true;
            SpriteAnimate* animate = nullptr;
            // A picture that cannot be fetched leaves the word without it rather than the page waiting.
            if (sprite) {
                ShowPicture(sprite);
                dicImgAni = Dic_Img_Animation::Of(info);
                // The picture itself serves as the frame sheet. If it cannot be cut, the whole
                // picture stays visible and animate remains null.
                if (dicImgAni.isHasAnimation) animate = Animate(*sprite, dicImgAni.tapSpriteSheet);
            }
            QuorSafetyAction::SafeInvoke(callback, animate);
            HideOverlay();
        }));
}

void DictPrefabCardDisplay::SetupToShowCardPopup(std::function<void()> callback) {
    if (word_Txt) word_Txt->text(info.word);
    SetColor(hexColor);
    SetStarSlotActiveImage(star);
    PlaySound();
    if (UniversalBack::IsLive()) UniversalBack::Instance()->HideButton();
    HideOverlay();
    QuorSafetyAction::SafeInvoke(callback);
}

void DictPrefabCardDisplay::PlaySound() {
    isSpeaking = true;
    if (speakClip) {
        SoundManager::Instance()->PlaySound(speakClip);
        // The lambda captures nothing and takes the card and length as parameters: parameters are
        // copied into the coroutine's frame, while captures would be gone with the temporary
        // lambda after the first wait.
        StartCoroutine([](DictPrefabCardDisplay* card, float seconds) -> engine::IEnumerator {
            co_await engine::WaitForSeconds(seconds);
            card->isSpeaking = false;
        }(this, speakClip->length()));
        return;
    }
    TtsManager::Instance()->Speak(word_deafult, voice_name, engine::BindTo(this, [this] { OnTextToSpeechFinish(); }));
}

} // namespace DicLibrary
