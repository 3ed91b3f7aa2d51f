/*
 * Plays a shop game from downloaded content: the child drags ordered goods into a basket, round by
 * round, then pays with a money note. Play leads to DownLoad, whose callbacks each try SetupData;
 * that runs once everything awaited has arrived, stocks the scene and starts the spoken
 * introduction. Each round then goes from SpeakOrders through Press, Release, Accept and
 * CountPiece to CheckOrder, which leads to NextOrder or, after the last order, to CloneMoney, Paid
 * and Thanked. Object names carry the item word and tie boxes, pieces, progress icons and orders
 * together. The panel block is raised while speech or a change of round is under way.
 */
#include "games/maze/shop/DDv2GameManager.h"
#include "games/maze/shop/ItemHandler.h"
#include "games/maze/shop/PlayerAnimation.h"

#include "learning/WaitExtention.h"

#include "playroom/characters/ChatAiController.h"
#include "speech/tts/TtsManager.h"
#include "speech/tts/TtsReuse.h"

#include "backend/localization/StringExtension.h"
#include "backend/net/ValidateData.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/DownloadFuntion.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/files/Loader.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/UniversalPause.h"
#include "foundation/ui/VorlexDialog.h"

#include "engine/app/Input.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/math/Random.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/text/Inflector.h"
#include "engine/text/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kAudioTries = 60;
constexpr int kAudioTimeOut = 15;
// The float values down to kBeforeEnd are waits handed to WaitExtention, in the same unit as an
// audio clip's length.
constexpr float kAwningSpeech = 1.0f;
constexpr float kOpenSpeech = 3.0f;
constexpr float kOrderPause = 2.0f;
constexpr float kClearDelay = 0.1f;
constexpr float kTutorialAfter = 1.5f;
constexpr float kPayDelay = 1.0f;
constexpr float kAfterThanks = 1.0f;
constexpr float kBeforeEnd = 0.5f;
// Shelf fingers start at this index of fingerAnim, so the finger for box 0 is entry 4 and the one
// for box 2 is entry 6.
constexpr int kFirstShelfFinger = 4;
// Press picks up objects with one of these two tags and ignores other colliders, so templates of
// goods and money must carry them.
constexpr const char* kPickable = "Item";
constexpr const char* kMoneyTag = "BarPoint";

void GoHome() {
    if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::newLearningPath);
}

// The missing-content dialog with its translated text: one OK that leads home.
void Warn(const std::string& message) {
    VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
    VorlexDialog::Show(VorlexDialog::Type::System, message, VorlexDialog::ButtonType::SubmitOnly,
                       &ValidateData::OpenHome, nullptr);
}

// Either setting is enough to switch the payment and thanks phrases to Chinese; the spoken orders
// do not consult it.
bool Chinese() { return LocalDataPlayer::ActiveWexa() || LocalDataPlayer::ChangeMode(); }

void Shown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// The instance may be null, which is why callers test it before each use.
SoundManager* Sounds() { return SoundManager::Instance(); }

void PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
    if (clip && Sounds()) Sounds()->PlaySound(clip);
}

// The picture in the renderer, shown, when there is one.
void Put(engine::SpriteRenderer* renderer, const std::shared_ptr<engine::Sprite>& sprite) {
    // With no picture the renderer keeps what the scene gave it, so this can be called before a
    // download has arrived.
    if (!renderer || !sprite) return;
    renderer->sprite(sprite);
    renderer->gameObject()->SetActive(true);
}

// With offset and size delta both zero, the rectangle fills exactly the span between its anchors
// and scales with its parent. A place that yields no anchors leaves the rectangle as it was.
void Anchor(engine::RectTransform& rect, const DDv2ObjRect& place) {
    const std::optional<DDv2Anchors> anchors = AnchorsOf(place);
    if (!anchors) return;
    rect.anchorMin({anchors->minX, anchors->minY});
    rect.anchorMax({anchors->maxX, anchors->maxY});
    rect.anchoredPosition({0.0f, 0.0f});
    rect.sizeDelta({0.0f, 0.0f});
}

} // namespace

void DDv2GameManager::Awake() {
    if (Sounds()) Sounds()->StopAllMusic();
    // The block stays up through loading and introduction; OrderSpoken takes it down for the first
    // time.
    Shown(panelBlock.get(), true);
    if (auto* back = UniversalBack::Instance())
        back->ShowButton([] {
            if (auto* shown = UniversalBack::Instance()) shown->HideButton();
            GoHome();
        });
}

