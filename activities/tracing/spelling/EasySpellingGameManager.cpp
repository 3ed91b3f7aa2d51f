/*
 * Runs a spelling game in which the missing letters of each word are filled by dropped cards or
 * recognised objects. A deck enters through SetDeck or GetData, is checked by TakeDeck, and has
 * its pictures loaded before the introduction plays and GameReady starts the first word.
 * SetChoices and FillIncorrectChoice deal the cards, and ShowWord opens the input. DropOn and
 * ObjectInput both lead to OnCorrect, and the last open letter starts the celebration coroutine.
 * AskNextWord then passes the request to the UI controller, while NextWord deals another word or
 * ends the game. The steps share state, which gates them, and currentMissingChar, which records
 * the letters found.
 */
#include "activities/tracing/spelling/EasySpellingGameManager.h"
#include "activities/tracing/spelling/EasySpellingGameUIController.h"
#include "activities/tracing/spelling/EasySpellingWordHolderController.h"
#include "activities/tracing/spelling/SPL2GameManager.h"

#include "activities/frame/ActivityFrame.h"
#include "activities/frame/objectinput/ObjectInputManager.h"

#include "learning/ActivityManager.h"
#include "learning/TrainerCtrl.h"
#include "learning/rewards/HomeButton.h"
#include "learning/video/SoundSubtitleManager.h"
#include "learning/video/SubTitleManager.h"

#include "backend/scenes/LoadingPanel.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/files/Services.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/SpriteAnimate.h"
#include "foundation/ui/SpriteSlice.h"
#include "foundation/ui/UniversalPause.h"
#include "foundation/utility/QuorShuffleListExtensions.h"
#include "speech/tts/TtsManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/Texture2D.h"
#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"
#include "engine/text/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <set>

