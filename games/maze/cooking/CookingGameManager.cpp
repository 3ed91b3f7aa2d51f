/*
 * Runs the kitchen from the downloaded set to the last dish. Play starts the downloads, whose
 * answers meet in Arrived; once they are in, SetupData builds the board and Introduce leads to
 * SetStart, which opens play. CheckRecipe and TakenOut count ingredients in and out with
 * `countDrag`, and `isFully` is what Cook waits for. Cook replaces the ingredients with one dish
 * after a chain of waits, and Eaten or Binned clears `cooking` for the next try. `round` picks the
 * recipe, its card and its dish picture, so these must keep the same order.
 */
#include "games/maze/cooking/CookingGameManager.h"
#include "games/maze/cooking/CookingDrag.h"
#include "games/maze/cooking/CookingTutorial.h"

#include "learning/IntroPopUp.h"

#include "learning/WaitExtention.h"
#include "speech/tts/TtsManager.h"

#include "backend/localization/StringExtension.h"
#include "backend/net/ValidateData.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/files/Loader.h"
#include "foundation/files/Services.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorTweenEctensions.h"
#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"
#include "foundation/ui/UniversalPause.h"
#include "foundation/ui/VorlexDialog.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Sprite.h"
#include "engine/math/Random.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace CookingGame {
namespace {

constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr int kSoundTries = 60;
constexpr int kSoundTimeOut = 15;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

constexpr QuorUI::RectLayout kCardPicture = QuorUI::At({}, {110.0f, 110.0f});
constexpr QuorUI::RectLayout kSign = QuorUI::At({}, {36.0f, 110.0f});
constexpr QuorUI::RectLayout kTick = QuorUI::At({36.0f, -36.0f}, {44.0f, 44.0f});
constexpr int kSignFont = 48;
constexpr const char* kTickPicture = "Scenes/Games/CookingGame/tick";

// A plus or equal sign between a card's pictures.
engine::Text* Sign(const std::string& name, const std::string& sign, engine::Transform* card) {
    return QuorUI::MakeCentredLabel(name, card, kSign, kSignFont, sign);
}

void GoHome() {
    if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::newLearningPath);
}

} // namespace

void CookingGameManager::Start() {
    Show(alphaIntroPanel, true);
    // The button stays grey and locked until CheckRecipe counts a full microwave.
    SetButton(false, false);
    if (startCookingButton) startCookingButton->onClick().AddListener(this, [this] { Cook(); });
}

void CookingGameManager::Play(CookingGameData set, std::function<void()> boardUp, std::function<void()> ended) {
    data = std::move(set);
    // Both callbacks are stored before the linking starts, because the work that follows from it
    // ends in SetupData, which calls `boardUp_`.
    boardUp_ = std::move(boardUp);
    ended_ = std::move(ended);
    ValidateData::Instance()->Link(data.GetURI(), engine::BindTo(this, [this] {
                                       if (parentCharacter) {
                                           engine::GameObject* mascot = engine::Object::Instantiate(
                                               engine::ObjectTemplate::Find(kMascot), parentCharacter.get(), false);
                                           characterPos = mascot;
                                           // The mascot's template must hold a child named
                                           // "Character": the result of Find is used at once, and
                                           // PlayAnimation looks for the Animator on that object.
                                           character = mascot->transform()->Find("Character")->gameObject();
                                       }
                                       // While ingredients are being gathered only the mascot is
                                       // blocked; TakenOut and Eaten come back to this same
                                       // setting.
                                       SetBlockPanel(false, false, true, false);
                                       Download();
                                   }));
}