// Both callbacks are stored because they fire much later: ready at the end of SetupData, gameOver
// at the end of Thanked. Downloads begin once Link has called back for the set's address.
void DDv2GameManager::Play(DDv2GameData set, std::function<void()> ready, std::function<void()> gameOver) {
    data = std::move(set);
    ready_ = std::move(ready);
    gameOver_ = std::move(gameOver);
    ValidateData::Instance()->Link(data.GetURI(), engine::BindTo(this, [this] { DownLoad(); }));
}

// Ready compares this with the number of sounds that came in, so its condition must stay the same
// as the one under which DownLoad requests an item sound.
int DDv2GameManager::FindSfxCount() const {
    int count = 0;
    for (const DDv2ItemInfo& item : data.items_info)
        if (!item.sound_uri.empty()) ++count;
    return count;
}

// Sizes the lists and flags first, then starts the downloads, whose callbacks write into those
// lists by index. The lists must not be resized while loads are pending. An empty item list ends
// here with a warning.
void DDv2GameManager::DownLoad() {
    if (data.items_info.empty()) return Warn(StringExtension::Translate("Item Info less than 0."));
    const std::size_t items = data.items_info.size();
    listSpriteItemsBox.assign(items, nullptr);
    listSpriteItems.assign(items, nullptr);
    listSpriteItemsObj.assign(items, nullptr);
    listSpriteDecorateObj.assign(data.decorates_image.size(), nullptr);
    boxArrived_.assign(items, false);
    pieceArrived_.assign(items, false);
    decorationArrived_.assign(data.decorates_image.size(), false);
    // The music and the introduction are awaited as well, so the introduction never depends on
    // which answer comes first.
    musicPending_ = (data.bgm_uri.empty() ? 0 : 1) + (data.music_intro_uri.empty() ? 0 : 1);
    // These pictures and the basket are scenery: Ready does not wait for them, and a late one is
    // put up by its own callback.
    for (auto [url, into] : {std::pair{&data.bg_uri, &bgSprite},
                             {&data.anwing_uri, &anwingSprite},
                             {&data.wall_uri, &wallSprite},
                             {&data.frame_uri, &frameSprite},
                             {&data.table_uri, &tableSprite},
                             {&data.order_image.image_uri, &orderSprite}})
        LoadPicture(*url, *into);
    for (std::size_t i = 0; i < items; ++i) {
        const DDv2ItemInfo& item = data.items_info[i];
        // An item without a box picture keeps its arrival flag false, so Ready never holds and the
        // game stays at this warning. The loop for the shelf pictures works the same way.
        if (item.image_box_uri.empty()) Warn(StringExtension::Translate("Please enter your picture."));
        else LoadInto(item.image_box_uri, listSpriteItemsBox, i, boxArrived_);
        if (!item.sound_uri.empty()) LoadClip(item.sound_uri, sfxDict[item.word], true, item.word);
    }
    for (std::size_t i = 0; i < items; ++i) {
        const DDv2ItemInfo& item = data.items_info[i];
        if (item.image_obj_uri.empty()) Warn(StringExtension::Translate("Please enter your picture."));
        else LoadInto(item.image_obj_uri, listSpriteItemsObj, i, pieceArrived_);
    }
    LoadPicture(data.basket_uri, basketSprite);
    if (!data.bgm_uri.empty()) LoadClip(data.bgm_uri, bgm, false, {});
    if (!data.music_intro_uri.empty()) LoadClip(data.music_intro_uri, intro_voice, false, {});
    // A decoration without an address is marked as arrived, since no callback will do it; it keeps
    // its place in the list so that indices still match decorates_image.
    for (std::size_t i = 0; i < data.decorates_image.size(); ++i)
        if (!data.decorates_image[i].image_uri.empty())
            LoadInto(data.decorates_image[i].image_uri, listSpriteDecorateObj, i, decorationArrived_);
        else decorationArrived_[i] = true;
    // Marking an empty decoration as arrived triggers no check of its own, so one is made here in
    // case the downloads have all answered by now.
    SetupData();
}