namespace MixAndMatch {

namespace {

// These two limits apply to each sound that GetData loads, not only to the introduction.
constexpr int kIntroTries = 15;
constexpr int kIntroTimeOut = 60;
constexpr int kMusicTries = 60;
constexpr int kMusicTimeOut = 15;
constexpr std::size_t kMostMissing = 3;
constexpr float kCelebrationShown = 1.75f;
constexpr float kCelebrationEnd = 1.0f;

std::string Upper(std::string_view text) { return engine::ToUpperInvariant(text); }

} // namespace

void EasySpellingGameManager::Start() {
    // Without an object input manager the game still runs, answered by dropped cards alone.
    if (ObjectInputManager* objects = ObjectInputManager::instance())
        objects->OnRecognise.Add(this, [this](RecogniseData data) { ObjectInput(data); });
}

// The choice row holds four cards and one of them is always a wrong letter,
// and the open letters are kept by letter: a word may leave out at most three
// letters, each once.
std::string EasySpellingGameManager::Fault(const ::Deck& deck) {
    if (deck.cards.empty()) return "No word in the deck";
    for (const WordCard& card : deck.cards) {
        if (card.missingWord.size() > kMostMissing) return "More than three missing letters: " + card.text;
        // Letters are compared in upper case: "Papa" with positions 0 and 2 missing is refused,
        // since both give P, while positions 0 and 1 pass. substr throws for a position past the
        // end of the word, so Init has to come before this check.
        std::set<std::string> letters;
        for (std::int32_t at : card.missingWord)
            if (!letters.insert(Upper(card.text.substr(static_cast<std::size_t>(at), 1))).second)
                return "A letter missing twice: " + card.text;
    }
    return {};
}

// The deck is stored before it is checked, so a refused one stays in the member; callers must stop
// when this returns false.
bool EasySpellingGameManager::TakeDeck(const ::Deck& played) {
    deck = played;
    if (!deck.Init()) {
        ActivityFrame::ShowFaultyContent("A word of the deck cannot be played");
        return false;
    }
    const std::string fault = Fault(deck);
    if (!fault.empty()) ActivityFrame::ShowFaultyContent(fault);
    return fault.empty();
}

std::function<void()> EasySpellingGameManager::IntroduceAfterLoading() {
    // The loading screen is hidden also when this game has left; only the introduction is its own.
    const auto go = engine::BindTo(this, [this] { Introduce(); });
    return [go] {
        if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->Hide(go);
        else go();
    };
}

// Only the first deck is played. Unlike GetData, this loads the pictures but neither the sounds
// nor a background.
void EasySpellingGameManager::SetDeck(const std::vector<::Deck>& decks) {
    if (decks.empty() || !TakeDeck(decks.front())) return;
    LoadPictures(0, IntroduceAfterLoading());
}

void EasySpellingGameManager::GetData() {
    if (topPanel) topPanel->SetActive(true);
    // Deck is a member here, which is why the type is written ::Deck. The lower-case deck is the
    // working copy, which later receives pictures and speech texts.
    if (!TakeDeck(Deck)) return;
    if (UIController) {
        if (deck.background_image_uri.empty()) {
            UIController->SetRandomBgImg(nullptr);
        } else {
            DownloadFuntion::Instance()->LoadSprite(deck.background_image_uri,
                                                    engine::BindTo(this, [this](SpriteRef picture) {
                                                        if (UIController)
                                                            UIController->SetRandomBgImg(std::move(picture));
                                                    }));
        }
    }
    std::vector<std::string> sounds;
    // Empty links are left out, so an empty introduction link can never match an entry of the list
    // further down.
    const auto add = [&sounds](const std::string& link) {
        if (!link.empty()) sounds.push_back(link);
    };
    add(deck.introduction_voice_uri);
    for (const WordCard& card : deck.cards) {
        add(card.sound_uri);
        add(card.missing_sound_uri);
    }
    // The introduction waits for its own clip; the other sounds load beside the pictures.
    const auto pictures = ActivityFrame::AfterAll(2, IntroduceAfterLoading());
    // The introduction waits for two reports, one from the sounds and one from LoadPictures. The
    // sound side therefore has to report on this path too, or the game would never begin.
    if (sounds.empty()) pictures();
    else
        SoundSubtitleManager::Instance()->LoadSoundSubtitle(
            sounds, [sounds, intro = deck.introduction_voice_uri, pictures] {
                // The clips are requested only once the subtitle entries have been loaded, and
                // each is then assigned under its link.
                for (const std::string& link : sounds)
                    Quor::Services::LoadAudioClipParseTypeAsync(
                        link, kIntroTries, kIntroTimeOut, [link, intro, pictures](Clip clip) {
                            if (clip) SoundSubtitleManager::Instance()->AssignAudioClip(link, clip);
                            // This reports even when no clip came, so a failed introduction
                            // download does not hold up the start.
                            if (link == intro) pictures();
                        });
                // With no introduction link none of the clip callbacks reports, so the sound side
                // does it here, without waiting for the other clips.
                if (intro.empty()) pictures();
            });
    LoadPictures(0, pictures);
}

// One card's picture after the other, in deck order; a card whose picture
// does not come goes on without one.
void EasySpellingGameManager::LoadPictures(std::size_t card, std::function<void()> done) {
    // This ends the recursion, and it also covers an empty deck, where done runs at once.
    if (card >= deck.cards.size()) return done();
    const std::string link = deck.cards[card].img_uri;
    if (link.empty()) return LoadPictures(card + 1, std::move(done));
    // The card is captured by its index and looked up again when the picture arrives, so no
    // reference into the deck is held during the download.
    DownloadFuntion::Instance()->LoadSprite(link, engine::BindTo(this, [this, card, done](SpriteRef picture) {
                                                if (picture) {
                                                    deck.cards[card].img = picture;
                                                    testSpr.push_back(picture);
                                                } else {
                                                    engine::Debug::LogError("[EasySpelling] the picture of card " +
                                                                            std::to_string(card) + " did not download");
                                                }
                                                LoadPictures(card + 1, done);
                                            }));
}

void EasySpellingGameManager::PlayMusic() {
    if (deck.bgm_uri.empty()) {
        // Range has to leave out its upper bound here: with three clips it gives 0, 1 or 2. An
        // empty list means no music.
        if (!soundDefault.empty())
            SoundManager::Instance()->PlayMusic(
                soundDefault[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(soundDefault.size())))],
                1.0f, true);
        return;
    }
    // The default tracks serve only a deck that names no music; if a named track does not arrive,
    // nothing is played in its place.
    Quor::Services::LoadAudioClipAsync(deck.bgm_uri, engine::AudioType::MPEG, kMusicTries, kMusicTimeOut,
                                       [](Clip clip) {
                                           if (clip) SoundManager::Instance()->PlayMusic(clip, 1.0f, true);
                                       });
}

