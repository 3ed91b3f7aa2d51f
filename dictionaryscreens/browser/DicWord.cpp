/*
 * Runs the page of one dictionary word, opened from a list card by InitWord. Its state goes from
 * none to normal when shown, to openPhonic while the word is spelled, and back through normal to
 * none as CloseBtn closes one layer at a time. The speak button's events lead to a score, then to
 * a post to the server, and only then to new stars. The flags isSpeaking, isPlayingAni and
 * isPlayPhonic hold the page open while something runs, so a path that sets one must also clear
 * it.
 */
#include "dictionaryscreens/browser/DicWord.h"
#include "dictionaryscreens/browser/DicManager.h"
#include "dictionaryscreens/browser/DicPhonic.h"
#include "dictionaryscreens/browser/DicSpellPanel.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/ui/SpriteAnimate.h"
#include "foundation/ui/UiSound.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"
#include "speechscreens/buttons/SttButton.h"
#include "speech/recognition/SttManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/text/Strings.h"

#include <algorithm>

namespace DicLibrary {
namespace {

void Scale(engine::Transform* target, engine::Vector3 to, float duration, float delay) {
    if (!target) return;
    QuorTweenEctensions::TweenTranfrom(target, Quor::Ttype::Scale, EasingType::Linear, target->localScale(), to,
                                       duration, delay, nullptr);
}

// A recording that brought no assessment back.
bool Failed(const std::vector<std::string>& texts) {
    // IsLive is tested first, so Instance is not used here once the manager is gone. One empty
    // answer among the texts is enough to fail the recording.
    if (!SttManager::IsLive() || !SttManager::Instance()->ResponseData()) return true;
    return std::find(texts.begin(), texts.end(), SttButton::kEmptyAnswer) != texts.end();
}

} // namespace

// Takes a fraction, not a value out of 100: 0.8 gives 3 stars, 0.79 gives 2 and 0.49 gives 1.
// There is no result of 0, so failed recordings have to be sorted out beforehand.
int DicWord::StarsOf(float percent) {
    if (percent >= 0.8f) return 3;
    if (percent >= 0.5f) return 2;
    return 1;
}

void DicWord::Start() { Subscribe(); }

void DicWord::Subscribe() {
    if (!SpeakButton) return;
    SpeakButton->OnSpeakStart.Add(this, [this] { OnStartSpeak(); });
    SpeakButton->OnSpeakStop.Add(this, [this] { OnSpeakStop(); });
    SpeakButton->OnSpeakFinished.Add(this, [this](const std::string& text) { OnSpeakEvent({text}); });
}

void DicWord::InitWord(DictionaryCardDisplay& display) {
    if (auto* sound = SoundManager::Instance()) sound->LowMusicVolume();
    if (dictionaryCardDisplay && dictionaryCardDisplay->bgColorImg && display.bgColorImg)
        dictionaryCardDisplay->bgColorImg->sprite(display.bgColorImg->sprite());
    // Set before Show, which enters the normal state and looks for a phonics entry by this word.
    compareWord = display.Info().word;
    if (orginal) orginal->text(compareWord);
    if (tran) tran->text(display.Info().ch);
    // Kept so that RaiseStars can update the list card the page was opened from.
    dicOrigin = &display;
    word_id = display.Info()._id;
    Show();
    if (!dictionaryCardDisplay) return;
    dictionaryCardDisplay->SetupToShowCardPopup(
        display, engine::BindTo(this, [this](SpriteAnimate* animate) { spriteAdv = animate; }));
}

void DicWord::Show() {
    gameObject()->SetActive(true);
    if (blockScreenDic) blockScreenDic->gameObject()->SetActive(true);
    Slide(kHiddenAt, {0.0f, 0.0f}, kSlideIn, EasingType::EaseInOutQuart, nullptr);
    if (spellPanel) spellPanel->ResetPopup();
    // Has an effect only if the state is not normal yet, which is why CloseBtn puts it back to
    // none.
    ChangeDicWordState(WordState::normal);
    if (blockScreenDic) {
        engine::Color clear = blockScreenDic->color();
        clear.a = 0.0f;
        blockScreenDic->color(clear);
        TweenBlockScreen(blockScreenDic.get(), 1.0f, kBackdropFade);
    }
}

// isHide stays set for the whole slide, so a second call meanwhile is dropped along with its
// callback. The callback runs before the object's active state is set and before the word is
// cleared, so it can still read the word. With isActive true the object stays active and keeps its
// texts.
void DicWord::Hide(bool isActive, std::function<void()> callback) {
    if (isHide || !gameObject()->activeSelf()) return;
    isHide = true;
    // Starts where the page stands now, so closing it during the slide-in does not make it jump.
    Slide(m_rectTranfrom()->anchoredPosition(), kHiddenAt, kSlideOut, EasingType::Linear,
          engine::BindTo(this, [this, isActive, callback] {
              isClick = false;
              isHide = false;
              QuorSafetyAction::SafeInvoke(callback);
              gameObject()->SetActive(isActive);
              if (isActive) return;
              if (orginal) orginal->text("");
              if (tran) tran->text("");
              dicOrigin = nullptr;
              compareWord.clear();
              word_id.clear();
          }));
}

void DicWord::Slide(engine::Vector2 from, engine::Vector2 to, float duration, EasingType easing,
                    std::function<void()> done) {
    // A new slide replaces the one still running: a page closed while it
    // slides in ends where the close sends it.
    for (Quor::Tweener* running : gameObject()->GetComponents<Quor::Tweener>()) running->Dispose();
    QuorTweenEctensions::TweenRectTrans(m_rectTranfrom(), Quor::Rtype::AnchoredPosition, easing, from, to, duration,
                                        kSlideDelay, std::move(done));
}

void DicWord::ChangeDicWordState(WordState state) {
    if (state == wordCurrentState) return;
    wordCurrentState = state;
    if (state == WordState::openPhonic) {
        HideSttButton(true);
        if (btnOpenDicPhonic) btnOpenDicPhonic->gameObject()->SetActive(false);
        if (!dicPhonic) return;
        // samePhonic means the row of this word is already built; building it again would append a
        // second set of tiles.
        if (samePhonic) dicPhonic->StartPhonics();
        else dicPhonic->InitPhonic(compareWord);
    } else if (state == WordState::normal) {
        StartCoroutine(ShowSttLater(sttDelay));
        // Hides the whole word left from the last spelling, so that a replay shows the parts
        // alone.
        if (dicPhonic) dicPhonic->ActiveEndingWord(false);
        if (samePhonic) {
            if (btnOpenDicPhonic) btnOpenDicPhonic->gameObject()->SetActive(true);
        } else {
            CheckPhonic(compareWord);
        }
    }
}

engine::IEnumerator DicWord::ShowSttLater(float delay) {
    if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
    ShowStt();
}

// The recognizer gets the word even if no entry matches. Case is ignored, so "Cat" finds "cat",
// and the first match wins. Without a match the spelling button is left as it is, which after
// CloseBtn means hidden.
void DicWord::CheckPhonic(const std::string& word) {
    SttManager::Instance()->SetReferenceTexts({word});
    if (dicPhonic && dicPhonic->TestMode()) {
        if (btnOpenDicPhonic) btnOpenDicPhonic->gameObject()->SetActive(true);
        return;
    }
    if (!dicManager) return;
    const std::string wanted = engine::ToLowerInvariant(word);
    for (const DicPhonicsData& entry : dicManager->DicPhonicList()) {
        if (engine::ToLowerInvariant(entry.word) != wanted) continue;
        engine::Debug::Log("match " + word + " : " + entry.word);
        dicManager->dataWordPlayerSelect(entry);
        if (btnOpenDicPhonic) btnOpenDicPhonic->gameObject()->SetActive(true);
        return;
    }
}

void DicWord::ShowSttButton() {
    if (!dicSttBtn) return;
    // Read before the tween starts, so the star slots grow from the size the button has now.
    const float s = dicSttBtn->localScale().x;
    Scale(dicSttBtn.get(), {kSpeakScale, kSpeakScale, kSpeakScale}, 0.5f, 0.0f);
    if (!dictionaryCardDisplay) return;
    for (std::size_t i = 0; i < dictionaryCardDisplay->starSlot.size(); ++i) {
        engine::Image* slot = dictionaryCardDisplay->starSlot[i].get();
        if (!slot) continue;
        slot->transform()->localScale({s, s, s});
        // Each slot starts 0.1 s after the one before: the third begins at 0.2 s and is full size
        // at 0.45 s.
        Scale(slot->transform(), engine::Vector3::one(), 0.25f, static_cast<float>(i) * 0.1f);
    }
}

// Opening the spelling passes true and keeps the backdrop; closing the page passes false and
// removes it.
void DicWord::HideSttButton(bool isNotHideBG) {
    if (!isNotHideBG && blockScreenDic) {
        engine::Color clear = blockScreenDic->color();
        clear.a = 0.0f;
        blockScreenDic->color(clear);
        blockScreenDic->gameObject()->SetActive(false);
    }
    if (dicSttBtn) Scale(dicSttBtn.get(), engine::Vector3::zero(), 0.25f, 0.0f);
    if (!dictionaryCardDisplay) return;
    for (std::size_t i = 0; i < dictionaryCardDisplay->starSlot.size(); ++i)
        if (auto* slot = dictionaryCardDisplay->starSlot[i].get())
            Scale(slot->transform(), engine::Vector3::zero(), 0.1f, static_cast<float>(i) * 0.1f);
}

void DicWord::OnStartSpeak() {
    PlayAnimationSprite();
    if (auto* sound = SoundManager::Instance()) sound->PauseAllMusic();
    // Blocks PlaySound and CloseBtn until OnSpeakStop.
    isSpeaking = true;
}

void DicWord::OnSpeakStop() {
    if (auto* sound = SoundManager::Instance()) sound->ResumeAllMusic();
    isSpeaking = false;
}

void DicWord::OnSpeakEvent(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) engine::Debug::Log("OnSpeakEvent " + text + " : " + compareWord);
    StopAnimationSprite();
    // A recording without an assessment earns nothing: the child tries again.
    if (Failed(texts)) return;
    const float p = SttManager::Instance()->GetPercentVerification(compareWord);
    const int count = testStar ? testStarInput : StarsOf(p);
    engine::Debug::Log("Score " + std::to_string(p) + " : " + std::to_string(count) + " stars");
    // Only a better result counts: with 2 stars held, a result of 2 changes nothing and a result
    // of 3 adds 1.
    if (!dictionaryCardDisplay || dictionaryCardDisplay->StarHas() >= count) return;
    // Set before the post, so the page cannot be closed between the request and the end of the
    // animation.
    isPlayingAni = true;
    RaiseStars(count, count - dictionaryCardDisplay->StarHas());
}

