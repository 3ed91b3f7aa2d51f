/*
 * Runs a round of the word card game from loading to the last right tap. Start hooks up the cards
 * and the timer and fetches the words; the downloads then call SetupData until all four load flags
 * are set, and the introduction leads to SetStart. From there each right tap scores, shows the
 * next word and widens the range from which wrong cards are drawn. The word list, index and
 * maxRange are shared by the question and the card draw, so their order of change matters.
 */
#include "activities/tracing/spelling/WAMCGameManager.h"
#include "activities/tracing/spelling/MoleCard.h"
#include "activities/tracing/spelling/WAMCTimer.h"
#include "activities/tracing/playroomgames/TagWordList.h"

#include "seams/school/WexaAnalytics.h"

#include "backend/localization/StringExtension.h"
#include "backend/net/ValidateData.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalPause.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "speech/tts/TtsManager.h"
#include "speech/tts/TtsReuse.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/math/Random.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/text/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

// From this many words on, the opening range ends at 5 instead of 3: nine words give 3, ten give
// 5.
constexpr std::size_t kManyWords = 10;
constexpr std::int32_t kShortRange = 3;
constexpr std::int32_t kLongRange = 5;
constexpr float kMusicAfterStart = 2.0f;
constexpr float kMusicVolume = 0.5f;
constexpr int kDrawTop = 11;    // the draw against percentOfInCorrect is in [1, 11)
constexpr int kDefaultOdds = 5; // one draw in four of [1, 5) shows the default picture

} // namespace

// The cards and the timer are the scene's; the game hears its cards and tells the timer its right taps.
void WAMCGameManager::Start() {
    for (auto& card : moleCard) {
        if (!card) continue;
        // A card asks for its picture each time it rises, so it gets one that fits the word and
        // range of that moment.
        card->OnRise.Add(this, [this](MoleCard& rising) { SetupInfo(rising.img.get(), rising); });
        card->OnRightTap.Add(this, [this] { RightTap(); });
    }
    // The timer calls this when the time is up, so it reads the final count and keeps no copy of
    // its own.
    if (timer) timer->countCorrect = engine::BindTo(this, [this] { return countOfCorrect; });
    if (LocalDataPlayer::ActiveWexa()) {
        if (coinPanel) coinPanel->SetActive(false);
        for (auto& object : hideObj)
            if (object) object->SetActive(false);
        if (textScore)
            if (auto* rect = dynamic_cast<engine::RectTransform*>(textScore->transform())) rect->anchoredPosition({});
    }
    QuorSafetyAction::SafeInvoke(WEXA::WexaAnalytics::TrackStartActivity, engine::ToLowerInvariant("WrackAMoleCard"),
                                 std::string());
    if (LoadingSceneManager* scenes = LoadingSceneManager::Instance()) scenes->Hide();
    // Cleared before the word task starts, since its downloads set them again and SetupData waits
    // for all four.
    loadBg = loadBGM = loadIntroVoice = loadItemImg = false;
    StartTask(InitWord());
    if (UniversalPause* pause = UniversalPause::Instance()) pause->SetEvent(&WAMCTimer::OpenPlayroom, {}, {});
}

std::string WAMCGameManager::CurrentWord() const { return wordText ? wordText->text() : std::string(); }

engine::Task<void> WAMCGameManager::InitWord() {
    gameData.word_data = co_await TagWordList::LoadWords("easy", amount);
    ValidateData::Instance()->Link(gameData.GetURI(), engine::BindTo(this, [this] { DownLoad(); }));
}

// Starts once every download has answered; only the words whose picture
// arrived are played, in the reverse of the server's order.
void WAMCGameManager::SetupData() {
    // Each loader calls this after setting its flag, so the early calls return here, and isStarted
    // keeps a later call from filtering and reversing the list again.
    if (isStarted || !(loadBg && loadBGM && loadIntroVoice && loadItemImg)) return;
    isStarted = true;
    if (LoadingPanel* loading = LoadingPanel::Instance()) loading->Hide();
    // After this each word left has an entry in wordDict, which is what lets the loop below use
    // find without a check.
    std::erase_if(gameData.word_data, [this](const DicPhonicsData& word) { return !wordDict.contains(word.word); });
    std::reverse(gameData.word_data.begin(), gameData.word_data.end());
    for (const DicPhonicsData& word : gameData.word_data)
        if (!reversDict.contains(word.word)) reversDict.insert_or_assign(word.word, wordDict.find(word.word)->second);
    if (Bg && mainBgSprite) Bg->sprite(mainBgSprite);
    PlayIntroduction();
}

void WAMCGameManager::PlayIntroduction() {
    if (introVoice) {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(introVoice);
        // The game waits for the clip's length, and only then do the start sound and the music
        // follow; without a clip they come first and speech, if there is a message, delays the
        // start.
        StartCoroutine(WaitSound(introVoice->length()));
        return;
    }
    CheckBGM();
    if (gameData.tts_message.empty()) return SetStart();
    TtsReuse::Instance()->Speak(StringExtension::Translate(gameData.tts_message), gameData.voicename,
                                engine::BindTo(this, [this] { SetStart(); }));
}