// Three routes lead to GameReady: after the recorded clip, after the spoken message, or at once
// when there is neither. Music waits for the end of a clip but starts before a spoken message.
void EasySpellingGameManager::Introduce() {
    const auto ready = engine::BindTo(this, [this] { GameReady(); });
    const std::optional<SoundSubtitleData> intro =
        SoundSubtitleManager::Instance()->GetSubtitleData(deck.introduction_voice_uri);
    if (intro && intro->audio) {
        if (auto* subtitles = SubTitleManager::Instance(); subtitles && !intro->subtitle.empty())
            subtitles->StartSubTitle(intro->subtitle, nullptr, -1.0f);
        TrainerCtrl::Instance()->Talk(intro->audio, engine::BindTo(this, [this, ready] {
                                          if (auto* subtitles = SubTitleManager::Instance()) subtitles->EndSub();
                                          PlayMusic();
                                          ready();
                                      }));
        return;
    }
    PlayMusic();
    if (deck.tts_message.empty()) return ready();
    TtsManager::Instance()->Speak(deck.tts_message, deck.voice_name, ready);
}

void EasySpellingGameManager::GameReady() {
    // The handler captures nothing and looks up both singletons when it runs, so it does not
    // depend on this object still existing.
    if (UniversalPause* pause = UniversalPause::Instance())
        pause->SetEvent(
            [] {
                if (auto* shown = UniversalPause::Instance()) shown->Hide();
                if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::newLearningPath);
            },
            nullptr, nullptr);
    engine::Debug::LogWarning("Callback");
    // StartGame turns back in any other state, so this has to be set before the call.
    state = State::ready;
    if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Show();
    StartGame();
    if (LoadingPanel* panel = LoadingPanel::Instance()) panel->Hide();
    engine::Debug::Log("Game Ready");
}

void EasySpellingGameManager::StartGame() {
    if (state != State::ready) return engine::Debug::Log("Game still downloading");
    currenrCardIndex = 0;
    SetChoices();
    if (UIController) UIController->DisplayIcons(deck);
}

// Deals the cards for the current word. For "Apple" with positions 0 and 4 missing, the first two
// choices are "A" and "e", characters holds "A" and "E", and startIncorrectIndex becomes 2, so
// wrong letters fill the rest.
void EasySpellingGameManager::SetChoices() {
    characters.clear();
    currentMissingChar.clear();
    const WordCard& card = Card();
    const std::string word = card.text;
    std::size_t i = 0;
    // Fault allows at most three missing letters, which keeps i inside the row and leaves room for
    // a wrong letter.
    for (std::int32_t at : card.missingWord) {
        const std::string letter = word.substr(static_cast<std::size_t>(at), 1);
        choices[i] = ChoiceData{letter, card.missing_sound_uri, card.missing_voice_name, card.missing_tts_message};
        // The key is the letter exactly as the word spells it; whoever marks it as found has to
        // use the same spelling.
        currentMissingChar.insert_or_assign(letter, false);
        // Upper case here is for the comparison with the alphabet when wrong letters are drawn.
        characters.push_back(Upper(letter));
        ++i;
    }
    startIncorrectIndex = static_cast<std::int32_t>(i);
    FillIncorrectChoice();
}