// The list card takes the new stars only once the server has stored them; a refused post
// leaves the stars as they were and the page free to close.
void DicWord::RaiseStars(int count, int addStar) {
    if (!dicManager) {
        isPlayingAni = false;
        return;
    }
    // The callback carries its own copy, so the stars go to the word that was posted even if
    // word_id has changed by then.
    const std::string id = word_id;
    dicManager->PostStarToServer(word_id, compareWord, std::to_string(count),
                                 engine::BindTo(this,
                                                [this, id, count, addStar] {
                                                    if (dicOrigin) dicOrigin->SetStar(count, nullptr);
                                                    if (dicManager) dicManager->CompareStarToDicWords(id, count);
                                                    AnimateStars(count, addStar, nullptr);
                                                }),
                                 engine::BindTo(this, [this] { isPlayingAni = false; }));
}

void DicWord::AnimateStars(int count, int addStar, std::function<void()> done) {
    if (!dictionaryCardDisplay) return;
    dictionaryCardDisplay->PlayAniStar(addStar, engine::BindTo(this, [this, count, done] {
                                           // Below three stars the page is free as soon as the
                                           // animation ends; at three the celebration starts and
                                           // ClearAniLater frees it 0.1 s later.
                                           if (count < 3) {
                                               isPlayingAni = false;
                                           } else {
                                               QuorUI::PlayNamedSound("Celebrate");
                                               if (particleSystem) particleSystem->Play();
                                               StartCoroutine(ClearAniLater());
                                           }
                                           QuorSafetyAction::SafeInvoke(done);
                                       }));
}