void CookingGameManager::Download() {
    // Sized before the requests go out, so that each dish picture can be stored at its recipe's
    // index in whatever order the downloads finish. The size is also the range Cook draws from for
    // a failed dish.
    listSpriteProduct.resize(data.recipe_infos.size());
    // Counts the request before making it, since `awaited_` is unsigned and an answer that came
    // uncounted would wrap it below zero. A missing sprite skips `store` but still reaches
    // Arrived, or the count would never come down.
    const auto fetch = [this](const std::string& uri, std::function<void(std::shared_ptr<engine::Sprite>)> store) {
        ++awaited_;
        DownloadFuntion::Instance()->LoadSprite(
            uri, engine::BindTo(this, [this, store = std::move(store)](std::shared_ptr<engine::Sprite> sprite) {
                if (sprite) store(sprite);
                Arrived(sprite != nullptr);
            }));
    };
    FetchClip(data.music_intro_uri, introVoice);
    FetchClip(data.bgm_uri, bgm);
    fetch(data.bg_uri, [this](auto sprite) { wall->sprite(sprite); });
    fetch(data.table_uri, [this](auto sprite) { table->sprite(sprite); });
    // Unplayable does not ask for a microwave picture, so an empty address is allowed here and the
    // image keeps what it already shows.
    if (!data.microwave_uri.empty()) fetch(data.microwave_uri, [this](auto sprite) { microwave->sprite(sprite); });
    for (const ItemInfo& item : data.item_infos) {
        itemTTsDict[item.word] = item.tts_message;
        fetch(item.image_uri, [this, word = item.word](auto sprite) { itemDict[word] = sprite; });
        if (!item.image_obj_uri.empty())
            fetch(item.image_obj_uri, [this, word = item.word](auto sprite) { spriteItemsObjDict[word] = sprite; });
        FetchSound(item.word, item.sound_uri);
    }
    for (std::size_t i = 0; i < data.recipe_infos.size(); ++i) {
        const ItemInfo& dish = data.recipe_infos[i].product_infos;
        // Dishes share this map and `itemSfxDict` with the ingredients. That works because
        // Unplayable refuses a word used twice among items and dishes; a repeat would overwrite
        // the earlier entry.
        itemTTsDict[dish.word] = dish.tts_message;
        fetch(dish.image_uri, [this, i](auto sprite) { listSpriteProduct[i] = sprite; });
        FetchSound(dish.word, dish.sound_uri);
    }
    listSpriteDecorateObj.resize(data.decorate_images.size());
    for (std::size_t i = 0; i < data.decorate_images.size(); ++i)
        fetch(data.decorate_images[i].image_uri, [this, i](auto sprite) { listSpriteDecorateObj[i] = sprite; });
}

// The callback keeps a reference to `into` until the clip arrives, so the argument must live as
// long as the manager, as the members `introVoice` and `bgm` do. A local variable would be gone by
// then.
void CookingGameManager::FetchClip(const std::string& uri, std::shared_ptr<engine::AudioClip>& into) {
    if (uri.empty()) return;
    ++awaited_;
    Quor::Loader::LoadAudioClipAsync(uri, engine::AudioType::MPEG, kIntroTries, kIntroTimeOut,
                                     engine::BindTo(this, [this, &into](std::shared_ptr<engine::AudioClip> clip) {
                                         into = clip;
                                         Arrived(clip != nullptr);
                                     }));
}

void CookingGameManager::FetchSound(const std::string& word, const std::string& uri) {
    // An empty address is no failure: nothing is awaited, and Dropped falls back on the word's
    // spoken text.
    if (uri.empty()) return;
    ++awaited_;
    Quor::Services::LoadAudioClipParseTypeAsync(
        uri, kSoundTries, kSoundTimeOut, engine::BindTo(this, [this, word](std::shared_ptr<engine::AudioClip> clip) {
            if (clip) itemSfxDict[word] = clip;
            Arrived(clip != nullptr);
        }));
}

// One failure is enough to refuse the board, but the decision waits until nothing is awaited. With
// three requests out and the second failing, `awaited_` goes 2, 1, 0, `failed_` remembers the
// miss, and the third answer opens the dialog. `setUp_` keeps the outcome from being acted on
// twice.
void CookingGameManager::Arrived(bool ok) {
    --awaited_;
    failed_ = failed_ || !ok;
    if (awaited_ > 0 || setUp_) return;
    setUp_ = true;
    if (failed_) {
        // A kitchen whose pictures are not all in cannot be laid out: it says so and leads home.
        VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
        VorlexDialog::Show(VorlexDialog::Type::System, StringExtension::Translate("Download Failed"),
                           VorlexDialog::ButtonType::SubmitOnly, &ValidateData::OpenHome, nullptr);
        return;
    }
    SetupData();
}