// Distinct wrong letters, none of them a missing one, fill the other cards;
// they carry no prompt.
void EasySpellingGameManager::FillIncorrectChoice() {
    while (startIncorrectIndex < static_cast<std::int32_t>(choices.size())) {
        std::string letter;
        // Draws again until the letter is new. The comparison is exact, so the alphabet has to be
        // in upper case to keep out the missing letters. The loop can end because only a few of
        // the 26 letters are ever taken.
        do {
            letter = alphabet.substr(static_cast<std::size_t>(engine::Random::Range(0, 26)), 1);
        } while (std::find(characters.begin(), characters.end(), letter) != characters.end());
        // Recording the wrong letter as well keeps the next draw from repeating it.
        characters.push_back(letter);
        choices[static_cast<std::size_t>(startIncorrectIndex++)] = ChoiceData{letter, "", "", ""};
    }
    // Up to here the right letters stand first in the row; without the shuffle their position
    // would give them away.
    std::vector<ChoiceData> shuffled(choices.begin(), choices.end());
    QuorShuffleListExtensions::Shuffle(shuffled);
    std::copy(shuffled.begin(), shuffled.end(), choices.begin());
    ShowWord();
}

// Opens the word for answers and resets nextAsked, so that one move to the next word can be asked
// for again.
void EasySpellingGameManager::ShowWord() {
    state = State::waiting_input;
    nextAsked = false;
    WordCard& card = Card();
    const auto frame = [](const std::string& link, engine::Ref<engine::Image> image, SpriteRef fallback) {
        if (!image) return;
        if (link.empty()) return image->sprite(fallback);
        // The image may be gone when the download ends, so it is checked a second time. A failed
        // download shows the default picture.
        DownloadFuntion::Instance()->LoadSprite(link, [image, fallback](SpriteRef picture) {
            if (image) image->sprite(picture ? picture : fallback);
        });
    };
    frame(card.front_img_uri, frontcard, default_frontcard);
    frame(card.back_img_uri, backcard, default_backcard);
    if (cardCon) cardCon->SetActive(true);
    if (UIController) {
        UIController->DisplayChoices(choices);
        UIController->DisplayWord(card, currenrCardIndex);
    }
    const std::optional<SoundSubtitleData> sound = SoundSubtitleManager::Instance()->GetSubtitleData(card.sound_uri);
    if (sound && sound->audio) {
        SoundManager::Instance()->PlaySound(sound->audio);
        // If the clip ends before the word is solved this does nothing, because AskNextWord acts
        // only in State::result.
        StartCoroutine(ActivityFrame::After(sound->audio->length(), engine::BindTo(this, [this] { AskNextWord(); })));
    }
}

// Both the timer of ShowWord and the end of CorrectEffect call this. The state check drops calls
// for an unsolved word, and nextAsked lets only the first of the others through until ShowWord
// resets it.
void EasySpellingGameManager::AskNextWord() {
    if (state != State::result || nextAsked) return;
    nextAsked = true;
    if (UIController) UIController->NextWord();
}

// Returns whether the letter fits the position, ignoring case: on "Apple", index 4 with "E" is
// right. An index outside the word counts as a wrong answer, sound included.
bool EasySpellingGameManager::DropOn(std::int32_t index, const std::string& letter,
                                     EasySpellingWordHolderController* slot, SpriteRef cardSprite) {
    state = State::calculate_answser;
    const std::string& word = Card().text;
    const bool right = index >= 0 && static_cast<std::size_t>(index) < word.size() &&
                       Upper(word.substr(static_cast<std::size_t>(index), 1)) == Upper(letter);
    if (!right) {
        if (worngSound) SoundManager::Instance()->PlaySound(worngSound);
        // A wrong answer reopens the input here; after a right one CheckWinCondition chooses the
        // state.
        state = State::waiting_input;
        return false;
    }
    if (slot) slot->ShowAnswer(std::move(cardSprite));
    // The word's own spelling is passed on, not the card's. With "E" for a missing "e",
    // currentMissingChar would gain a second entry while the first stayed false, and the word
    // could never be completed.
    OnCorrect(word.substr(static_cast<std::size_t>(index), 1));
    return true;
}