// The target is held by reference until the answer comes, so it has to be a member of this object
// and not a local. An empty address is skipped and does not count as a failure.
void DDv2GameManager::LoadPicture(const std::string& url, std::shared_ptr<engine::Sprite>& into) {
    if (url.empty()) return;
    DownloadFuntion::Instance()->LoadSprite(url,
                                            engine::BindTo(this, [this, &into](std::shared_ptr<engine::Sprite> sprite) {
                                                if (!sprite) IsLoadFailed = true;
                                                into = std::move(sprite);
                                                // Scenery that comes after the set-up goes up at once.
                                                if (isAlready) PutScenery();
                                            }));
}

// Loads one picture of a list that Ready waits for. The index fixed at the request keeps pictures
// beside their items whatever order the answers come in.
void DDv2GameManager::LoadInto(const std::string& url, std::vector<std::shared_ptr<engine::Sprite>>& list,
                               std::size_t at, std::vector<bool>& arrived) {
    DownloadFuntion::Instance()->LoadSprite(
        url, engine::BindTo(this, [this, &list, &arrived, at](std::shared_ptr<engine::Sprite> sprite) {
            if (!sprite) IsLoadFailed = true;
            list[at] = sprite;
            if (&list == &listSpriteItemsObj) listSpriteItems[at] = std::move(sprite);
            // The flag is set for a failed picture too; otherwise Ready would never hold and
            // SetupData could not report the failure.
            arrived[at] = true;
            SetupData();
        }));
}

// Item sounds are stored by word and counted up, while music and introduction go into the given
// member and count the pending number down. A missing item sound fails the whole load; a missing
// tune or introduction is logged and the game goes on without it.
void DDv2GameManager::LoadClip(const std::string& url, std::shared_ptr<engine::AudioClip>& into, bool isItemSound,
                               const std::string& word) {
    Quor::Loader::LoadAudioClipAsync(
        url, engine::AudioType::MPEG, kAudioTries, kAudioTimeOut,
        engine::BindTo(this, [this, &into, isItemSound, word](std::shared_ptr<engine::AudioClip> clip) {
            if (isItemSound) {
                if (!clip) IsLoadFailed = true;
                sfxDict[word] = std::move(clip);
                ++soundsArrived_;
            } else {
                if (!clip) engine::Debug::Log("Missing Introvoice");
                into = std::move(clip);
                --musicPending_;
            }
            SetupData();
        }));
}

// The test for an empty list covers the time before DownLoad has sized the flags, because all_of
// is true for an empty range. For the same reason a set without decorations counts as complete.
bool DDv2GameManager::Ready() const {
    const auto all = [](const std::vector<bool>& arrived) {
        return std::all_of(arrived.begin(), arrived.end(), [](bool came) { return came; });
    };
    return !boxArrived_.empty() && all(boxArrived_) && all(pieceArrived_) && all(decorationArrived_) &&
           soundsArrived_ == static_cast<std::size_t>(FindSfxCount()) && musicPending_ == 0;
}

// Called after each awaited arrival, but it passes this guard once. The flag is set before the
// failure check, so several failed downloads bring up one warning, and in that case ready_ is not
// called and the board stays unshown.
void DDv2GameManager::SetupData() {
    if (isAlready || !Ready()) return;
    isAlready = true;
    if (IsLoadFailed) return Warn(StringExtension::Translate("Download Failed"));
    PutScenery();
    // Must come before SetItemOrder, which finds the ordered piece by the name given to it here.
    StockShelves();
    if (orderPaper) {
        if (orderSprite) orderPaper->sprite(orderSprite);
        Anchor(*orderPaper->rectTransform(), data.order_image.object_rect);
    }
    // Without a template or a parent tagged Obstacle the decorations are left out and the set-up
    // carries on.
    for (std::size_t i = 0; i < data.decorates_image.size(); ++i) {
        engine::GameObject* parent = engine::GameObject::FindWithTag("Obstacle");
        if (!decorateClone || !parent) break;
        engine::GameObject* made = engine::Object::Instantiate(decorateClone, parent->transform(), false);
        if (auto* picture = made->GetComponent<engine::Image>()) {
            picture->sprite(listSpriteDecorateObj[i]);
            Anchor(*picture->rectTransform(), data.decorates_image[i].object_rect);
        }
        made->SetActive(true);
    }
    // CurrentOrder reads the order list at this index, so the set must hold at least one order.
    currentRound = 0;
    SetItemOrder();
    CheckAllOrder();
    Introduce();
    if (auto* pause = UniversalPause::Instance()) pause->SetEvent(&GoHome, nullptr, nullptr);
    if (ready_) ready_();
}

