#pragma once
#include "dictionaryscreens/browser/DictionaryCardDisplay.h"

#include "foundation/ui/UIPanelBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

class SttButton;
class SpriteAnimate;

namespace DicLibrary {

class DicManager;
class DicPhonic;
class DicSpellPanel;

enum class WordState { none = 0, normal = 1, openDicHelper = 2, openPhonic = 3 };

// The word page over the word list: the card large with its picture, the
// headword and its translation, the word's sound, its phonics and the speak
// button whose score turns into stars; a better result is stored and celebrated.
class DicWord : public UIPanelBehaviour {
public:
    static constexpr float kSlideIn = 1.0f;
    static constexpr float kSlideOut = 0.5f;
    static constexpr float kBackdropFade = 0.5f;
    static constexpr float kSttDelay = 0.25f;
    static constexpr float kSpeakScale = 0.5f;
    static inline const engine::Vector2 kHiddenAt{0.0f, -768.0f};

    // Set in the scene.
    engine::Ref<DicManager> dicManager;
    engine::Ref<DicPhonic> dicPhonic;
    engine::Ref<DicSpellPanel> spellPanel;                    // back at its help text on every showing
    engine::Ref<DictionaryCardDisplay> dictionaryCardDisplay; // the large card
    engine::Ref<engine::RectTransform> dicSttBtn;
    engine::Ref<SttButton> SpeakButton;
    engine::Ref<engine::Button> playSoundBtn, setCloseBtn, btnOpenDicPhonic;
    engine::Ref<engine::Text> orginal, tran;
    engine::Ref<engine::Image> blockScreenDic;
    engine::Ref<engine::ParticleSystem> particleSystem;
    bool testStar = false;
    int testStarInput = 0;

    // The stars a score of 0 to 1 earns: 3 from 0.8, 2 from 0.5, else 1.
    static int StarsOf(float percent);

    void InitWord(DictionaryCardDisplay& display);
    void Show() override;
    void Hide(bool isActive, std::function<void()> callback) override;
    void ChangeDicWordState(WordState state);
    virtual void ShowDicPhonic() { ChangeDicWordState(WordState::openPhonic); }
    virtual void CheckPhonic(const std::string& word);
    void ShowSttButton();
    void ShowStt() { ShowSttButton(); }
    void HideSttButton(bool isNotHideBG);
    void OnSpeakEvent(const std::vector<std::string>& texts);
    virtual void OnStartSpeak();
    void OnSpeakStop();
    void PlaySound();
    virtual void CloseBtn();
    void PlayAnimationSprite();
    virtual void StopAnimationSprite();

    bool IsSpeaking() const { return isSpeaking; }
    void IsPlayPhonic(bool value) { isPlayPhonic = value; }
    bool IsClick() const { return isClick; }
    void IsClick(bool value) { isClick = value; }
    bool IsPlayingAni() const { return isPlayingAni; }
    WordState State() const { return wordCurrentState; }
    const std::string& CompareWord() const { return compareWord; }

protected:
    void Start() override;
    // The result raised the word from the card's stars to count.
    virtual void RaiseStars(int count, int addStar);
    // Plays the missing stars on the large card; three stars celebrate. Then runs done.
    void AnimateStars(int count, int addStar, std::function<void()> done);
    // Slides the page to `to`; the page's own blocker, when it keeps one, is raised meanwhile.
    virtual void Slide(engine::Vector2 from, engine::Vector2 to, float duration, EasingType easing,
                       std::function<void()> done);
    engine::IEnumerator ShowSttLater(float delay);
    engine::IEnumerator ClearAniLater();
    void Subscribe();

    float sttDelay = kSttDelay; // before the speak button shows on a page entering normal
    WordState wordCurrentState = WordState::none;
    engine::Ref<DictionaryCardDisplay> dicOrigin;
    std::string compareWord;
    std::string word_id;
    bool isSpeaking = false;
    bool isPlayingAni = false;
    bool isPlayPhonic = false;
    bool samePhonic = false;
    bool isClick = false;
    bool isHide = false;
    engine::Ref<SpriteAnimate> spriteAdv;
};

} // namespace DicLibrary