void EasySpellingGameManager::ObjectInput(const RecogniseData& data) {
    ObjectInputManager* objects = ObjectInputManager::instance();
    // Only State::waiting_input lets a recognised object through, so whatever is recognised during
    // the celebration is ignored.
    if (!objects || !objects->GetActive() || state != State::waiting_input) return;
    state = State::calculate_answser;
    const WordCard& card = Card();
    for (std::int32_t at : card.missingWord) {
        const std::string letter = card.text.substr(static_cast<std::size_t>(at), 1);
        engine::Debug::Log(data.name + " looking for word " + letter);
        // The whole recognised name has to equal the letter apart from case: "b" matches "B", but
        // "ball" does not.
        if (Upper(data.name) != Upper(letter)) continue;
        engine::Debug::Log("Matching");
        if (UIController) UIController->DisplayMatchHolder(letter);
        return OnCorrect(letter);
    }
    // Reached only when none of the missing letters matched, since a match returns from inside the
    // loop.
    if (worngSound) SoundManager::Instance()->PlaySound(worngSound);
    state = State::waiting_input;
}

// Shared end of both input ways. The letter must already be proven right and spelled as in the
// word.
void EasySpellingGameManager::OnCorrect(const std::string& letter) {
    currentMissingChar.insert_or_assign(letter, true);
    if (UIController) UIController->SetRewardIcon(currenrCardIndex);
    CheckWinCondition();
    if (correctSound) SoundManager::Instance()->PlaySound(correctSound);
}

void EasySpellingGameManager::CheckWinCondition() {
    // all_of is true for an empty map, but OnCorrect has just entered a letter, so the map holds
    // at least one entry here.
    const bool done = std::all_of(currentMissingChar.begin(), currentMissingChar.end(),
                                  [](const auto& entry) { return entry.second; });
    if (!done) {
        state = State::waiting_input;
        return;
    }
    // CorrectEffect brings the volume back up at its end, so the two calls belong together.
    SoundManager::Instance()->LowMusicVolume();
    // Has to be set before the coroutine starts, because AskNextWord at its end accepts no other
    // state.
    state = State::result;
    WordCard& card = Card();
    const std::optional<SoundSubtitleData> sound = SoundSubtitleManager::Instance()->GetSubtitleData(card.sound_uri);
    const bool byClip = sound && sound->audio;
    // A word with neither clip nor message is spoken as its own text. This is written into the
    // deck's card before the coroutine starts, because CorrectEffect works on a copy of that card.
    if (!byClip && card.tts_message.empty()) {
        engine::Debug::Log("deck.cards[currenrCardIndex].text: " + card.text);
        card.tts_message = card.text;
    }
    StartCoroutine(CorrectEffect(!byClip));
}