// Harmless to repeat: pictures not yet loaded are skipped and the others are set again, which lets
// each late download call it.
void DDv2GameManager::PutScenery() {
    Put(bg.get(), bgSprite);
    Put(anwingImag.get(), anwingSprite);
    Put(wall.get(), wallSprite);
    for (engine::SpriteRenderer* part : {frameTop.get(), frameLeft.get(), frameRight.get()}) Put(part, frameSprite);
    Put(basket.get(), basketSprite);
    Put(table.get(), tableSprite);
}

// Item i owns entry i of the box, image and drag lists. The loop is bounded by the items and the
// boxes, so the image and drag lists must be at least as long as the box list. Items beyond the
// last box are not shown.
void DDv2GameManager::StockShelves() {
    for (std::size_t i = 0; i < data.items_info.size() && i < itemListBox.size(); ++i) {
        const std::string& word = data.items_info[i].word;
        if (engine::GameObject* box = itemListBox[i].get()) {
            box->SetActive(true);
            // Tutorial strips the Box prefix from this name to get back to the word, so the two
            // must change together.
            box->name("Box " + word);
            if (auto* picture = box->GetComponent<engine::Image>()) picture->sprite(listSpriteItemsBox[i]);
        }
        if (engine::GameObject* shelf = itemListImg[i].get()) {
            shelf->name("Image " + word);
            if (auto* picture = shelf->GetComponent<engine::Image>()) picture->sprite(listSpriteItemsObj[i]);
        }
        if (ItemHandler* piece = itemListDrag[i].get()) {
            // The bare word is the key by which SetItemOrder and CountPiece find this template,
            // and cloned pieces inherit it.
            piece->gameObject()->name(word);
            if (auto* picture = piece->GetComponentInChildren<engine::SpriteRenderer>(true))
                picture->sprite(listSpriteItemsObj[i]);
        }
    }
    BuildProgressBar();
}

// Picks one of three openings. A recorded introduction plays to its end before the awning opens
// and the music starts. With neither recording nor text the awning opens at once and the order
// follows after a short wait. Otherwise the text is spoken with the music already running, and the
// store opens when the speech ends.
void DDv2GameManager::Introduce() {
    if (intro_voice) {
        PlayClip(intro_voice);
        WaitExtention::Wait(this, intro_voice->length(), [this] {
            OpenStore();
            CheckBGM();
        });
        return;
    }
    if (data.tts_message.empty()) {
        if (anwing) anwing->Play("Open");
        PlayClip(anwingSFX);
        WaitExtention::Wait(this, kAwningSpeech, [this] { SpeakOrders(); });
        dataIsready = true;
        return CheckBGM();
    }
    TtsManager::Instance()->Speak(data.tts_message, data.voice_name, engine::BindTo(this, [this] { OpenStore(); }));
    CheckBGM();
}

void DDv2GameManager::OpenStore() {
    if (anwing) anwing->Play("Open");
    PlayClip(anwingSFX);
    if (playerAnimation) playerAnimation->PlayJump();
    WaitExtention::Wait(this, kOpenSpeech, [this] { SpeakOrders(); });
    dataIsready = true;
}

void DDv2GameManager::CheckBGM() {
    if (bgm && Sounds()) Sounds()->PlayMusic(bgm, data.MusicVolume(), true);
}

// The bounds-checked access throws for a round outside the list; CheckOrder tests for the last
// round before NextOrder moves on.
const DDv2OrderInfo& DDv2GameManager::CurrentOrder() const {
    return data.Orders().at(static_cast<std::size_t>(currentRound));
}

// Marks the template whose name is the ordered word and gives it the amount still to come. For an
// order of 3 the template's count starts at 3 and the text at "0 / 3". Without a recorded sound
// wordSFX is null, and SpeakWord then uses synthetic speech.
void DDv2GameManager::SetItemOrder() {
    const DDv2OrderInfo& order = CurrentOrder();
    for (std::size_t i = 0; i < itemListDrag.size() && i < data.items_info.size(); ++i) {
        ItemHandler* piece = itemListDrag[i].get();
        if (!piece || piece->gameObject()->name() != order.word) continue;
        piece->IsOrder = true;
        piece->count = order.amount;
        if (currentOrderImage) currentOrderImage->sprite(listSpriteItemsObj[i]);
        const auto sound = sfxDict.find(order.word);
        piece->wordSFX = sound != sfxDict.end() ? sound->second : nullptr;
    }
    currentOrderAmount = 0;
    currentOrderMaxAmount = order.amount;
    currentOrderName = order.word;
    WriteAmount();
}

