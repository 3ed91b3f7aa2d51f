/*
 * Shows a word as a card with picture, colour, stars and sound, and lets one card take over the
 * content of another. SetupToWord binds a card and loads its picture; a tap then goes through
 * ShowDetail, which hands the card to the word page. SetupToShowCardPopup copies such a card into
 * this one and speaks the word. New stars run as a chain of tweens from AnimateNextStar to
 * PlayAniImagePopup and back, with the star field and a shared countdown deciding when it ends.
 */
#include "dictionaryscreens/browser/DictionaryCardDisplay.h"
#include "dictionaryscreens/browser/DicManager.h"
#include "dictionaryscreens/browser/DicWord.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/SpriteAnimate.h"
#include "foundation/ui/SpriteSlice.h"
#include "foundation/ui/UiSound.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/utility/ColorExtensions.h"
#include "foundation/utility/QuorFunction.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"
#include "speech/tts/TtsManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"

namespace DicLibrary {
namespace {

// The colour text without "#" and "0x", as six or eight hexadecimal digits.
std::string BareHex(std::string hex) {
    // The search starts again after each removal, so every occurrence goes: "#0xFF8800" becomes
    // "FF8800".
    for (const std::string prefix : {"#", "0x"})
        for (auto at = hex.find(prefix); at != std::string::npos; at = hex.find(prefix)) hex.erase(at, prefix.size());
    return hex;
}

} // namespace

// Kind 0 is the filled star, 1 the blank one and 2 the picture used while a star grows. A card
// without a dicManager uses its own starPictures, where kind is the index, so it must stay within
// 0 to 2.
std::shared_ptr<engine::Sprite> DictionaryCardDisplay::StarPicture(int kind) const {
    if (!dicManager) return starPictures[static_cast<std::size_t>(kind)];
    return kind == 0 ? dicManager->starSpr : kind == 1 ? dicManager->blankStarSpr : dicManager->starUp;
}

void DictionaryCardDisplay::Bind(std::function<void()> click) {
    if (!buttonSet) return;
    // Cards are bound again and again; without this, one tap would also run the handlers of
    // earlier words.
    buttonSet->onClick().RemoveAllListeners();
    buttonSet->onClick().AddListener(this, std::move(click));
}

void DictionaryCardDisplay::SetupToWord(const Dic_WordCard& dataDetail, const std::string& tagGroup) {
    // Every call takes a new number, special cells included, so a late picture can be recognised.
    // If a load begun under 1 ends after the card was bound again as 2, the numbers differ and the
    // picture is dropped.
    const std::uint64_t binding = ++binding_;
    // A special cell stands for a category instead of a word: it shows the category name and an
    // icon, and a tap leads to the SpeechLab scene.
    if (dataDetail.isSpecialType) {
        info = dataDetail;
        if (word_Txt) word_Txt->text(dataDetail.dic_Category.category);
        if (dicManager) ShowPicture(dicManager->pronunciation_center_icon);
        if (bgColorImg) bgColorImg->gameObject()->SetActive(false);
        Bind([this] { MoveToSpeaking(); });
        return;
    }
    info = dataDetail;
    tagGroupName = tagGroup;
    if (word_Txt) word_Txt->text(dataDetail.en);
    voice_name = dataDetail.voice_name;
    star = dataDetail.star;
    // A word without a colour is stored as white, which SetupToShowCardPopup copies and paints on
    // the large card.
    hexColor = dataDetail.bg_color.empty() ? "FFFFFF" : dataDetail.bg_color;
    if (bgColorImg) bgColorImg->gameObject()->SetActive(true);
    if (!dataDetail.bg_color.empty()) SetColor(dataDetail.bg_color);
    SetStarSlotActiveImage(star);
    Bind([this] { ShowDetail(); });
    dicImgAni = Dic_Img_Animation::Of(dataDetail);
    // A cell shows no picture of the word it showed before.
    isImgLoaded = dataDetail.img_uri.empty();
    picture_.reset();
    if (spriteImg) spriteImg->gameObject()->SetActive(false);
    if (dataDetail.img_uri.empty()) return;
    DownloadFuntion::Instance()->LoadSprite(
        dataDetail.img_uri, engine::BindTo(this, [this, binding](std::shared_ptr<engine::Sprite> sprite) {
            if (binding_ != binding || !sprite) return;
            ShowPicture(std::move(sprite));
            isImgLoaded = true;
        }));
}

void DictionaryCardDisplay::ShowPicture(std::shared_ptr<engine::Sprite> sprite) {
    picture_ = sprite;
    if (!spriteImg) return;
    spriteImg->sprite(std::move(sprite));
    spriteImg->gameObject()->SetActive(true);
}

void DictionaryCardDisplay::ShowDetail() {
    // Until the picture has arrived, a tap only plays the fail sound. A word without a picture
    // address counts as loaded from the start, so it opens at once.
    if (!isImgLoaded) {
        if (dicManager) dicManager->PlayEffectSoundFail();
        return;
    }
    DicWord* page = dicManager ? dicManager->GetDicWord() : nullptr;
    // The flag sits on the page, which the cards share, so a second tap on this or another card
    // does nothing until the flag is cleared.
    if (!page || page->IsClick()) return;
    page->IsClick(true);
    dicManager->PlayEffectClick();
    dicManager->StartAnalyticsWord(info.word);
    page->InitWord(*this);
}

// The still picture shows at once and the animation sheet loads separately. The callback runs only
// if that sheet arrives and can be cut into frames, so a caller must not rely on it to learn that
// the card is ready.
void DictionaryCardDisplay::SetupToShowCardPopup(DictionaryCardDisplay& display,
                                                 std::function<void(SpriteAnimate*)> callback) {
    const Dic_Img_Animation& animation = display.DicImgAni();
    ShowPicture(display.Picture());
    if (animation.isHasAnimation && !animation.ani_uri.empty()) {
        // Copied by value because animation refers into the other card, which may be bound to a
        // new word before the load ends.
        const TapSpriteSheet sheet = animation.tapSpriteSheet;
        DownloadFuntion::Instance()->LoadSprite(
            animation.ani_uri, engine::BindTo(this, [this, sheet, callback](std::shared_ptr<engine::Sprite> sprite) {
                if (!sprite) return;
                if (SpriteAnimate* animate = Animate(*sprite, sheet)) QuorSafetyAction::SafeInvoke(callback, animate);
            }));
    }
    // The word data has to be in place before PlaySound below, which reads the sound address and
    // word from info.
    info = display.Info();
    if (word_Txt) word_Txt->text(info.en);
    star = display.StarHas();
    hexColor = display.hexColor;
    SetColor(hexColor);
    SetStarSlotActiveImage(star);
    PlaySound();
    if (UniversalBack::IsLive()) UniversalBack::Instance()->HideButton();
    if (star > 0) SetStarAniActiveImage(star);
}

// Returns null, leaving the current picture alone, when there is no target image or the cut gives
// no frames. Otherwise the first frame replaces the picture before the animation is set up, so the
// whole sheet is not left on show.
SpriteAnimate* DictionaryCardDisplay::Animate(const engine::Sprite& sheet, const TapSpriteSheet& frames) {
    if (!spriteImg) return nullptr;
    auto cut = SpriteSlice::Slice(sheet, frames.column, frames.row, 0, 0, 0);
    if (cut.empty()) return nullptr;
    ShowPicture(cut.front());
    auto* animate = QuorFunction::GetComponentExtensions<SpriteAnimate>(spriteImg.get(), true);
    animate->Setup(spriteImg.get(), cut, frames.frame_ms, frames.loop_count, false, false);
    return animate;
}

// Does nothing while the word is being spoken. For a recording, isSpeaking is set only once the
// clip has arrived, so a failed load leaves the card free to be tapped again.
void DictionaryCardDisplay::PlaySound() {
    if (isSpeaking) return;
    if (info.sound_uri.empty()) {
        PlayTTS();
        return;
    }
    DownloadFuntion::Instance()->LoadSound(
        info.sound_uri, engine::BindTo(this, [this](std::shared_ptr<engine::AudioClip> clip) {
            if (!clip) return;
            isSpeaking = true;
            SoundManager::Instance()->PlaySound(clip);
            StartCoroutine([](DictionaryCardDisplay* card, float seconds) -> engine::IEnumerator {
                co_await engine::WaitForSeconds(seconds);
                card->isSpeaking = false;
            }(this, clip->length()));
        }));
}

void DictionaryCardDisplay::PlayTTS() {
    // Set before Speak, so that a finish callback run straight away still comes after it.
    isSpeaking = true;
    auto finished = engine::BindTo(this, [this] { OnTextToSpeechFinish(); });
    // A voice name that names no voice speaks with the default voice.
    TtsManager::Instance()->Speak(info.word, voice_name, finished);
}

void DictionaryCardDisplay::SetColor(const std::string& hex) {
    const std::string bare = BareHex(hex);
    // Text that is empty once its prefixes are gone keeps the present colour. Otherwise hexColor
    // holds the bare digits, so "#FF8800" is stored as "FF8800".
    if (bare.empty()) return;
    hexColor = bare;
    if (bgColorImg) bgColorImg->color(ColorExtensions::HexToColor(bare));
}

void DictionaryCardDisplay::SetStar(int starShow, std::function<void()>) {
    star = starShow;
    SetStarSlotActiveImage(star);
}

// Paints the whole row, blanks included: with a count of 2 and three slots, the first two are
// filled and the third is blank.
void DictionaryCardDisplay::SetStarSlotActiveImage(int count) {
    for (int i = 0; i < static_cast<int>(starSlot.size()); ++i)
        if (starSlot[static_cast<std::size_t>(i)])
            starSlot[static_cast<std::size_t>(i)]->sprite(StarPicture(i < count ? 0 : 1));
}

// Unlike the slot row, this paints only the first count images and leaves the rest as they are.
void DictionaryCardDisplay::SetStarAniActiveImage(int count) {
    for (int i = 0; i < count && i < static_cast<int>(starAni.size()); ++i)
        if (starAni[static_cast<std::size_t>(i)]) starAni[static_cast<std::size_t>(i)]->sprite(StarPicture(0));
}

// Blanks pictures only; the star field keeps its value. Both lists need an entry for every index
// used, which is at most three.
void DictionaryCardDisplay::SetDisableStarImage(int count) {
    for (int i = 0; i < count && i < 3; ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (starAni[index]) starAni[index]->sprite(StarPicture(1));
        if (starSlot[index]) starSlot[index]->sprite(StarPicture(1));
        engine::Debug::Log("SetDisableStarImage " + std::to_string(i));
    }
}

void DictionaryCardDisplay::PlayAniStar(int addStar, std::function<void()> callback) {
    // With three stars there is no place left to fill, so nothing plays and callback does not run.
    if (star > 2) return;
    // The countdown lives in a shared int because each step of the chain runs in a later callback
    // and must see the same value.
    AnimateNextStar(std::make_shared<int>(addStar), std::move(callback));
}

void DictionaryCardDisplay::AnimateNextStar(std::shared_ptr<int> addStar, std::function<void()> callback) {
    // Stars count from 1 and images from 0, so star is also the index of the next image to fill:
    // with one star earned, starAni[1] is the second.
    engine::Image* image = starAni[static_cast<std::size_t>(star)].get();
    if (!image) return;
    image->sprite(StarPicture(2));
    image->gameObject()->SetActive(true);
    QuorUI::PlayNamedSound("Correct");
    engine::Ref<engine::Image> animated(image);
    const engine::Vector3 from{kStarFromScale, kStarFromScale, kStarFromScale};
    QuorTweenEctensions::TweenTranfrom(image->transform(), Quor::Ttype::Scale, EasingType::Linear, from,
                                       engine::Vector3::one(), speedTime, 0.0f,
                                       engine::BindTo(this, [this, animated, addStar, callback] {
                                           // The star is an object of its own beside this card.
                                           if (animated) animated->sprite(StarPicture(0));
                                           // Both counts change before the card pops, because the
                                           // end of the pop reads them to choose between another
                                           // star and callback.
                                           --*addStar;
                                           ++star;
                                           PlayAniImagePopup(static_cast<engine::RectTransform*>(transform()),
                                                             engine::BindTo(this, [this, addStar, callback] {
                                                                 // From star 1 with 2 to add, the first round leaves
                                                                 // 2 and 1 and goes on; the second leaves 3 and 0 and
                                                                 // ends. From star 2 with 3 to add, the limit of
                                                                 // three stars ends it after one round.
                                                                 if (*addStar < 1 || star > 2)
                                                                     QuorSafetyAction::SafeInvoke(callback);
                                                                 else AnimateNextStar(addStar, callback);
                                                             }));
                                       }));
}

// Scales rect up to kPopScale and then to kRestScale, each in half of speedTime, with
// kPopSecondDelay before the second part. Each part starts from the scale rect has at that moment,
// so there is no jump, and action goes to the second tween as its end callback.
void DictionaryCardDisplay::PlayAniImagePopup(engine::RectTransform* rect, std::function<void()> action) {
    const float half = speedTime * 0.5f;
    const engine::Vector3 pop{kPopScale, kPopScale, 1.0f};
    const engine::Vector3 rest{kRestScale, kRestScale, 1.0f};
    // Copied to a local so that the second tween needs nothing from this card, since its callback
    // is bound to rect.
    const EasingType ease = easing;
    QuorTweenEctensions::TweenTranfrom(rect, Quor::Ttype::Scale, ease, rect->localScale(), pop, half, 0.0f,
                                       engine::BindTo(rect, [rect, rest, half, action, ease] {
                                           QuorTweenEctensions::TweenTranfrom(rect, Quor::Ttype::Scale, ease,
                                                                              rect->localScale(), rest, half,
                                                                              kPopSecondDelay, action);
                                       }));
}

void DictionaryCardDisplay::MoveToSpeaking() {
    QuorUI::PlayNamedSound("Switch");
    Dic_Category* category = dicManager ? dicManager->GetCurrentDict() : nullptr;
    // Without a current category the scene still loads, with empty strings for its name and
    // picture.
    if (auto* loading = LoadingSceneManager::Instance())
        loading->LoadScene(SceneName::SpeechLab, category ? category->category : "",
                           category ? category->category_img : "");
}

} // namespace DicLibrary