void CookingGameManager::SetupData() {
    for (std::size_t i = 0; i < data.item_infos.size(); ++i) {
        MakeItem(data.item_infos[i].word, QuorUI::MakeRect(data.item_infos[i].word + "Slot", groupItems.get(),
                                                           QuorUI::At({}, {100.0f, 100.0f})));
    }
    // The cards are made in recipe order because Card finds them by child index: recipe 0 must be
    // child 0 of `allRecipe`, which therefore has to start without children.
    for (std::size_t i = 0; i < data.recipe_infos.size(); ++i) {
        const std::size_t count = data.recipe_infos[i].ingredient_items.size();
        engine::Image* card = QuorUI::MakeImage(
            "Recipe", allRecipe.get(),
            QuorUI::At({}, count == 2 ? engine::Vector2{410.0f, 127.0f} : engine::Vector2{588.0f, 130.0f}));
        card->raycastTarget(false);
        card->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
        if (recipeAnim) card->gameObject()->AddComponent<engine::Animator>()->runtimeAnimatorController(recipeAnim);
        const std::vector<std::string>& words = data.recipe_infos[i].ingredient_items;
        // Two ingredients give the card the children picture, Plus, picture, Equal, Product. Only
        // ingredient pictures carry `kIngredientTag`, and the tick must stay their first child,
        // because SetItemIngredient filters by that tag and then switches child 0.
        for (std::size_t w = 0; w < words.size(); ++w) {
            if (w > 0) Sign("Plus", "+", card->transform());
            engine::Image* picture = QuorUI::MakeImage(words[w], card->transform(), kCardPicture);
            picture->sprite(itemDict[words[w]]);
            picture->raycastTarget(false);
            picture->gameObject()->tag(kIngredientTag);
            engine::Image* tick = QuorUI::MakeImage("Tick", picture->transform(), kTick);
            tick->sprite(engine::Resources::Load<engine::Sprite>(kTickPicture));
            tick->raycastTarget(false);
            tick->gameObject()->SetActive(false);
        }
        // The equal sign keeps its place with its picture off.
        Sign("Equal", "=", card->transform())->enabled(false);
        engine::Image* dish = QuorUI::MakeImage("Product", card->transform(), kCardPicture);
        dish->sprite(listSpriteProduct[i]);
        dish->raycastTarget(false);
        // The cards start hidden; SetCurrentRecipe shows the one for the current round.
        card->gameObject()->SetActive(false);
    }
    for (std::size_t i = 0; i < data.decorate_images.size(); ++i) {
        const ObjRect& rect = data.decorate_images[i].object_rect;
        // Anchors are fractions of the parent, so percent is divided by 100: corners 10, 20 and
        // 35, 60 become the anchors (0.1, 0.2) and (0.35, 0.6). A text that is no number counts as
        // 0.
        const auto fraction = [](const std::string& percent) { return ReadDecimal(percent).value_or(0.0f) / 100.0f; };
        engine::Image* decoration = QuorUI::MakeImage("Decoration", decorateItemGroup.get(), QuorUI::Fill());
        decoration->rectTransform()->anchorMin({fraction(rect.startX), fraction(rect.startY)});
        decoration->rectTransform()->anchorMax({fraction(rect.endX), fraction(rect.endY)});
        decoration->sprite(listSpriteDecorateObj[i]);
        decoration->raycastTarget(false);
    }
    SetCurrentRecipe();
    // Called after the first card is shown, so the board is complete when the activity reveals it,
    // and before the introduction, so that nothing is spoken ahead of it.
    if (boardUp_) boardUp_();
    Introduce();
}

// A recorded introduction wins over the text, and holds back both the music and the start of play
// for the clip's length. With a text the music starts at once and play begins when Speak calls
// back; with neither, play begins immediately.
void CookingGameManager::Introduce() {
    if (introVoice) {
        SoundManager::Current().PlaySound(introVoice);
        WaitExtention::Wait(this, introVoice->length(), [this] {
            SetStart();
            CheckBGM();
        });
        return;
    }
    CheckBGM();
    if (data.tts_message.empty()) return SetStart();
    TtsManager::Instance()->Speak(data.tts_message, data.voice_name, engine::BindTo(this, [this] { SetStart(); }));
}

void CookingGameManager::CheckBGM() {
    if (bgm) SoundManager::Current().PlayMusic(bgm, data.MusicVolume(), true);
}

engine::GameObject* CookingGameManager::Card(int index) const { return allRecipe->GetChild(index)->gameObject(); }