// Shows the solved word, plays or speaks it, closes the panel and asks for the next word. With a
// clip of 2 s the panel starts to close after 3.75 s and the next word is asked for after 4.75 s.
engine::IEnumerator EasySpellingGameManager::CorrectEffect(bool bySpeech) {
    if (UIController && UIController->BlockRaycast) UIController->BlockRaycast->SetActive(true);
    // A copy is kept because the current card can change while the coroutine is suspended.
    const WordCard card = Card();
    ShowCelebrationPicture(card);
    if (correctText) {
        correctText->text(engine::ToLowerInvariant(card.text));
    }
    if (correctAnimator) correctAnimator->SetBool(CorrectPanelAnimateShow, true);
    co_await engine::WaitForSeconds(kCelebrationShown);
    if (bySpeech) {
        // The flag is shared with the speech callback, so it stays valid for whichever of the two
        // lives longer.
        auto spoken = std::make_shared<bool>(false);
        TtsManager::Instance()->Speak(card.tts_message, card.voice_name, [spoken] { *spoken = true; });
        // Named first: a capturing lambda made inside the awaited expression is destroyed twice by GCC 12.
        auto finished = [spoken] { return *spoken; };
        // The celebration goes on only once the speech callback has run.
        co_await engine::WaitUntil(finished);
    } else {
        const std::optional<SoundSubtitleData> sound =
            SoundSubtitleManager::Instance()->GetSubtitleData(card.sound_uri);
        if (auto* subtitles = SubTitleManager::Instance(); subtitles && sound && !sound->subtitle.empty())
            subtitles->StartSubTitle(sound->subtitle, nullptr, -1.0f);
        if (sound && sound->audio) {
            SoundManager::Instance()->PlaySound(sound->audio);
            // PlaySound does not hold up the coroutine, so the clip's length is waited out before
            // the subtitle ends.
            co_await engine::WaitForSeconds(sound->audio->length());
        }
        if (auto* subtitles = SubTitleManager::Instance()) subtitles->EndSub();
    }
    if (correctAnimator) correctAnimator->SetBool(CorrectPanelAnimateShow, false);
    // Leaves the panel time to close before the row changes.
    co_await engine::WaitForSeconds(kCelebrationEnd);
    if (UIController) UIController->CorrectWordEffect();
    SoundManager::Instance()->NormalMusicVolume();
    AskNextWord();
}

// The celebration shows the card's picture, a sprite-sheet card its frames in
// turn; the frames of an earlier word go first. The picture takes no touches:
// it stays over the word row, where the next word's letters are dropped.
void EasySpellingGameManager::ShowCelebrationPicture(const WordCard& card) {
    if (!correctImage) return;
    // Every animation on the image is removed, not just the remembered one, so that old frames do
    // not overwrite the new sprite.
    for (SpriteAnimate* frames : correctImage->gameObject()->GetComponents<SpriteAnimate>())
        engine::Object::Destroy(frames);
    imageSpriteAnimate = nullptr;
    correctImage->sprite(card.img);
    // A plain picture is complete at this point, and a card without a picture has nothing to
    // slice.
    if (!card.is_sprite_sheet || !card.img) return;
    const MMSpriteSheetData& sheet = card.sprite_sheet_data;
    imageSpriteAnimate = correctImage->gameObject()->AddComponent<SpriteAnimate>();
    imageSpriteAnimate->Setup(correctImage.get(), SpriteSlice::Slice(*card.img, sheet.column, sheet.row, 0, 0, 0),
                              sheet.frame_ms, sheet.loop_count, false, false);
    imageSpriteAnimate->PlayAnimate();
}

void EasySpellingGameManager::NextWord() {
    // Adding one on the left avoids size() - 1, which would wrap around for an empty deck. With
    // three cards the index goes 0, 1, 2, and then 3 < 3 fails and the game ends.
    if (static_cast<std::size_t>(currenrCardIndex) + 1 < deck.cards.size()) {
        ++currenrCardIndex;
        // The found letters belong to the word just finished; left in place they would mix with
        // those of the next one.
        currentMissingChar.clear();
        SetChoices();
        return;
    }
    state = State::gameover;
    Gameover();
}

// Closes the game in one of two ways: in video mode it starts the lesson's activity and returns
// without invoking OnGameover, otherwise it invokes OnGameover for its listeners.
void EasySpellingGameManager::Gameover() {
    if (UIController) {
        UIController->SetupEnable(false);
        if (UIController->bgBlurImage) UIController->bgBlurImage->SetActive(false);
    }
    engine::Debug::Log("gameover!!");
    if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Hide();
    if (SPL2GameManager::IsVideMode) {
        // The runner filled the wait for the lesson's videos: the lesson's activity starts now.
        if (LoadingPanel* panel = LoadingPanel::Instance()) panel->Hide();
        if (auto* manager = engine::Object::FindObjectOfType<ActivityManager>()) manager->StartActivity(false);
        return;
    }
    OnGameover.Invoke();
}

} // namespace MixAndMatch
