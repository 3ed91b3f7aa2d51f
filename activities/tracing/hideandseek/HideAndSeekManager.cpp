/*
 * Runs a hunt as a chain of asynchronous steps that share the manager's state. StartGame collects
 * the spots and loads the words; once the links are checked, DownLoad requests the pictures, and
 * the last answer leads to SetupData, which shuffles the spots and fills them one after another.
 * From the first filled spot on, Update counts towards the help arrow. EndHunt closes a completed
 * hunt in timed stages, while EndWithoutWords closes one that has nothing to show.
 */
#include "activities/tracing/hideandseek/HideAndSeekManager.h"
#include "activities/tracing/hideandseek/HideAndSeekPanel.h"
#include "activities/tracing/hideandseek/HintData.h"
#include "activities/tracing/hideandseek/ItemHideAndSeek.h"
#include "activities/tracing/hideandseek/PointerArrow.h"
#include "activities/tracing/playroomgames/TagWordList.h"

#include "learning/WaitExtention.h"

#include "backend/net/ValidateData.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/SpriteSlice.h"
#include "foundation/utility/QuorShuffleListExtensions.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/math/Mathf.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace HideAndSeek {
namespace {

// Seconds after each placed picture; five pictures take 3.75 seconds to lay out.
constexpr float kPlaceGap = 0.75f;
constexpr float kHintScroll = 7.0f;
constexpr float kScrollClose = 0.001f;
// A sprite sheet is cut into 2 x 2 cells, of which the first becomes the picture.
constexpr int kSheetCells = 2;
constexpr float kBeforeConfetti = 1.0f;
constexpr float kCongratulated = 3.5f;
constexpr float kAfterCongratulation = 1.0f;
constexpr float kSmokeSeconds = 1.5f; // a puff is removed once it has played

void Play(const engine::Ref<engine::Animator>& animator, const char* state) {
    if (animator) animator->Play(state);
}

} // namespace

void HideAndSeekManager::StartGame() {
    GetAllPosition();
    sliceSpriteData.clear();
    StartTask(InitWord());
}

// Looks at direct children only, so a spot must sit immediately under the manager. Clearing first
// keeps a repeated call from listing a spot twice.
void HideAndSeekManager::GetAllPosition() {
    positionList.clear();
    for (engine::Transform* child : transform()->children())
        if (auto* item = child->GetComponent<ItemHideAndSeek>()) positionList.emplace_back(item);
}

engine::Task<void> HideAndSeekManager::InitWord() {
    gameData.word_data = co_await TagWordList::LoadWords("easy", itemsAmount);
    if (gameData.word_data.empty()) {
        EndWithoutWords();
        co_return;
    }
    // The callback is bound to this manager because the answer arrives later, when the manager may
    // have gone.
    ValidateData::Instance()->Link(gameData.GetURI(), engine::BindTo(this, [this] { DownLoad(); }));
}

// Every word answers once: at once without a picture link, else when its
// download ends, with or without a picture.
void HideAndSeekManager::DownLoad() {
    if (totalText) totalText->text(std::to_string(gameData.word_data.size()));
    // Words without a link are counted before any download is requested, so the total is reached
    // only by the last answer. With five words, two of them without links, the count starts at 2
    // and three downloads bring it to 5.
    wordCountDict = 0;
    for (const DicPhonicsData& word : gameData.word_data) wordCountDict += word.img_uri.empty() ? 1 : 0;
    // With no link at all no download would ever report, so an empty word stands in for the last
    // answer. It is not stored, but it still carries the flow on to SetupData.
    if (wordCountDict == static_cast<std::int32_t>(gameData.word_data.size())) return WordAnswered({}, nullptr);
    for (const DicPhonicsData& word : gameData.word_data) {
        if (word.img_uri.empty()) continue;
        // The word is captured by value, since the loop variable is gone or has moved on when the
        // picture arrives.
        DownloadFuntion::Instance()->LoadSprite(word.img_uri, engine::BindTo(this, [this, word](SpriteRef picture) {
                                                    ++wordCountDict;
                                                    WordAnswered(word, std::move(picture));
                                                }));
    }
}

