/*
 * Puts the current word on screen and times its steps, while the game's progress stays with the
 * manager. DisplayWord shows the picture, empties the row, picks the letter size and starts
 * BuildSlots, which adds one slot per letter and then runs the finger hint until it has been given
 * once. The row's children are the only record of the slots, so Slots and ClearSlots read them
 * from the panel. NextWord, DelayNext and StartGame pass control back to the manager. Scene
 * references are tested before use, as a scene may leave some unset.
 */
#include "activities/tracing/spelling/EasySpellingGameUIController.h"
#include "activities/tracing/spelling/EasySpellingCardController.h"
#include "activities/tracing/spelling/EasySpellingGameManager.h"
#include "activities/tracing/spelling/EasySpellingIconController.h"
#include "activities/tracing/spelling/EasySpellingWordHolderController.h"

#include "activities/frame/ActivityFrame.h"
#include "activities/frame/objectinput/ObjectInputManager.h"

#include "backend/storage/DownloadFuntion.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/SpriteSlice.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"
#include "engine/text/Strings.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace MixAndMatch {

namespace {

// Paces both the building of the row and the later letter effects: a four-letter word takes 4 x
// 0.25 = 1 second for either.
constexpr float kSlotEvery = 0.25f;
constexpr float kHintSeconds = 1.0f;
constexpr float kNextWordAfter = 0.15f;

// A text of nothing but blanks comes back empty; the early return also keeps npos out of the
// substr arithmetic.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

// Each limit includes its own length: 3 gives xs, 4 gives s, 5 and 6 give m, 7 and 8 give l, and 9
// or more gives xl. An empty word falls into xs.
EasySpellingGameUIController::WordSize EasySpellingGameUIController::GetWordSize(std::size_t length) {
    if (length < 4) return WordSize::xs;
    if (length == 4) return WordSize::s;
    if (length <= 6) return WordSize::m;
    if (length <= 8) return WordSize::l;
    return WordSize::xl;
}

// Only the letters shrink for longer words, since SetSize uses one cell size for all. "apple" has
// 5 letters, so it is m and gets 100; "elephant" has 8, so it is l and gets 60.
std::int32_t EasySpellingGameUIController::FontSizeOf(WordSize size) {
    switch (size) {
    case WordSize::xs:
    case WordSize::s: return 140;
    case WordSize::m: return 100;
    case WordSize::l: return 60;
    case WordSize::xl: return 35;
    }
    return 140;
}

engine::Vector2 EasySpellingGameUIController::GetCeSizing() const {
    return layout ? layout->cellSize() : engine::Vector2{};
}

void EasySpellingGameUIController::SetSize() {
    if (layout) layout->cellSize(kCellSize);
}

void EasySpellingGameUIController::DisplayIcons(const ::Deck& deck) {
    iconList.clear();
    if (!iconContainer) return;
    for (std::size_t i = 0; i < deck.cards.size(); ++i) {
        engine::GameObject* made = engine::Object::Instantiate(cardIcon, iconContainer.get());
        // An icon that could not be made still takes an empty entry, so that entry i keeps
        // standing for card i when DisplayWord and SetRewardIcon look it up by index.
        iconList.emplace_back(made ? made->GetComponent<EasySpellingIconController>() : nullptr);
    }
}

void EasySpellingGameUIController::DisplayChoices(const std::array<ChoiceData, 4>& data) {
    // With object input active the letter cards are left as they are and the finger is not brought
    // out.
    if (ObjectInputManager* objects = ObjectInputManager::instance(); objects && objects->GetActive()) return;
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i]) choices[i]->Setting(data[i]);
    // The finger waits on the first card while the slots are built; Hint later moves it from
    // there.
    if (!isFingered && fingerObj && choices[0]) {
        fingerObj->position(choices[0]->transform()->position());
        fingerObj->gameObject()->SetActive(true);
    }
}