// The object's name and `drag->word` must stay equal: Dropped goes by the name, InMicrowave and
// Matches by the word. The fields are filled before SetActive, so the Drag is wired up when the
// object appears. The word must be one of the set's items, or the lookup in `itemDict` adds an
// empty entry.
Drag* CookingGameManager::MakeItem(const std::string& word, engine::Transform* slot) {
    engine::GameObject* object = engine::Object::Instantiate(itemClone, slot, false);
    object->name(word);
    auto* drag = object->GetComponent<Drag>();
    drag->word = word;
    drag->manager = this;
    drag->dragGroup = dragGroup;
    drag->image->sprite(itemDict[word]);
    object->SetActive(true);
    return drag;
}

void CookingGameManager::SetCurrentRecipe() {
    Card(round)->SetActive(true);
    // SetupData adds an Animator only when `recipeAnim` is set; without one the card simply
    // appears.
    if (auto* animator = Card(round)->GetComponent<engine::Animator>()) animator->Play("RecipeAnim");
}

void CookingGameManager::PlayAnimation(const char* stage, std::optional<MascotSound> sound) {
    if (auto* animator = character ? character->GetComponent<engine::Animator>() : nullptr) animator->Play(stage);
    // The enum value is an index, so Angry, which is 2, needs at least three entries in
    // `characterSFX`. With a shorter list or an empty entry the animation plays without sound.
    if (sound && static_cast<std::size_t>(*sound) < characterSFX.size() && characterSFX[*sound])
        SoundManager::Current().PlaySound(characterSFX[*sound]);
}

void CookingGameManager::StopSparkle() {
    if (sparkle) sparkle->Stop();
}

void CookingGameManager::SetStart() {
    // A second call would start the tutorial's first step again, so only the first one counts.
    // `isStart` also lets Update begin its timer.
    if (isStart) return;
    Show(alphaIntroPanel, false);
    if (auto* pause = UniversalPause::Instance()) pause->SetEvent([] { GoHome(); }, nullptr, nullptr);
    isStart = true;
    if (tutorial) tutorial->Step0();
}

void CookingGameManager::Update() {
    // The timer stands still while the microwave is full. Cook leaves `isFully` set, so it also
    // rests during cooking, until Eaten or Binned clears the flag. With `countDown` at 8, Step1 is
    // called after eight counted seconds and the count begins again.
    if (!isStart || isFully) return;
    timer += engine::Time::deltaTime();
    if (timer < countDown) return;
    if (tutorial) tutorial->Step1(true);
    timer = 0.0f;
}

// Every call sets all four blockers, so a false argument hides one left from an earlier stage;
// callers must give the whole state, not just the change.
void CookingGameManager::SetBlockPanel(bool onTable, bool onMicrowave, bool onCharacter, bool onBin) {
    Show(blockOnTable, onTable);
    Show(blockOnMicrowave, onMicrowave);
    Show(blockOnCharacter, onCharacter);
    Show(blockOnBin, onBin);
}

void CookingGameManager::SetDropZone(bool shown) { Show(dropMicrowave, shown); }

void CookingGameManager::SetButton(bool enabled, bool green) {
    if (!startCookingButton) return;
    startCookingButton->interactable(enabled);
    startCookingButton->image()->color(green ? kGreen : kGrey);
}

void CookingGameManager::CheckRecipe(Drag& item) {
    item.transform()->localScale({2.0f, 2.0f, 1.0f});
    ++countDrag;
    // Only the number is compared here, not the words. For a recipe of two, the first drop makes
    // `countDrag` 1 and changes nothing more; the second makes it 2, blocks the table and unlocks
    // the button even for wrong ingredients, which Cook judges later.
    if (countDrag != static_cast<int>(data.recipe_infos[round].ingredient_items.size())) return;
    SetBlockPanel(true, false, true, false);
    SetButton(true, true);
    isFully = true;
    if (tutorial) tutorial->Step2(true);
}