engine::IEnumerator DicWord::ClearAniLater() {
    co_await engine::WaitForSeconds(0.1f);
    isPlayingAni = false;
}

void DicWord::PlaySound() {
    // Keeps the word's own sound from playing while the child is being recorded.
    if (isSpeaking || !dictionaryCardDisplay) return;
    dictionaryCardDisplay->PlaySound();
}

// Closes one layer per press: from the spelling back to the word, then from the word to the list.
// Presses are ignored while the spelling plays, and on the word page also during a recording or a
// star animation.
void DicWord::CloseBtn() {
    if (wordCurrentState == WordState::openPhonic) {
        if (isPlayPhonic || !dicPhonic) return;
        // Set before the state changes, so that the normal state skips the entry search and the
        // next opening replays the built row.
        samePhonic = true;
        dicPhonic->Hide(false, engine::BindTo(this, [this] { ChangeDicWordState(WordState::normal); }));
        return;
    }
    if (wordCurrentState != WordState::normal || isSpeaking || isPlayingAni || isPlayPhonic) return;
    if (btnOpenDicPhonic) btnOpenDicPhonic->gameObject()->SetActive(false);
    HideSttButton(false);
    Hide(true, engine::BindTo(this, [this] {
             spriteAdv = nullptr;
             if (auto* sound = SoundManager::Instance()) sound->NormalMusicVolume();
             // Goes together with ResetPhonic below: once the tiles are destroyed, the next
             // opening has to build a row instead of replaying one.
             samePhonic = false;
             // Lets the next Show enter the normal state again. Until the slide ends the state is
             // still normal, and a further press is stopped by isHide.
             wordCurrentState = WordState::none;
             if (dicManager) dicManager->EndAnalyticsWord();
             if (dicPhonic) dicPhonic->ResetPhonic();
             if (dictionaryCardDisplay) dictionaryCardDisplay->ResetPopup();
         }));
}

void DicWord::PlayAnimationSprite() {
    if (spriteAdv) spriteAdv->PlayAnimate();
}

void DicWord::StopAnimationSprite() {
    if (spriteAdv) spriteAdv->PauseAnimate(true);
}

} // namespace DicLibrary