// The card is taken by reference because its text is trimmed in place, so the caller's card holds
// the trimmed word afterwards.
void EasySpellingGameUIController::DisplayWord(WordCard& card, std::int32_t index) {
    if (ShowWordSound) SoundManager::Instance()->PlaySound(ShowWordSound);
    ShowCard();
    // A negative index turns into a huge unsigned value and fails the same test as one past the
    // end, leaving no icon.
    EasySpellingIconController* icon =
        static_cast<std::size_t>(index) < iconList.size() ? iconList[static_cast<std::size_t>(index)].get() : nullptr;
    if (!card.img && !card.img_uri.empty()) {
        // Cleared first so that the previous word's picture does not stand there during the
        // download. The callback may run later, so it holds checked references to the image and
        // icon instead of this object.
        if (cardImage) cardImage->sprite(nullptr);
        engine::Ref<engine::Image> shown = cardImage;
        engine::Ref<EasySpellingIconController> forIcon(icon);
        DownloadFuntion::Instance()->LoadSprite(
            card.img_uri, [shown, forIcon](std::shared_ptr<engine::Sprite> picture) {
                if (!picture) return engine::Debug::LogError("[EasySpelling] the word's picture did not download");
                if (shown) shown->sprite(picture);
                if (forIcon) forIcon->cardImage = picture;
            });
    } else {
        std::shared_ptr<engine::Sprite> picture = card.img;
        // The card and its icon show a still picture, so a sheet is cut up and its first frame
        // used; if the cut yields nothing, the whole sheet stays.
        if (card.is_sprite_sheet && picture) {
            const auto frames =
                SpriteSlice::Slice(*picture, card.sprite_sheet_data.column, card.sprite_sheet_data.row, 0, 0, 0);
            if (!frames.empty()) picture = frames.front();
        }
        if (cardImage) cardImage->sprite(picture);
        if (icon) icon->cardImage = picture;
    }
    ClearSlots();
    card.text = Trimmed(card.text);
    // Must be set before BuildSlots starts, because each slot asks GetFontSize, which reads
    // wordSize.
    wordSize = GetWordSize(card.text.size());
    SetSize();
    StartCoroutine(BuildSlots(card));
}

// The card is passed by value so that the coroutine keeps its own copy of the text and missing
// indexes across the waits.
engine::IEnumerator EasySpellingGameUIController::BuildSlots(WordCard card) {
    for (std::size_t i = 0; i < card.text.size(); ++i) {
        co_await engine::WaitForSeconds(kSlotEvery);
        if (!WordPanel) co_return;
        engine::GameObject* made = engine::Object::Instantiate(WordHolder, WordPanel.get());
        auto* slot = made ? made->GetComponent<EasySpellingWordHolderController>() : nullptr;
        if (!slot) continue;
        slot->manager = gameManager;
        // missingWord holds letter positions counted from 0: for "cat" with {1}, the slots show
        // "C", an empty holder and "t".
        const bool missing = std::find(card.missingWord.begin(), card.missingWord.end(),
                                       static_cast<std::int32_t>(i)) != card.missingWord.end();
        slot->SetUp(static_cast<std::int32_t>(i), card.text.substr(i, 1), GetFontSize(), missing);
    }
    // Switched off only after the last letter has had its turn, so the row is finished before this
    // object gives way.
    if (BlockRaycast) BlockRaycast->SetActive(false);
    if (!isFingered) StartCoroutine(Hint());
}

// The hint finger glides from the first letter card to the word row, once.
engine::IEnumerator EasySpellingGameUIController::Hint() {
    // Without a finger, a row or a first card the hint counts as given, and both flags end up as
    // they would after a full glide.
    if (!fingerObj || !WordPanel || !choices[0]) {
        isFingered = true;
        if (gameManager) gameManager->isDrag = true;
        co_return;
    }
    // Both ends are read once, so the glide keeps to this line even if the card moves meanwhile.
    // At t = 0.5 the finger is halfway between them.
    const engine::Vector3 from = choices[0]->transform()->position();
    const engine::Vector3 to = WordPanel->position();
    engine::Ref<engine::RectTransform> finger = fingerObj;
    // Named first: a capturing lambda made inside the awaited expression is destroyed twice by GCC 12.
    auto move = [finger, from, to](float t) {
        if (finger) finger->position(engine::Vector3::Lerp(from, to, t));
    };
    co_await ActivityFrame::Fade(kHintSeconds, move, nullptr);
    isFingered = true;
    if (gameManager) gameManager->isDrag = true;
    if (fingerObj) fingerObj->gameObject()->SetActive(false);
}

// Fills every slot with this letter, not just the first. Case is ignored because a slot stores its
// first letter in upper case and the rest in lower: "a" matches both ends of "Anna".
void EasySpellingGameUIController::DisplayMatchHolder(const std::string& letter) {
    for (EasySpellingWordHolderController* slot : Slots()) {
        if (engine::ToUpperInvariant(slot->word) == engine::ToUpperInvariant(letter)) slot->ShowAnswer(nullptr);
    }
}

// An index outside the list, or an entry left empty by DisplayIcons, is ignored.
void EasySpellingGameUIController::SetRewardIcon(std::int32_t index) {
    if (index >= 0 && static_cast<std::size_t>(index) < iconList.size() && iconList[static_cast<std::size_t>(index)])
        iconList[static_cast<std::size_t>(index)]->SetCorrect();
}