engine::IEnumerator WAMCGameManager::WaitSound(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    SetStart();
    CheckBGM();
}

void WAMCGameManager::CheckBGM() {
    SoundManager* sound = SoundManager::Instance();
    if (sound && SfxStart) sound->PlaySound(SfxStart);
    // The object is passed as a parameter because a coroutine keeps its parameters in its own
    // frame; a capture would be lost with the temporary lambda at the first wait.
    StartCoroutine([](WAMCGameManager* self) -> engine::IEnumerator {
        co_await engine::WaitForSeconds(kMusicAfterStart);
        SoundManager* music = SoundManager::Instance();
        if (music && self->bgmDefault) music->PlayMusic(self->bgmDefault, kMusicVolume, true);
    }(this));
}

std::int32_t WAMCGameManager::RangeEnd() const {
    return gameData.word_data.size() < kManyWords ? kShortRange : kLongRange;
}

void WAMCGameManager::SetStart() {
    maxRange = RangeEnd();
    // The first question comes before the cards are set going, so that a rising card finds a word
    // on the label and an index already past it.
    SetupQuestion();
    for (auto& card : moleCard)
        if (card) card->DelayForNextRound();
    if (timer) timer->StartTimer();
}

void WAMCGameManager::SetupQuestion() {
    if (gameData.word_data.empty()) return;
    // The count rises by one per right tap, so this matches once per round: with level 6, on the
    // question that follows the sixth right tap.
    if (level == countOfCorrect)
        for (auto& card : moleCard)
            if (card) card->Freeze(speed);
    // Reached with a single word: index is 1 after each question, wraps to 0, and the same word is
    // asked again.
    if (index >= static_cast<std::int32_t>(gameData.word_data.size())) index = 0;
    const std::string& word = gameData.word_data[static_cast<std::size_t>(index)].word;
    if (wordText) wordText->text(word);
    TtsManager::Instance()->Speak(word);
    // The index now points past the word on display, and GetInfo starts its draw of other words
    // there.
    ++index;
}

void WAMCGameManager::SetupInfo(engine::Image* image, MoleCard& card) {
    // Both maps hold the same picture for a word, so the direction does not change what a card
    // shows.
    GetInfo(image, card, isReverse ? reversDict : wordDict);
}

// The word on display in percentOfInCorrect's share of the draws; otherwise
// one time in four the default picture, else a word of the range ahead.
void WAMCGameManager::GetInfo(engine::Image* image, MoleCard& card,
                              const engine::OrderedMap<std::string, SpriteRef>& pictures) {
    const auto words = static_cast<std::int32_t>(gameData.word_data.size());
    const int a = engine::Random::Range(1, kDrawTop);
    // With ten words at the start, index is 1 and maxRange 5, so d falls on positions 1 to 4, and
    // the word on display at 0 is left out.
    const int d = engine::Random::Range(index, std::min(maxRange, words));
    std::string name = CurrentWord();
    SpriteRef picture;
    // With percentOfInCorrect at 8, draws 1 to 7 of the ten go on to look for another picture,
    // while 8, 9 and 10 keep the word on display.
    if (percentOfInCorrect > a) {
        if (engine::Random::Range(1, kDefaultOdds) == 1) {
            name = kDefaultName;
            picture = spriteDefault;
        } else if (d < words) {
            name = gameData.word_data[static_cast<std::size_t>(d)].word;
        }
    }
    if (name != kDefaultName) {
        const auto found = pictures.find(name);
        if (found != pictures.end()) picture = found->second;
    }
    // Name and picture are set in the same call, so the card is known by the word its picture was
    // looked up for.
    card.cardName = name;
    if (image) image->sprite(picture);
}

void WAMCGameManager::RightTap() {
    // Counted first, because the reward, the score text and the level check in SetupQuestion all
    // read the new count. The range comes last, since it may reverse the list and reset the index
    // that the question has just used.
    ++countOfCorrect;
    CheckReward();
    PlayScoreAnimation();
    SetupQuestion();
    IncreaseMaxRange();
}

void WAMCGameManager::CheckReward() {
    // Every second right tap earns one: five taps give two, the same halving the timer uses for
    // the coins.
    if (countOfCorrect == 0 || countOfCorrect % 2 != 0) return;
    ++rewardCounter;
    if (textReward) textReward->text(std::to_string(rewardCounter));
}

void WAMCGameManager::PlayScoreAnimation() {
    if (animScore) animScore->Play("ScoreAnimation");
    if (textScore) textScore->text(std::to_string(countOfCorrect));
}

void WAMCGameManager::IncreaseMaxRange() {
    // With ten words the range grows from 5 to 10 over five right taps; the sixth finds it full,
    // turns the list round and starts again at 5.
    if (maxRange < static_cast<std::int32_t>(gameData.word_data.size())) {
        ++maxRange;
        return;
    }
    isReverse = !isReverse;
    ResetValues();
}

void WAMCGameManager::ResetValues() {
    maxRange = RangeEnd();
    // Position 0 counts as already asked, so the next right tap shows position 1 of the turned
    // list.
    index = 1;
    std::reverse(gameData.word_data.begin(), gameData.word_data.end());
}