void HideAndSeekManager::WordAnswered(const DicPhonicsData& word, SpriteRef picture) {
    // The first answer for a word wins; a repeated word still counts as an answer but adds no
    // second entry. A null picture is stored too, so the word remains known.
    if (!word.word.empty() && !wordDict.contains(word.word)) {
        wordDict.insert_or_assign(word.word, std::move(picture));
        sliceSpriteData.push_back(word);
    }
    // Everything below runs once the count covers all words; earlier answers stop here.
    if (wordCountDict < static_cast<std::int32_t>(gameData.word_data.size())) return;
    engine::Debug::Log("DownLoad Finish");
    loadItemImg = true;
    for (const DicPhonicsData& sheet : sliceSpriteData) {
        // The lookup cannot miss, because a word enters sliceSpriteData only together with its
        // entry in wordDict. Taking a reference lets the cut frame replace the whole sheet in
        // place.
        SpriteRef& stored = wordDict.find(sheet.word)->second;
        if (!sheet.is_Sprite_Sheet || !stored) continue;
        auto frames = SpriteSlice::Slice(*stored, kSheetCells, kSheetCells, 0, 0, 0);
        if (!frames.empty()) stored = frames.front();
    }
    SetupData();
}

void HideAndSeekManager::SetupData() {
    QuorShuffleListExtensions::Shuffle(positionList);
    StartCoroutine(SetupHint());
}

// One picture on its spot and one hint entry at a time; only as many as
// there are words and spots.
engine::IEnumerator HideAndSeekManager::SetupHint() {
    // The smallest of the three limits keeps both indexes below in range: 5 wanted, 5 words and 3
    // spots give 3. A negative itemsAmount is raised to 0 first, as the unsigned cast would turn
    // it into a huge number.
    const std::size_t places =
        std::min({static_cast<std::size_t>(std::max(itemsAmount, 0)), gameData.word_data.size(), positionList.size()});
    for (std::size_t i = 0; i < places; ++i) {
        const std::string word = gameData.word_data[i].word;
        const auto picture = wordDict.find(word);
        // A word that never got an entry, such as one without a picture link, is passed over
        // without a pause, and its spot stays unused.
        if (picture == wordDict.end() || !positionList[i]) continue;
        ItemHideAndSeek& spot = *positionList[i];
        spot.wordName = word;
        if (spot.spr) spot.spr->sprite(picture->second);
        spot.gameObject()->SetActive(true);
        // The first entry here also starts the help clock, since Update does nothing while
        // activeList is empty.
        activeList.push_back(positionList[i]);
        engine::GameObject* entry = engine::Object::Instantiate(itemClone, hintContent.get());
        auto* hint = entry->GetComponent<HintData>();
        hint->objName = word;
        if (hint->imag) hint->imag->sprite(picture->second);
        hintList.emplace_back(entry);
        entry->SetActive(true);
        PlaySmokeRect(*entry);
        // The newest entry is the last one, so its target is the bottom of the strip. A single
        // entry needs no scrolling.
        if (hintList.size() > 1) SearchHintObj(static_cast<int>(hintList.size()) - 1, kHintScroll);
        if (currentHintItemCount) currentHintItemCount->text(std::to_string(hintList.size()));
        co_await engine::WaitForSeconds(kPlaceGap);
    }
    if (activeList.empty()) EndWithoutWords();
}

void HideAndSeekManager::SearchHintObj(int index, float speed) {
    const auto last = static_cast<float>(hintList.size()) - 1.0f;
    // Scroll position 1 is the top and 0 the bottom: of five entries, index 2 gives 1 - 2/4 = 0.5.
    // A lone entry takes the top, which also avoids dividing by zero.
    const float target = last <= 0.0f ? 1.0f : 1.0f - static_cast<float>(index) / last;
    // Only one scroll may run at a time, or two coroutines would pull the strip to different
    // targets.
    if (scrolling) StopCoroutine(scrolling);
    scrolling = StartCoroutine(ScrollToPosition(target, speed));
}

engine::IEnumerator HideAndSeekManager::ScrollToPosition(float target, float speed) {
    if (!scrollRectHint) co_return;
    float position = scrollRectHint->verticalNormalizedPosition();
    while (std::abs(position - target) > kScrollClose) {
        // Each frame covers a share of the remaining way, so the strip slows as it nears the
        // target: at speed 7 a 0.02 second frame covers 14 percent. The clamp makes a very long
        // frame land on the target instead of passing it.
        position += (target - position) * engine::Mathf::Clamp01(engine::Time::deltaTime() * speed);
        // Checked again on every round, because the strip may have been destroyed while the
        // coroutine waited for the next frame.
        if (!scrollRectHint) co_return;
        scrollRectHint->verticalNormalizedPosition(position);
        co_await engine::NextFrame{};
    }
}

// A smoke puff in the room where the component stands.
void HideAndSeekManager::PlaySmoke(const engine::Component& at) {
    if (!smokeFX) return;
    engine::GameObject* smoke = engine::Object::Instantiate(smokeFX, transform());
    smoke->transform()->position(at.transform()->position());
    engine::Object::Destroy(smoke, kSmokeSeconds);
}