void CookingGameManager::Dropped(Drag& item) {
    if (putItemSFX) SoundManager::Current().PlaySound(putItemSFX);
    item.canvasGroup->alpha(kDropAlpha);
    // A failed dish has no word of its own, as Cook names only good ones, so it stops after the
    // put sound. A good dish goes on, but ticks nothing on the card, since a dish may not share an
    // item's word.
    if (item.isProduct && !item.good) return;
    const std::string& word = item.gameObject()->name();
    SetItemIngredient(word, true);
    if (auto* popUp = IntroPopUp::Instance()) popUp->PlayAnimationCommand(word, kPopUpHeight, nullptr);
    if (const auto sound = itemSfxDict.find(word); sound != itemSfxDict.end())
        SoundManager::Current().PlaySound(sound->second);
    else if (const auto text = itemTTsDict.find(word); text != itemTTsDict.end() && !text->second.empty())
        TtsManager::Instance()->Speak(text->second, [] {});
}

void CookingGameManager::SetItemIngredient(const std::string& word, bool shown) {
    // After the last recipe `round` equals the number of recipes, and there is no card at that
    // index.
    if (round >= static_cast<int>(data.recipe_infos.size())) return;
    engine::Transform* card = Card(round)->transform();
    for (int i = 0; i < card->childCount(); ++i) {
        engine::GameObject* picture = card->GetChild(i)->gameObject();
        // An empty word matches all ingredient pictures, which is how ResetIngredientImage clears
        // the card. An ingredient listed twice has two pictures of the same name, and they are
        // switched together.
        if (!picture->CompareTag(kIngredientTag) || (!word.empty() && picture->name() != word)) continue;
        picture->transform()->GetChild(0)->gameObject()->SetActive(shown);
    }
}

void CookingGameManager::ResetIngredientImage() { SetItemIngredient("", false); }

void CookingGameManager::ShowOpenBin(bool open) {
    if (binList.size() < 2) return;
    Show(binList[0], !open);
    Show(binList[1], open);
}

void CookingGameManager::TakenOut(const std::string& word) {
    --countDrag;
    // The tick goes only when no other object of the word remains: with two eggs inside, taking
    // one out leaves the eggs ticked. The removed object must already have left `itemInMicrowave`,
    // or it would still be counted.
    if (InMicrowave(word) == 0) SetItemIngredient(word, false);
    isFully = false;
    SetButton(false, false);
    SetBlockPanel(false, false, true, false);
}

int CookingGameManager::InMicrowave(const std::string& word) const {
    int count = 0;
    for (int i = 0; i < itemInMicrowave->childCount(); ++i) {
        auto* drag = itemInMicrowave->GetChild(i)->gameObject()->GetComponent<Drag>();
        count += drag && drag->word == word ? 1 : 0;
    }
    return count;
}

bool CookingGameManager::Matches() const {
    std::vector<std::string> inside;
    for (int i = 0; i < itemInMicrowave->childCount(); ++i)
        if (auto* drag = itemInMicrowave->GetChild(i)->gameObject()->GetComponent<Drag>()) inside.push_back(drag->word);
    // A copy, because the recipe's own order must survive the sort. Sorted lists compare with
    // repeats but without order: egg, milk, egg matches egg, egg, milk, while egg, milk, milk does
    // not.
    std::vector<std::string> needed = data.recipe_infos[round].ingredient_items;
    std::ranges::sort(inside);
    std::ranges::sort(needed);
    return inside == needed;
}