void DDv2GameManager::WriteAmount() {
    if (currentOrderAmountText)
        currentOrderAmountText->text(std::to_string(currentOrderAmount) + " / " +
                                     std::to_string(currentOrderMaxAmount) + "\n" + currentOrderName);
}

// CheckOrder sets the total back to zero when a round is complete, so the sum holds the current
// round's amount. An amount below 1 adds nothing.
void DDv2GameManager::CheckAllOrder() {
    if (CurrentOrder().amount >= 1) countOfAllOrder += CurrentOrder().amount;
}

// Builds the phrase with the word in the right number: 1 of "cup" gives "1 , cup , " and 3 give "3
// , cups , ". The full sentence stays in currentOrder for RepeatOrder, while orders is emptied
// once it has been spoken. The music stays low until then.
void DDv2GameManager::SpeakOrders() {
    const DDv2OrderInfo& order = CurrentOrder();
    if (order.amount == 1) orders += "1 , " + engine::Singular(order.word) + " , ";
    else if (order.amount > 1) orders += std::to_string(order.amount) + " , " + engine::Plural(order.word) + " , ";
    currentOrder = kOrderOpening + orders;
    voiceName = kOrderVoice;
    if (Sounds()) Sounds()->LowMusicVolume();
    TtsManager::Instance()->Speak(currentOrder, voiceName, engine::BindTo(this, [this] { OrderSpoken(); }));
}

// The child can start picking from here on. Tutorial has to run before PlayFinger, since it
// chooses the finger that PlayFinger shows.
void DDv2GameManager::OrderSpoken() {
    Shown(repeatButton.get(), true);
    Shown(panelBlock.get(), false);
    orders.clear();
    if (Sounds()) Sounds()->NormalMusicVolume();
    if (playerAnimation) playerAnimation->PlayIdle();
    Tutorial();
    PlayFinger(true);
}

void DDv2GameManager::Tutorial() {
    for (std::size_t i = 0; i < itemListBox.size(); ++i) {
        engine::GameObject* box = itemListBox[i].get();
        // A box named "Box cup" becomes " cup" and, trimmed, "cup", which is then compared with
        // the ordered word.
        if (!box || engine::Trim(engine::Replace(box->name(), "Box", "")) != CurrentOrder().word) continue;
        if (i + kFirstShelfFinger < fingerAnim.size()) currentFinger = fingerAnim[i + kFirstShelfFinger];
    }
}

void DDv2GameManager::PlayFinger(bool play) {
    if (!currentFinger) return;
    currentFinger->gameObject()->SetActive(play);
    currentFinger->SetBool("isPlay", play);
}

// The drag block covers the speech and the button's picture is hidden with it, so both must be
// restored in the callback.
void DDv2GameManager::RepeatOrder() {
    Shown(dragBlock.get(), true);
    if (repeatPicture) repeatPicture->enabled(false);
    TtsManager::Instance()->Speak(currentOrder, voiceName, engine::BindTo(this, [this] {
                                      if (repeatPicture) repeatPicture->enabled(true);
                                      Shown(dragBlock.get(), false);
                                  }));
}

void DDv2GameManager::Wrong() {
    if (playerAnimation) playerAnimation->PlayIncorrect();
    PlayClip(wrongItemSFX);
}

// The template's count runs down while the shown amount runs up. For an order of 2, the first
// piece leaves count 1 and "1 / 2", the second count 0 and "2 / 2". The piece must already be in a
// basket holder, because CheckOrder counts the holders' children.
void DDv2GameManager::CountPiece(const std::string& word) {
    for (const engine::Ref<ItemHandler>& ref : itemListDrag) {
        ItemHandler* templatePiece = ref.get();
        if (!templatePiece || templatePiece->gameObject()->name() != word) continue;
        --templatePiece->count;
        ++currentOrderAmount;
        WriteAmount();
        if (templatePiece->count < 1) {
            // Pieces cloned after this copy a false flag, so Release no longer accepts them.
            templatePiece->IsOrder = false;
            ProgressBarAnimation(word);
            CheckOrder();
        }
    }
}

