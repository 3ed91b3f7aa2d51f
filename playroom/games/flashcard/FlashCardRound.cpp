// The flash cards' rounds: the panel sliding in, the word asked, the four cards dealt, a tap
// judged, and the cards turned over to the next word.
#include "playroom/games/flashcard/FlashCardCharacterManage.h"
#include "playroom/games/flashcard/FlashCardGameManager.h"
#include "playroom/games/flashcard/FlashCardTimer.h"
#include "playroom/games/flashcard/ItemScript.h"

#include "speech/tts/TtsManager.h"

#include "backend/localization/StringExtension.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorShuffleListExtensions.h"
#include "foundation/utility/QuorTweenEctensions.h"
#include "learning/WaitExtention.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/math/Random.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <utility>

namespace FlashCardGame {
namespace {

constexpr float kSlideSeconds = 1.0f;
constexpr engine::Vector2 kContainerAt{0.0f, 60.0f};
constexpr engine::Vector2 kBarAt{0.0f, 50.0f};
// The step between one card's entrance and the next: four cards start to grow at 0.5, 1, 1.5 and 2
// s.
constexpr float kCardGap = 0.5f;
constexpr float kCardGrowSeconds = 0.5f;
constexpr float kFingerSeconds = 3.0f;
constexpr float kMarkSeconds = 1.0f;
// The time given to the first half of a card's turn; the next word and pictures are put in place
// only after it.
constexpr float kTurnSeconds = 0.41f;
constexpr float kTurnBackSeconds = 0.15f;
constexpr std::size_t kWrongCards = 3;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

// Slides the result bar and the word container in together. Only the container's slide carries the
// continuation that reveals the cards and deals the first round, so without a container that
// continuation is called directly.
void GameManager::ShowPanel() {
    if (barCorrect)
        QuorTweenEctensions::TweenRectTrans(barCorrect.get(), Quor::Rtype::AnchoredPosition, EasingType::EaseInQuad,
                                            barCorrect->anchoredPosition(), kBarAt, kSlideSeconds, 0.0f, nullptr);
    auto slid = engine::BindTo(this, [this] {
        Show(panelButton, true);
        for (std::size_t card = 0; card < itemScriptList.size(); ++card) {
            const float delay = kCardGap * static_cast<float>(card + 1);
            WaitExtention::Wait(this, delay, [] {
                if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("Choose_left_right");
            });
            // The entrance sound is already booked above, so an empty place in the list still
            // sounds in its turn.
            if (!itemScriptList[card]) continue;
            engine::Transform* grown = itemScriptList[card]->transform();
            const engine::Vector3 from = grown->localScale();
            QuorTweenEctensions::TweenTranfrom(grown, Quor::Ttype::Scale, EasingType::EaseOutBounce,
                                               {from.x, from.y, from.z}, {1.0f, 1.0f, from.z}, kCardGrowSeconds, delay,
                                               nullptr);
        }
        // ShowWordRound leaves at once when wordList is empty, so the lists have to be filled
        // first.
        SetWordList();
        ShowWordRound();
    });
    if (!wordContainer) return slid();
    QuorTweenEctensions::TweenRectTrans(wordContainer.get(), Quor::Rtype::AnchoredPosition, EasingType::EaseInQuad,
                                        wordContainer->anchoredPosition(), kContainerAt, kSlideSeconds, 0.0f, slid);
}

// Builds three lists in the same order: wordKeyList stays whole as the source, wordList loses its
// front word each round, and choiceWordList is the pool for the wrong cards. RandomImage relies on
// this shared order.
void GameManager::SetWordList() {
    wordKeyList.clear();
    for (const auto& [word, picture] : wordDict) wordKeyList.push_back(word);
    wordList = wordKeyList;
    choiceWordList = wordKeyList;
}

void GameManager::ReuseChoice() { choiceWordList = wordKeyList; }

// The first round waits for the introduction and starts the count-down after the finger hints;
// later rounds only speak their word.
void GameManager::ShowWordRound() {
    if (wordList.empty()) return;
    wordCorrect = wordList.front();
    const auto [voice, pitch] =
        characterManage ? characterManage->GetCharacterVoice() : std::pair<std::string, std::int32_t>{};
    // isFirstRound starts false and turns true once the introduction is over, so this branch
    // serves the later rounds.
    if (isFirstRound) {
        PlayTTs(wordCorrect, voice, pitch, nullptr);
    } else {
        SoundManager* sound = SoundManager::Instance();
        if (sound) sound->LowMusicVolume();
        // Runs after the introduction, when RandomImage has already taken the word off wordList;
        // that is why it speaks wordCorrect and not the front of the list. Each step starts from
        // the end of the one before: the word, the 3 s of finger hints, then the count-down and
        // the first unlocking of the cards.
        auto followUp = [this, voice, pitch] {
            if (SoundManager* music = SoundManager::Instance()) music->NormalMusicVolume();
            isFirstRound = true;
            PlayTTs(wordCorrect, voice, pitch, [this] {
                ShowHideFinger([this] {
                    if (flashCardTimer) flashCardTimer->Being(OnTimeFinish);
                    isClick = false;
                });
            });
        };
        if (introVoiceAudio) {
            if (sound) sound->PlaySound(introVoiceAudio);
            // PlayTTs stops all sounds when it starts, so the word has to wait for the recording's
            // full length or it would cut it off.
            WaitExtention::Wait(this, introVoiceAudio->length(), followUp);
        } else {
            PlayTTs(StringExtension::Translate(introVoice), voice, pitch, followUp);
        }
    }
    if (wordText) wordText->text(wordCorrect);
    Show(wordPanel, true);
    RandomImage();
}

// Speaks one text with the mascot's talk animation switched on until the speech reports its end,
// and only then calls back. Other sounds are stopped first.
void GameManager::PlayTTs(const std::string& word, const std::string& voice, std::int32_t pitch,
                          std::function<void()> callback) {
    if (SoundManager* sound = SoundManager::Instance()) sound->StopAllSound();
    if (characterManage) characterManage->AnimationTalk(true);
    TtsManager::Instance()->SpeakOnce(word, voice, pitch, engine::BindTo(this, [this, callback = std::move(callback)] {
                                          if (characterManage) characterManage->AnimationTalk(false);
                                          QuorSafetyAction::SafeInvoke(callback);
                                      }));
}

// The round's word, then three different other words of the pool, in a shuffled order.
void GameManager::RandomImage() {
    wordItemList.push_back(wordList.front());
    // The lookups here and in SetImage use the result unchecked; that holds because the words come
    // from the keys of wordDict, which must not lose entries during play.
    imageItemList.push_back(wordDict.find(wordList.front())->second);
    wordList.erase(wordList.begin());
    // Takes the round's own word out of the pool by position. With words A to E and roundCount 2,
    // wordList starts with C, and index 2 of the full pool is C too. This works only while
    // roundCount, wordList and the pool are reset together.
    if (static_cast<std::size_t>(roundCount) < choiceWordList.size())
        choiceWordList.erase(choiceWordList.begin() + roundCount);
    // A drawn word leaves the pool, so no wrong card repeats. With the minimum of four words
    // exactly three are left, and all are used.
    for (std::size_t wrong = 0; wrong < kWrongCards && !choiceWordList.empty(); ++wrong) {
        const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(choiceWordList.size())));
        imageItemList.push_back(wordDict.find(choiceWordList[pick])->second);
        wordItemList.push_back(choiceWordList[pick]);
        choiceWordList.erase(choiceWordList.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    // Only the words are shuffled, so imageItemList no longer matches them by index; SetImage
    // therefore finds each picture by its word.
    QuorShuffleListExtensions::Shuffle(wordItemList);
    ReuseChoice();
    SetImage();
}

void GameManager::SetImage() {
    const std::size_t cards = std::min(itemScriptList.size(), wordItemList.size());
    for (std::size_t card = 0; card < cards; ++card) {
        ItemScript* item = itemScriptList[card].get();
        if (!item) continue;
        if (item->itemImage) item->itemImage->sprite(wordDict.find(wordItemList[card])->second);
        // On a card, wordCorrect is the word that card shows, not the answer of the round; OnCard
        // passes it on to be compared with the manager's wordCorrect.
        item->wordCorrect = wordItemList[card];
    }
}

void GameManager::ShowHideFinger(std::function<void()> callback) {
    for (const auto& item : itemScriptList)
        if (item) item->ShowHideFinger(true);
    WaitExtention::Wait(this, kFingerSeconds, [this, callback = std::move(callback)] {
        for (const auto& item : itemScriptList)
            if (item) item->ShowHideFinger(false);
        QuorSafetyAction::SafeInvoke(callback);
    });
}

void GameManager::OnCard(std::size_t card) {
    // isClick being true means the cards are locked, as they are from the start until the first
    // finger hints end.
    if (isClick || isEnd || card >= itemScriptList.size() || !itemScriptList[card]) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("Click_Bubble_Quest");
    // Locked before the coroutine starts, so a second tap cannot be judged in the same round;
    // ResetValue books the unlocking.
    isClick = true;
    StartCoroutine(CheckWordCorrect(itemScriptList[card]->wordCorrect, itemScriptList[card]));
}

// Judges one tap and carries the game into the next round. After a right answer the mark stays 1
// s, the cards turn for 0.41 s, and input opens 1.35 s after ResetValue, about 2.76 s after the
// tap. The arguments are taken by value because the coroutine outlives the call that starts it.
engine::IEnumerator GameManager::CheckWordCorrect(std::string itemWord, engine::Ref<ItemScript> iScript) {
    if (!iScript) co_return;
    ItemScript::Play(iScript->cardBounceFeedback);
    if (itemWord == wordCorrect) {
        ShowMark(correctObject);
        if (iScript->cardCorrectParticle) iScript->cardCorrectParticle->Play();
        ++correctCount;
        if (characterManage) characterManage->AnimationHappy();
        PlayClip(correctSfx);
        Show(iScript->correctImage, true);
        co_await engine::WaitForSeconds(kMarkSeconds);
        // The card is checked again after the pause, as it may have gone in the meantime.
        if (iScript) Show(iScript->correctImage, false);
    } else {
        ItemScript::Play(iScript->cardNotCorrectFeedback);
        if (!isEnd) {
            ShowMark(inCorrectObject);
            if (characterManage) characterManage->AnimationCry();
            PlayClip(inCorrectSfx);
            Show(iScript->inCorrectImage, true);
            // Shows the child the answer: the card with the right word gets its correct picture,
            // and the others, the tapped one included, get their alphaPanel.
            for (const auto& item : itemScriptList)
                if (item) Show(item->wordCorrect == wordCorrect ? item->correctImage : item->alphaPanel, true);
            co_await engine::WaitForSeconds(kMarkSeconds);
            // Hiding uses the same test as showing, so it has to come before ShowWordRound changes
            // the words; otherwise other cards would be picked and some marks would stay on.
            for (const auto& item : itemScriptList)
                if (item) Show(item->wordCorrect == wordCorrect ? item->correctImage : item->alphaPanel, false);
            if (iScript) Show(iScript->inCorrectImage, false);
        }
    }
    PlayClip(cardFlip1Sfx);
    for (const auto& item : itemScriptList)
        if (item) ItemScript::Play(item->cardFlipFeedback);
    co_await engine::WaitForSeconds(kTurnSeconds);
    // ResetValue must come first: it empties the dealt words, to which RandomImage would otherwise
    // append, and refills wordList after the last word, without which ShowWordRound would leave at
    // once.
    ResetValue();
    ShowWordRound();
    co_await engine::WaitForSeconds(kTurnBackSeconds);
    PlayClip(cardFlip2Sfx);
    for (const auto& item : itemScriptList) {
        if (!item) continue;
        ItemScript::Play(item->cardHightlightFeedback);
        ItemScript::Play(item->cardFlipFeedback);
    }
}

// After the last word of the cycle the words come again from the first.
void GameManager::ResetValue() {
    ++roundCount;
    // With ten words roundCount runs from 0 to 9; on reaching 10 it returns to 0 and the lists are
    // rebuilt, which keeps it in step with the front of wordList.
    if (roundCount > static_cast<std::int32_t>(wordDict.size()) - 1) {
        roundCount = 0;
        SetWordList();
    }
    WaitExtention::Wait(this, kInputLock, [this] { isClick = false; });
    wordItemList.clear();
    imageItemList.clear();
}

// A mark of the answer cloned into the result bar.
void GameManager::ShowMark(const engine::ObjectTemplate& mark) {
    if (!mark || !barCorrectContent) return;
    engine::GameObject* copy = engine::Object::Instantiate(mark, barCorrectContent.get(), false);
    // Switches the copy on, so the mark shows even if its template is kept inactive.
    if (copy) copy->SetActive(true);
}

} // namespace FlashCardGame
