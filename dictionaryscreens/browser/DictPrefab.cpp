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
#include "engine/core/SceneManager.h"
#include "engine/text/Strings.h"
#include "engine/ui/Canvas.h"

namespace DicLibrary {

void DictPrefab::InitWord(SpriteAnimate* spriteAnimate, std::function<void()> callback) {
    ShowSttButton();
    isSpeakingOnLP = false;
    callbackEndSpeak = std::move(callback);
    if (auto* sound = SoundManager::Instance()) sound->LowMusicVolume();
    if (!display) return;
    compareWord = display->Word_Deafult();
    if (orginal) orginal->text(compareWord);
    if (tran) tran->text(compareWord);
    word_id = display->Word_id();
    dicOrigin = display.get();
    if (!isShow) {
        isShow = true;
        Show();
    }
    engine::Ref<DictPrefab> self(this);
    engine::Ref<SpriteAnimate> animate(spriteAnimate);
    display->SetupToShowCardPopup([self, animate] {
        if (self) self->spriteAdv = animate;
    });
}

void DictPrefab::CheckPhonic(const std::string& word) {
    const std::string lower = engine::ToLowerInvariant(word);
    SttManager::Instance()->SetReferenceTexts({lower});
    if (!manager) return;
    engine::Ref<DictPrefab> self(this);
    manager->SearchPhonic(lower, [self] {
        if (self && self->btnOpenDicPhonic) self->btnOpenDicPhonic->gameObject()->SetActive(true);
    });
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
    engine::Ref<DictPrefab> self(this);
    AnimateStars(count, addStar, [self] {
        if (self) self->StartCoroutine(self->EndLater());
    });
}

engine::IEnumerator DictPrefab::EndLater() {
    isPlayingAni = true;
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
    engine::Ref<DictPrefab> self(this);
    Hide(true, [self] {
        if (!self) return;
        self->isShow = false;
        if (auto* sound = SoundManager::Instance()) sound->NormalMusicVolume();
        self->samePhonic = false;
        self->wordCurrentState = WordState::none;
        if (self->dicPhonic) self->dicPhonic->ResetPhonic();
        if (self->display) self->display->SetDisableStarImage(3);
        if (self->manager) self->manager->ClosePrefab();
    });
}

void DictPrefab::StopAnimationSprite() {
    DicWord::StopAnimationSprite();
    ChangeDicWordState(WordState::normal);
}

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
        if (panelBlockForDictPanel) engine::Object::Destroy(panelBlockForDictPanel.get());
        panelBlockForDictPanel = MakeBlocker(canvas->rootCanvas(), kBlockerOrder);
    }
    engine::Ref<DictPrefab> self(this);
    DicWord::Slide(from, to, duration, easing, [self, done] {
        QuorSafetyAction::SafeInvoke(done);
        if (self && self->panelBlockForDictPanel) engine::Object::Destroy(self->panelBlockForDictPanel.get());
    });
}

} // namespace DicLibrary