void DDv2GameManager::ProgressBarAnimation(const std::string& word) {
    for (const engine::Ref<engine::GameObject>& icon : progressbarItemList) {
        if (!icon || icon->name() != word) continue;
        if (auto* picture = icon->GetComponent<engine::Image>()) picture->color(engine::Color::white());
        if (auto* animator = icon->GetComponent<engine::Animator>()) animator->Play("item_anim");
    }
}

// The round is complete when both basket holders together contain as many pieces as were ordered.
void DDv2GameManager::CheckOrder() {
    const int inBasket =
        (itemsInBasket ? itemsInBasket->childCount() : 0) + (itemsInBasket2 ? itemsInBasket2->childCount() : 0);
    if (inBasket != countOfAllOrder) return;
    // Zeroing the total keeps a second call from completing the same round again, since the basket
    // still holds its pieces at this point.
    countOfAllOrder = 0;
    if (playerAnimation) playerAnimation->PlayCelebrate();
    PlayFinger(false);
    Shown(repeatButton.get(), false);
    WaitExtention::Wait(this, kOrderPause, [this] {
        // With 3 orders, rounds 0 and 1 lead to the next order and round 2 leads to payment.
        if (static_cast<std::size_t>(currentRound) + 1 >= data.Orders().size()) return CloneMoney();
        NextOrder();
    });
}

// The round number goes up first because the steps below read CurrentOrder. The old icons are
// cleared before new ones are built, and the panel raised here comes down when the new order has
// been spoken.
void DDv2GameManager::NextOrder() {
    ++currentRound;
    Shown(panelBlock.get(), true);
    ClerItemInBasket();
    ClearItemOnProgressBar();
    BuildProgressBar();
    SetItemOrder();
    CheckAllOrder();
    SpeakOrders();
}

void DDv2GameManager::CloneItemInProgressBar(std::size_t index) {
    if (!elementClone || !bar) return;
    engine::GameObject* icon = engine::Object::Instantiate(elementClone, bar.get(), false);
    icon->name(data.items_info[index].word);
    if (auto* picture = icon->GetComponent<engine::Image>()) picture->sprite(listSpriteItemsObj[index]);
    icon->SetActive(true);
    // The list keeps hold of the icon so that ProgressBarAnimation can find it by name and
    // ClearItemOnProgressBar can destroy it.
    progressbarItemList.emplace_back(icon);
}

void DDv2GameManager::BuildProgressBar() {
    // Counts down without the unsigned index passing below zero in the body: 3 items give 2, 1, 0,
    // and then the test fails.
    for (std::size_t i = data.items_info.size(); i-- > 0;) CloneItemInProgressBar(i);
}

void DDv2GameManager::ClearItemOnProgressBar() {
    for (const engine::Ref<engine::GameObject>& icon : progressbarItemList)
        if (icon) engine::Object::Destroy(icon.get());
    progressbarItemList.clear();
}

void DDv2GameManager::ClerItemInBasket() {
    if (clearItemsParticle) clearItemsParticle->Play();
    WaitExtention::Wait(this, kClearDelay, [this] {
        // The pieces are gathered before the first is destroyed, so the walk over the children is
        // not disturbed by removals.
        std::vector<engine::GameObject*> pieces;
        for (engine::Transform* holder : {itemsInBasket.get(), itemsInBasket2.get()})
            if (holder)
                for (int i = 0; i < holder->childCount(); ++i) pieces.push_back(holder->GetChild(i)->gameObject());
        for (engine::GameObject* piece : pieces) engine::Object::Destroy(piece);
    });
}

// Brings the note to pay with, both after the last order and again each time the note is dropped
// away from the cashier. The finger appears at once but starts moving after a wait, with its timer
// reset.
void DDv2GameManager::CloneMoney() {
    TtsManager::Instance()->Speak(Chinese() ? "该付款了" : "Time to pay", voiceName, {});
    if (fingerTutorial) fingerTutorial->gameObject()->SetActive(true);
    WaitExtention::Wait(this, kTutorialAfter, [this] {
        IsTutorial = true;
        hintTime_ = 0.0f;
    });
    Shown(dragBlock.get(), false);
    PlayClip(moneySFX);
    if (particle) particle->Play();
    engine::GameObject* respawn = engine::GameObject::FindWithTag("Respawn");
    if (!moneyClone || !respawn) return;
    engine::GameObject* money = engine::Object::Instantiate(moneyClone, respawn->transform(), false);
    money->name("Money");
    // The money template must carry an ItemHandler, as the result is used without a check. IsMoney
    // is what makes Release treat the piece as payment.
    auto* note = money->GetComponent<ItemHandler>();
    note->IsMoney = true;
    note->gameManager = this;
    money->SetActive(true);
}