// The puff is a child of the entry, so it moves with it when the strip scrolls.
void HideAndSeekManager::PlaySmokeRect(engine::GameObject& entry) {
    if (!smokeFXRect) return;
    engine::GameObject* smoke = engine::Object::Instantiate(smokeFXRect, entry.transform());
    if (auto* rect = dynamic_cast<engine::RectTransform*>(smoke->transform())) rect->anchoredPosition({});
    engine::Object::Destroy(smoke, kSmokeSeconds);
}

void HideAndSeekManager::AnimationPopup(engine::SpriteRenderer* renderer, const std::string& word) {
    if (showImage) showImage->sprite(renderer ? renderer->sprite() : nullptr);
    if (showWord) showWord->text(word);
    if (wordPanel) wordPanel->SetActive(true);
    Play(wordPanelAnim, "Popup");
}

void HideAndSeekManager::AnimationPopout() {
    Play(wordPanelAnim, "Popout");
    if (wordPanel) wordPanel->SetActive(false);
}

void HideAndSeekManager::AnimationCongrate() {
    if (congrateAnim) congrateAnim->gameObject()->SetActive(true);
    Play(congrateAnim, "Popup");
}

void HideAndSeekManager::CloseAnimationCongrate() {
    Play(congrateAnim, "Popout");
    if (congrateAnim) congrateAnim->gameObject()->SetActive(false);
}

void HideAndSeekManager::AnimationConfet() {
    if (confettiFX) confettiFX->Play();
    if (SoundManager* sound = SoundManager::Instance(); sound && confettSFX) sound->PlaySound(confettSFX);
}

void HideAndSeekManager::DisablePanel() {
    if (hintPanel) hintPanel->SetActive(false);
}

// Leaves currentTime alone: if it has already reached maxTime, the next Update with pictures left
// brings the arrow back.
void HideAndSeekManager::DisablePointer() {
    if (!pointerArrow) return;
    pointerArrow->target.reset();
    if (pointerArrow->arrow) pointerArrow->arrow->SetActive(false);
}

void HideAndSeekManager::EnableObject() {
    if (hideAndSeekPanel) hideAndSeekPanel->EndGameEnable();
}

void HideAndSeekManager::StretchHintPanel(bool stretch) {
    if (hintAnim) hintAnim->Play(stretch ? "Stretch" : "Shrink");
}

// The stages are nested so that each starts after the one before: confetti and the saved record at
// 1 second, the congratulation closed at 4.5, the spot and hint panel put away at 5.5.
void HideAndSeekManager::EndHunt(ItemHideAndSeek* last) {
    engine::Debug::Log("END");
    DisablePanel();
    AnimationCongrate();
    // Held as a Ref and tested at the end, since the spot may be destroyed during the waits; a
    // null spot is accepted too.
    engine::Ref<ItemHideAndSeek> spot(last);
    WaitExtention::Wait(this, kBeforeConfetti, [this, spot] {
        AnimationConfet();
        if (hideAndSeekPanel) hideAndSeekPanel->SaveHideAndSeekData();
        WaitExtention::Wait(this, kCongratulated, [this, spot] {
            CloseAnimationCongrate();
            WaitExtention::Wait(this, kAfterCongratulation, [this, spot] {
                if (spot) {
                    if (spot->spr) spot->spr->enabled(true);
                    spot->gameObject()->SetActive(false);
                }
                EnableObject();
            });
        });
    });
}

// Reached when the word list comes back empty or when no spot could be filled.
void HideAndSeekManager::EndWithoutWords() {
    engine::Debug::LogWarning("[HideAndSeekManager] no word to hide");
    DisablePanel();
    EnableObject();
}

void HideAndSeekManager::Update() {
    if (activeList.empty()) return;
    if (currentTime < maxTime) currentTime += engine::Time::deltaTime();
    // The arrow is aimed only while hidden, so it keeps its target for as long as it is shown.
    if (currentTime >= maxTime && pointerArrow && pointerArrow->arrow && !pointerArrow->arrow->activeSelf())
        PointTheArrow();
}

// The arrow points at the nearest hidden picture (the first of equals).
void HideAndSeekManager::PointTheArrow() {
    pointerArrow->target.reset();
    ItemHideAndSeek* nearest = nullptr;
    for (const auto& item : activeList)
        if (item && (!nearest || item->distance < minDistance)) {
            nearest = item.get();
            minDistance = item->distance;
        }
    if (!nearest) return;
    pointerArrow->target = nearest->transform();
    pointerArrow->arrow->SetActive(true);
    PlaySmoke(*pointerArrow);
}

} // namespace HideAndSeek