void CookingGameManager::Cook() {
    // `isFully` stays true through the cooking, so `cooking` is what turns away a second press.
    if (!isFully || cooking) return;
    cooking = true;
    if (tutorial) {
        tutorial->Step1(false);
        tutorial->Step2(false);
    }
    // Judged before the loop below destroys the ingredients, and carried through the waits as a
    // captured value.
    const bool good = Matches();
    SetButton(false, false);
    countDrag = 0;
    SetBlockPanel(true, false, false, false);
    // Runs from the last child to the first, so the indexes still to come stay valid even if a
    // destroyed child leaves the list at once.
    for (int i = itemInMicrowave->childCount() - 1; i >= 0; --i)
        engine::Object::Destroy(itemInMicrowave->GetChild(i)->gameObject());
    // Each wait starts inside the one before, so the times add up from the press: the machine
    // starts at 1.5 seconds, the dish appears at 7.5, the microwave moves back at 9.5, and at 10.5
    // the blockers on the microwave and the mascot go.
    WaitExtention::Wait(this, kBeforeWorking, [this, good] {
        if (microwaveAnim) microwaveAnim->Play("MicrowaveMove");
        if (machineWorkingSFX) SoundManager::Current().PlaySound(machineWorkingSFX, 1.0f, true, false);
        Show(alphaMicrowave, true);
        if (particleFX) particleFX->Play(false);
        WaitExtention::Wait(this, kWorking, [this, good] {
            engine::GameObject* object = engine::Object::Instantiate(productClone, itemInMicrowave.get(), false);
            auto* dish = object->GetComponent<Drag>();
            dish->manager = this;
            dish->dragGroup = dragGroup;
            dish->isProduct = true;
            dish->isStayInMicrowave = true;
            dish->good = good;
            // A good dish shows its own recipe's picture; a failed one borrows a randomly drawn
            // dish picture and is tinted grey.
            const std::size_t picture =
                good ? round : engine::Random::Range(0, static_cast<int>(listSpriteProduct.size()));
            dish->image->sprite(listSpriteProduct[picture]);
            dish->image->color(good ? engine::Color::white() : kGrey);
            // The name is the key by which Dropped finds the dish's sound or text.
            if (good) object->name(data.recipe_infos[round].product_infos.word);
            object->tag(good ? "Item" : "Trash");
            object->SetActive(true);
            SetDropZone(false);
            if (good && sparkle) sparkle->Play();
            // The machine's sound is stopped before the finish sound starts; in the other order
            // the finish sound would be stopped as well.
            SoundManager::Current().StopAllSound();
            if (finishSFX) SoundManager::Current().PlaySound(finishSFX);
            if (particleFX) particleFX->Stop(false);
            SetBlockPanel(true, true, true, false);
            Show(alphaMicrowave, false);
            WaitExtention::Wait(this, kBeforeBack, [this] {
                if (microwaveAnim) microwaveAnim->Play("MicrowaveBack");
                WaitExtention::Wait(this, kBack, [this] {
                    SetBlockPanel(true, false, false, true);
                    if (tutorial) tutorial->Step3(true);
                });
            });
        });
    });
}

void CookingGameManager::Eaten(Drag& dish) {
    // Copied first, because the dish is destroyed before the result is used for the last time.
    const bool good = dish.good;
    if (good) PlayAnimation("chew", Chew);
    else PlayAnimation("angry", Angry);
    engine::Object::Destroy(dish.gameObject());
    cooking = false;
    isFully = false;
    SetBlockPanel(false, false, true, false);
    // A good dish moves on to the next recipe. A failed one leaves `round` alone, so the same card
    // stays and its ticks are cleared for another try.
    if (good) return PopoutCurrentRecipe();
    SetDropZone(true);
    ResetIngredientImage();
}

// Throwing a dish away also keeps `round`: the flags and ticks are cleared and the same recipe can
// be cooked again.
void CookingGameManager::Binned() {
    cooking = false;
    isFully = false;
    ResetIngredientImage();
    SetBlockPanel(false, false, true, true);
}

void CookingGameManager::PopoutCurrentRecipe() {
    // Fetched before `round` moves on. The tween's callback keeps this card, since by the time the
    // shrinking ends Card(round) would mean the next one.
    engine::GameObject* card = Card(round);
    QuorTweenEctensions::TweenRectTrans(card->GetComponent<engine::RectTransform>(), Quor::Rtype::Scale,
                                        EasingType::Linear, engine::Vector2::one(), engine::Vector2::zero(),
                                        kShrinkSeconds, 0.0f,
                                        // The card is a second object beside the owner.
                                        engine::BindTo(this, [card = engine::Ref<engine::GameObject>(card)] {
                                            if (card) card->SetActive(false);
                                        }));
    ++round;
    // With three recipes, `round` becoming 1 or 2 shows the next card while the old one still
    // shrinks; becoming 3 falls through to the end of the game.
    if (round < static_cast<int>(data.recipe_infos.size())) {
        SetCurrentRecipe();
        if (tutorial) tutorial->Step0();
        timer = 0.0f;
        isFully = false;
        return;
    }
    engine::Debug::Log("End Game");
    if (auto* pause = UniversalPause::Instance()) pause->Hide();
    PlayAnimation("celebrate");
    SetBlockPanel(true, true, true, true);
    // The wait gives the celebration a second on screen before the activity is told that the game
    // has ended.
    WaitExtention::Wait(this, kBeforeCheer, [this] {
        if (ended_) ended_();
    });
}

} // namespace CookingGame