// Runs after the note has reached the cashier. The panel goes up and is not lowered again on this
// path, so nothing can be picked while the thanks and the closing play.
void DDv2GameManager::Paid() {
    Shown(panelBlock.get(), true);
    if (playerAnimation) playerAnimation->PlayCelebrate();
    ClerItemInBasket();
    const CharacterVoiceConfig voice = ChatAiController::GetCharacterTtsConfig(CharacterType::Pira);
    TtsManager::Instance()->SpeakOnce(
        Chinese() ? "太感谢了" : "Thank you so much", voice.voice_name, voice.pitch,
        engine::BindTo(this, [this] { WaitExtention::Wait(this, kAfterThanks, [this] { Thanked(); }); }));
}

void DDv2GameManager::Thanked() {
    if (progressBar) progressBar->Play("ProgressBar_Close");
    if (Sounds()) Sounds()->LowMusicVolume();
    TtsReuse::Instance()->Speak("Time to close the store");
    if (anwing) anwing->Play("Close");
    // The game is reported as over last, after the closing animation has had a moment and the
    // music has stopped.
    WaitExtention::Wait(this, kBeforeEnd, [this] {
        if (Sounds()) Sounds()->StopAllMusic();
        if (gameOver_) gameOver_();
    });
}

void DDv2GameManager::OnClickCreateObject(int pathIndex) {
    // A negative index turns into a huge unsigned value, so the one comparison with the list size
    // rejects both ends.
    const auto at = static_cast<std::size_t>(pathIndex);
    if (at >= itemListDrag.size() || !itemListDrag[at] || !mainCanvas) return;
    ItemHandler* templatePiece = itemListDrag[at].get();
    if (!pieceClone) return;
    engine::GameObject* made = engine::Object::Instantiate(pieceClone, mainCanvas.get(), false);
    made->transform()->position(TouchPoint());
    made->transform()->rotation(templatePiece->transform()->rotation());
    made->name(templatePiece->gameObject()->name());
    auto* piece = made->GetComponent<ItemHandler>();
    // The flag and the sound are copied at this moment, so the clone reflects the order as it
    // stands when the piece is taken from the shelf.
    piece->IsOrder = templatePiece->IsOrder;
    piece->wordSFX = templatePiece->wordSFX;
    piece->gameManager = this;
    const auto* shown = templatePiece->GetComponentInChildren<engine::SpriteRenderer>(true);
    if (auto* picture = made->GetComponentInChildren<engine::SpriteRenderer>(true); picture && shown)
        picture->sprite(shown->sprite());
    made->SetActive(true);
    // Selecting the clone right away lets Update drag it with the same touch that created it.
    select = piece;
    piece->Pick();
}

// A touch takes precedence over the mouse. The depth is set to zero so pieces stay in the plane of
// the scene, and without a main camera the result is the origin.
engine::Vector3 DDv2GameManager::TouchPoint() const {
    engine::Vector2 point = engine::Input::mousePosition();
    if (engine::Input::touchCount() > 0) point = engine::Input::GetTouch(0).position;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return {};
    engine::Vector3 at = camera->ScreenToWorldPoint({point.x, point.y, 0.0f});
    at.z = 0.0f;
    return at;
}

void DDv2GameManager::Update() {
    MoveHint();
    // The first finger, or the mouse where there is none.
    bool down = engine::Input::GetMouseButtonDown(0);
    bool up = engine::Input::GetMouseButtonUp(0);
    bool held = engine::Input::GetMouseButton(0);
    // Touch state replaces the mouse state completely. A cancelled touch counts as a release, so a
    // piece is not left hanging when the system interrupts the drag.
    if (engine::Input::touchCount() > 0) {
        const engine::TouchPhase phase = engine::Input::GetTouch(0).phase;
        down = phase == engine::TouchPhase::Began;
        up = phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
        held = !up;
    }
    if (down) Press(TouchPoint());
    // Release comes before the drag step and clears the selection, so a piece let go in this frame
    // is not moved again.
    if (up && select) Release();
    if (held && select) select->transform()->position(TouchPoint());
}

