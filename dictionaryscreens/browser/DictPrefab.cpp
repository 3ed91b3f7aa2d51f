/*
 * Runs the word page for a single exercise. InitWord keeps an end callback, takes the headword
 * from the card and opens the page; the first rise in stars then leads through RaiseStars and
 * EndLater to that callback. Once speech starts in the newLearningPath scene, isSpeakingOnLP holds
 * back the phonic view and closing from the normal state until InitWord or ResetIsBool clears it.
 * Every slide of the page is covered by a blocker when a parent canvas is found.
 */
#include "dictionaryscreens/browser/DictPrefab.h"
#include "dictionaryscreens/browser/DicPhonic.h"
#include "dictionaryscreens/browser/DictWordManager.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/SpriteAnimate.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"
#include "speech/recognition/SttManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/SceneManager.h"
#include "engine/text/Strings.h"
#include "engine/ui/Canvas.h"

namespace DicLibrary {

void DictPrefab::InitWord(SpriteAnimate* spriteAnimate, std::function<void()> callback) {
    ShowSttButton();
    isSpeakingOnLP = false;
    callbackEndSpeak = std::move(callback);
    if (auto* sound = SoundManager::Instance()) sound->LowMusicVolume();
    // The end callback and the lower music volume are already in place here; a missing card skips
    // only the binding and showing of the word.
    if (!display) return;
    compareWord = display->Word_Deafult();
    if (orginal) orginal->text(compareWord);
    if (tran) tran->text(compareWord);
    word_id = display->Word_id();
    dicOrigin = display.get();
    // A second InitWord on an open page changes the word without sliding in again. CloseBtn clears
    // isShow only when its hide has finished.
    if (!isShow) {
        isShow = true;
        Show();
    }
    engine::Ref<SpriteAnimate> animate(spriteAnimate);
    display->SetupToShowCardPopup(engine::BindTo(this, [this, animate] { spriteAdv = animate; }));
}

// The phonic button appears only if the search finds the word; on a miss the callback does not run
// and the button stays as it was.
void DictPrefab::CheckPhonic(const std::string& word) {
    const std::string lower = engine::ToLowerInvariant(word);
    SttManager::Instance()->SetReferenceTexts({lower});
    if (!manager) return;
    manager->SearchPhonic(lower, engine::BindTo(this, [this] {
                              if (btnOpenDicPhonic) btnOpenDicPhonic->gameObject()->SetActive(true);
                          }));
}

void DictPrefab::ShowDicPhonic() {
    if (isSpeakingOnLP) return;
    DicWord::ShowDicPhonic();
}

void DictPrefab::OnStartSpeak() {
    DicWord::OnStartSpeak();
    if (engine::SceneManager::GetActiveScene().name() == engine::EnumName(SceneName::newLearningPath))
        isSpeakingOnLP = true;
}

void DictPrefab::RaiseStars(int count, int addStar) {
    AnimateStars(count, addStar, engine::BindTo(this, [this] { StartCoroutine(EndLater()); }));
}

engine::IEnumerator DictPrefab::EndLater() {
    isPlayingAni = true;
    // The pause comes after the star animation, and isPlayingAni keeps CloseBtn from closing the
    // normal page during it.
    co_await engine::WaitForSeconds(kEndDelay);
    HideSttButton(true);
    QuorSafetyAction::SafeInvoke(callbackEndSpeak);
    isPlayingAni = false;
}

void DictPrefab::CloseBtn() {
    if (wordCurrentState != WordState::normal) {
        DicWord::CloseBtn();
        return;
    }
    if (isSpeaking || isPlayingAni || isPlayPhonic || isSpeakingOnLP) return;
    if (btnOpenDicPhonic) btnOpenDicPhonic->gameObject()->SetActive(false);
    // The state is reset only when the page has finished hiding. ClosePrefab comes last because it
    // deactivates this page's object.
    Hide(true, engine::BindTo(this, [this] {
             isShow = false;
             if (auto* sound = SoundManager::Instance()) sound->NormalMusicVolume();
             samePhonic = false;
             wordCurrentState = WordState::none;
             if (dicPhonic) dicPhonic->ResetPhonic();
             if (display) display->SetDisableStarImage(3);
             if (manager) manager->ClosePrefab();
         }));
}

void DictPrefab::StopAnimationSprite() {
    DicWord::StopAnimationSprite();
    // Back to normal, the one state in which CloseBtn runs its own closing steps.
    ChangeDicWordState(WordState::normal);
}

// Clears the four flags that CloseBtn tests, so a call to this just before it lets the page close.
void DictPrefab::ResetIsBool() {
    isSpeaking = false;
    isSpeakingOnLP = false;
    isPlayingAni = false;
    isPlayPhonic = false;
}

void DictPrefab::Slide(engine::Vector2 from, engine::Vector2 to, float duration, EasingType easing,
                       std::function<void()> done) {
    // Nothing under the page takes a touch while it moves.
    if (auto* canvas = GetComponentInParent<engine::Canvas>(true)) {
        // A slide that begins before the last one ended drops the earlier blocker first;
        // overwriting the reference alone would leave that blocker on screen.
        if (panelBlockForDictPanel) engine::Object::Destroy(panelBlockForDictPanel.get());
        panelBlockForDictPanel = MakeBlocker(canvas->rootCanvas(), kBlockerOrder);
    }
    engine::Ref<DictPrefab> self(this);
    DicWord::Slide(from, to, duration, easing, engine::BindTo(this, [this, self, done] {
                       QuorSafetyAction::SafeInvoke(done);
                       // What the slide's end does may close this page for good.
                       if (self && panelBlockForDictPanel) engine::Object::Destroy(panelBlockForDictPanel.get());
                   }));
}

} // namespace DicLibrary
