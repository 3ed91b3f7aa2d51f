#include "dictionaryscreens/browser/DictPrefabCardDisplay.h"

#include "backend/scenes/LoadingPanel.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/SpriteAnimate.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "speech/tts/TtsManager.h"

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
    word_deafult = dataDetail.en;
    star = dataDetail.star;
    if (!dataDetail.bg_color.empty()) SetColor(dataDetail.bg_color);
    SetStarSlotActiveImage(star);
    engine::Ref<DictPrefabCardDisplay> self(this);
    Bind([self] {
        if (self) self->PlaySound();
    });
    speakClip.reset();
    if (!dataDetail.sound_uri.empty())
        DownloadFuntion::Instance()->LoadSound(dataDetail.sound_uri, [self](std::shared_ptr<engine::AudioClip> clip) {
            if (!self) return;
            self->speakClip = std::move(clip);
            self->isSoundLoaded = true;
        });
    if (dataDetail.img_uri.empty()) {
        HideOverlay();
        QuorSafetyAction::SafeInvoke(callback, nullptr);
        return;
    }
    DownloadFuntion::Instance()->LoadSprite(
        dataDetail.img_uri, [self, callback](std::shared_ptr<engine::Sprite> sprite) {
            if (!self) return;
            self->isImgLoaded = true;
            SpriteAnimate* animate = nullptr;
            // A picture that cannot be fetched leaves the word without it rather than the page waiting.
            if (sprite) {
                self->ShowPicture(sprite);
                self->dicImgAni = Dic_Img_Animation::Of(self->info);
                if (self->dicImgAni.isHasAnimation) animate = self->Animate(*sprite, self->dicImgAni.tapSpriteSheet);
            }
            QuorSafetyAction::SafeInvoke(callback, animate);
            HideOverlay();
        });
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
    engine::Ref<DictPrefabCardDisplay> self(this);
    if (speakClip) {
        SoundManager::Instance()->PlaySound(speakClip);
        StartCoroutine([](engine::Ref<DictPrefabCardDisplay> card, float seconds) -> engine::IEnumerator {
            co_await engine::WaitForSeconds(seconds);
            if (card) card->isSpeaking = false;
        }(self, speakClip->length()));
        return;
    }
    TtsManager::Instance()->Speak(word_deafult, voice_name, [self] {
        if (self) self->OnTextToSpeechFinish();
    });
}

} // namespace DicLibrary