void DDv2GameManager::MoveHint() {
    if (!IsTutorial || !fingerTutorial || !cashierPosition) return;
    const engine::Vector2 at = fingerTutorial->anchoredPosition();
    const engine::Vector3 goal = cashierPosition->position();
    // The step grows with the frame time, which keeps the speed independent of the frame rate, and
    // MoveTowards stops at the goal without overshooting. The cashier's position is used directly
    // as anchored coordinates.
    fingerTutorial->anchoredPosition(
        engine::Vector2::MoveTowards(at, {goal.x, goal.y}, kHintSpeed * engine::Time::deltaTime()));
    hintTime_ += engine::Time::deltaTime();
    if (hintTime_ < kHintSeconds) return;
    // The finger goes back to its start before it is hidden, so the next payment prompt shows it
    // from there.
    fingerTutorial->anchoredPosition(kHintHome);
    fingerTutorial->gameObject()->SetActive(false);
    IsTutorial = false;
}

void DDv2GameManager::Press(engine::Vector3 at) {
    // A ray of zero length works as a point test: it hits the collider lying under the finger.
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast({at.x, at.y}, engine::Vector2::zero(), 0.0f);
    if (!hit.collider()) return;
    engine::GameObject* object = hit.collider()->gameObject();
    if (object->tag() != kPickable && object->tag() != kMoneyTag) return;
    auto* piece = object->GetComponent<ItemHandler>();
    // Pieces already in their right place cannot be picked up again.
    if (!piece || piece->inRightPosition) return;
    select = piece;
    piece->Pick();
}

// Decides what becomes of a dropped piece: an ordered one over the basket is kept, money over the
// cashier is paid, and the rest is destroyed. The selection is cleared first, so Update does not
// go on dragging a piece that is settled or destroyed.
void DDv2GameManager::Release() {
    ItemHandler* piece = select.get();
    select = nullptr;
    if (piece->IsOrder && piece->stayingInBasket) return Accept(*piece);
    if (piece->IsMoney && piece->stayingInCashier) {
        Shown(dragBlock.get(), false);
        PlayClip(cashSFX);
        if (cashSmoke) cashSmoke->Play();
        piece->transform()->position(piece->previous_position);
        engine::Object::Destroy(piece->gameObject());
        WaitExtention::Wait(this, kPayDelay, [this] { Paid(); });
        return;
    }
    engine::Object::Destroy(piece->gameObject());
    // The game cannot end without payment, so a misplaced note is replaced by a new one.
    if (piece->IsMoney) CloneMoney();
}

// Keeps the piece in the basket and counts it. It is given its parent before CountPiece, because
// the check for a full round counts the holders' children.
void DDv2GameManager::Accept(ItemHandler& piece) {
    piece.transform()->SetParent(itemsInBasket.get(), true);
    // The first holder keeps up to kFirstHolderPieces; the piece that would exceed this moves to
    // the second. The count is taken after the piece was added, hence the strict comparison.
    if (itemsInBasket->childCount() > kFirstHolderPieces) piece.transform()->SetParent(itemsInBasket2.get(), true);
    Shown(panelBlock.get(), true);
    piece.transform()->position(piece.previous_position);
    piece.selected = false;
    CountPiece(piece.gameObject()->name());
    if (Sounds()) Sounds()->LowMusicVolume();
    if (playerAnimation) playerAnimation->PlayAction();
    if (!piraSfx.empty())
        PlayClip(piraSfx[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(piraSfx.size())))]);
    SpeakWord(piece);
}

// With a recorded sound the child may go on at once and the music comes back when the clip's
// length has passed. Without one the piece's name is spoken, and the panel stays up until the
// speech has ended.
void DDv2GameManager::SpeakWord(ItemHandler& piece) {
    const auto restore = [this] {
        Shown(panelBlock.get(), false);
        if (Sounds()) Sounds()->NormalMusicVolume();
    };
    if (piece.wordSFX) {
        Shown(panelBlock.get(), false);
        PlayClip(piece.wordSFX);
        WaitExtention::Wait(this, piece.wordSFX->length(), restore);
        return;
    }
    TtsManager::Instance()->Speak(piece.gameObject()->name(), engine::BindTo(this, restore));
}