// The raw pointers are meant for use at once; code that waits between slots, as SlotEffects does,
// must hold them as Ref.
std::vector<EasySpellingWordHolderController*> EasySpellingGameUIController::Slots() const {
    std::vector<EasySpellingWordHolderController*> slots;
    if (!WordPanel) return slots;
    for (int i = 0; i < WordPanel->childCount(); ++i)
        if (auto* slot = WordPanel->GetChild(i)->GetComponent<EasySpellingWordHolderController>())
            slots.push_back(slot);
    return slots;
}

void EasySpellingGameUIController::ClearSlots() {
    if (!WordPanel) return;
    // Runs from the end because detaching a child shortens the list. Detaching before destroying
    // takes the slot out of the row whenever the destruction itself takes effect, so new slots do
    // not mix with old ones.
    for (int i = WordPanel->childCount() - 1; i >= 0; --i) {
        engine::GameObject* slot = WordPanel->GetChild(i)->gameObject();
        slot->transform()->SetParent(nullptr, false);
        engine::Object::Destroy(slot);
    }
}

void EasySpellingGameUIController::NextWord() {
    ClearSlots();
    // The lambda captures nothing and takes the object as a parameter: parameters are copied into
    // the coroutine, while captures would die with the temporary lambda before the wait ends.
    StartCoroutine([](EasySpellingGameUIController* self) -> engine::IEnumerator {
        co_await engine::WaitForSeconds(kNextWordAfter);
        if (self->gameManager) self->gameManager->NextWord();
    }(this));
}

void EasySpellingGameUIController::CorrectWordEffect() { StartCoroutine(SlotEffects()); }

engine::IEnumerator EasySpellingGameUIController::SlotEffects() {
    // Taken as a snapshot before the first wait; a slot destroyed while the effects run is then
    // skipped by the test below.
    std::vector<engine::Ref<EasySpellingWordHolderController>> slots;
    for (EasySpellingWordHolderController* slot : Slots()) slots.emplace_back(slot);
    for (const auto& slot : slots) {
        co_await engine::WaitForSeconds(kSlotEvery);
        if (slot) slot->Effect();
    }
}

void EasySpellingGameUIController::SetupEnable(bool enabled) {
    if (cardContainer) cardContainer->SetActive(enabled);
    for (const auto& card : choices)
        if (card) card->gameObject()->SetActive(enabled);
}

// A null sprite asks for a random picture from the list; if that list is empty too, the
// background's sprite is cleared.
void EasySpellingGameUIController::SetRandomBgImg(std::shared_ptr<engine::Sprite> sprite) {
    if (!sprite && !bgImageList.empty())
        sprite = bgImageList[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(bgImageList.size())))];
    if (bgImage) bgImage->sprite(std::move(sprite));
}

void EasySpellingGameUIController::ShowCard() {
    if (CardAnimation) CardAnimation->Play("NewShowCard");
}

void EasySpellingGameUIController::StartGame() {
    // Compares with the name given to State::ready in the manager's enum table, so changing that
    // name there would keep the game from starting.
    if (!gameManager || gameManager->GetState() != "ready") return engine::Debug::Log("Game is loading");
    ShowInitPanel(false);
    gameManager->StartGame();
}

void EasySpellingGameUIController::ShowInitPanel(bool show) {
    if (InitPanel) InitPanel->SetActive(show);
    if (StartPanelAnimation) StartPanelAnimation->SetBool(kPanelShow, show);
}

void EasySpellingGameUIController::ShowStartBTN(bool ready) {
    engine::Debug::Log("Remove Downloading Word");
    engine::Debug::Log("Show Start BTN");
    if (ready && StartPanelAnimation) StartPanelAnimation->SetBool(kPanelReady, true);
    if (StartPanelText) StartPanelText->text(ready ? "READY" : "Prepairing . .");
}

void EasySpellingGameUIController::ShowPopup(bool show) {
    if (PopupPanel) PopupPanel->SetActive(show);
    if (show && CorrectSound) SoundManager::Instance()->PlaySound(CorrectSound);
}

void EasySpellingGameUIController::ToggleSetting() {
    // The panel's own active flag is the only state, so there is no separate variable to keep in
    // step.
    if (SettingPanel) SettingPanel->SetActive(!SettingPanel->activeSelf());
}

void EasySpellingGameUIController::ToggleObjectHelper() {
    if (!ObjectInputHelperUI) return;
    const bool shown = !ObjectInputHelperUI->activeSelf();
    ObjectInputHelperUI->SetActive(shown);
    if (SettingInputDisplay) SettingInputDisplay->text(shown ? "Object Mode" : "Touch Mode");
}

void EasySpellingGameUIController::DelayNext() {
    // Asks the manager directly after two seconds and leaves the row standing meanwhile;
    // DisplayWord clears it when it shows a word.
    StartCoroutine(ActivityFrame::After(kDelayNextSeconds, [this] {
        if (gameManager) gameManager->NextWord();
    }));
}

} // namespace MixAndMatch
