/*
 * Runs the word-card game as a chain of asynchronous steps: Play checks the sets and hands their
 * links to ValidateData, Download fetches the media, Begin opens the board, then ShowCard,
 * OfferSpeaking and Spoken go round once per card until OnEventCompleted is raised. cardObjs,
 * pictureLinks_ and clips_ share one index, so a card has the same position in all three. play_
 * numbers the current play, and a download answer that carries an older number is dropped.
 * answered_ counts the answers and must be set before the first download is asked for.
 */
#include "activities/dictionary/DicGamifyManager.h"

#include "activities/frame/ActivityFrame.h"
#include "activities/cards/swipe/SwipeManager.h"

#include "speechscreens/buttons/SttButton.h"

#include "backend/net/ValidateData.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalPause.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace DicGamify {

namespace {

// The pause between a card's sound and the speak button coming up.
constexpr float kAfterSoundSeconds = 0.3f;
// The music plays under the cards' sounds.
constexpr float kMusicVolume = 0.5f;
// The set's music, introduction and background.
constexpr std::size_t kSetMedia = 3;

// What keeps a card from being shown and heard, or nothing.
std::optional<std::string> CardFault(const DicGamify_Card& card, const std::string& setId) {
    // The text is checked first because the two messages below name the card by it.
    if (card.text.empty()) return "A card without text in content set " + setId;
    if (card.img_uri.empty()) return "No picture for " + card.text + " in content set " + setId;
    if (card.sound_uri.empty()) return "No sound for " + card.text + " in content set " + setId;
    return std::nullopt;
}

} // namespace

void DicGamifyManager::Prepare() {
    // A game handed over again starts afresh.
    Restart();
    ListenToSwipeGame();
    if (LoadingPanel* panel = LoadingPanel::Instance()) panel->Show(false, LoadingPanel::Mode::Normal);
}

void DicGamifyManager::Restart() {
    // Stopping the coroutines ends the waits after the introduction and after a card's sound.
    // Downloads already under way are not stopped by this; the new number in play_ makes their
    // answers stale instead.
    StopAllCoroutines();
    cardIndex = -1;
    ++play_;
}

void DicGamifyManager::ListenToSwipeGame() {
    // Prepare can run more than once, and a second listener would call Finish twice for one swipe
    // game. The flag is set only once a swipe game is found, so a later Prepare looks again.
    if (swipeHeard_) return;
    SwipeManager* swipe = gameObject()->GetComponentInChildren<SwipeManager>(true);
    if (!swipe) return;
    swipeHeard_ = true;
    swipe->OnEventCompleted.Add(this, [this] { Finish(); });
}

void DicGamifyManager::OnEnd() {
    DownloadFuntion::Instance()->RemoveAssetAll();
    if (UniversalPause* pause = UniversalPause::Instance()) pause->SetEvent(&ValidateData::OpenHome, nullptr, nullptr);
}

// The words of the sets are recorded before their cards are checked: a faulty card
// still leaves the lesson's words taught.
void DicGamifyManager::Play(std::vector<DicGamify_JsonData> sets) {
    // Each answer starts the play afresh: the answers of two hand-overs never play at once.
    Restart();
    cardObjs.clear();
    pictureLinks_.clear();
    std::vector<std::string> links;
    for (const DicGamify_JsonData& set : sets) {
        // The first fault ends the whole play before anything is downloaded, even if the other
        // sets are sound.
        if (set.cards.empty()) return ActivityFrame::ShowFaultyContent("No card in content set " + set._id);
        for (const DicGamify_Card& card : set.cards) {
            if (auto fault = CardFault(card, set._id)) return ActivityFrame::ShowFaultyContent(*fault);
            // The picture stays null until its download answers; the sound is kept as a link here
            // and its clip goes to clips_.
            cardObjs.push_back({card.text, nullptr, card.sound_uri});
            pictureLinks_.push_back(card.img_uri);
        }
        const std::vector<std::string> own = set.GetURI();
        links.insert(links.end(), own.begin(), own.end());
    }
    if (!sets.empty()) {
        bgmLink_ = sets.front().bgm_uri;
        introLink_ = sets.front().introduction_voice_uri;
        backgroundLink_ = sets.front().background_image_uri;
    }
    // The number is copied now, so if Restart has run by the time the links are answered, say play
    // 1 answering when play_ is 2, nothing is downloaded for the old play.
    const auto linked = engine::BindTo(this, [this, play = play_] {
        if (Current(play)) Download();
    });
    ValidateData::Instance()->Link(links, linked);
}

void DicGamifyManager::Download() {
    // Sized before any download starts, because the answers write to clips_[i] in whatever order
    // they come.
    clips_.assign(cardObjs.size(), nullptr);
    BGM = intro_ = nullptr;
    failed_ = false;
    const std::uint32_t play = play_;
    // Every picture and every sound answers once; the play begins after the last answer.
    const auto begin = engine::BindTo(this, [this] {
        if (!failed_) Begin();
    });
    // Two answers per card plus three for the set: 2 cards wait for 2 * 2 + 3 = 7 answers.
    answered_ = ActivityFrame::AfterAll(cardObjs.size() * 2 + kSetMedia, begin);
    DownloadSetMedia(play);
    for (std::size_t i = 0; i < cardObjs.size(); ++i) {
        const std::string sound = cardObjs[i].audioClip;
        DownloadFuntion::Instance()->LoadSound(
            sound, engine::BindTo(this, [this, play, i, sound](std::shared_ptr<engine::AudioClip> clip) {
                // A stale answer must neither write into the new play's clips_ nor count towards
                // its answered_.
                if (!Current(play)) return;
                // A failed sound returns without counting, so the total is never reached and the
                // play does not begin.
                if (!clip) return Fail("Sound not found: " + sound);
                clips_[i] = std::move(clip);
                answered_();
            }));
    }
    for (std::size_t i = 0; i < cardObjs.size(); ++i) {
        const std::string picture = pictureLinks_[i];
        DownloadFuntion::Instance()->LoadSprite(
            picture, engine::BindTo(this, [this, play, i, picture](std::shared_ptr<engine::Sprite> sprite) {
                if (!Current(play)) return;
                if (!sprite) return Fail("Picture not found: " + picture);
                cardObjs[i].imgSpr = std::move(sprite);
                answered_();
            }));
    }
}

// The helper keeps its target by reference until the sound arrives, so the target has to be a
// member, as BGM and intro_ are; a local would be gone by then.
void DicGamifyManager::DownloadSetMedia(std::uint32_t play) {
    const auto sound = [this, play](const std::string& link, std::shared_ptr<engine::AudioClip>& into) {
        // An empty link still counts as an answer; otherwise the total would stay one short and
        // the cards would never start.
        if (link.empty()) return answered_();
        DownloadFuntion::Instance()->LoadSound(
            link, engine::BindTo(this, [this, play, link, &into](std::shared_ptr<engine::AudioClip> clip) {
                if (!Current(play)) return;
                if (!clip) engine::Debug::LogWarning("Sound not found: " + link);
                // A missing sound leaves the target null, which Begin takes as no music or no
                // introduction.
                into = std::move(clip);
                answered_();
            }));
    };
    sound(bgmLink_, BGM);
    sound(introLink_, intro_);
    if (backgroundLink_.empty()) return answered_();
    DownloadFuntion::Instance()->LoadSprite(backgroundLink_,
                                            engine::BindTo(this, [this, play](std::shared_ptr<engine::Sprite> sprite) {
                                                if (!Current(play)) return;
                                                if (!sprite)
                                                    engine::Debug::LogWarning("Picture not found: " + backgroundLink_);
                                                else if (backgroundImage) backgroundImage->sprite(std::move(sprite));
                                                answered_();
                                            }));
}

// The board over its background, the music, then the introduction before the first card.
void DicGamifyManager::Begin() {
    if (LoadingPanel* panel = LoadingPanel::Instance()) panel->Hide();
    ShowBoard();
    // The pause menu shows once the cards play; its exit leads home.
    if (UniversalPause* pause = UniversalPause::Instance()) pause->SetEvent(&ValidateData::OpenHome, nullptr, nullptr);
    SoundManager* sounds = SoundManager::Instance();
    if (BGM && sounds) sounds->PlayMusic(BGM, kMusicVolume);
    // Without an introduction the first card comes at once; with one, it waits for the length of
    // the clip.
    if (!intro_) return ShowCard(0);
    if (sounds) sounds->PlaySound(intro_);
    StartCoroutine(ActivityFrame::After(intro_->length(), engine::BindTo(this, [this] { ShowCard(0); })));
}

void DicGamifyManager::Fail(const std::string& what) {
    // Several downloads of one play may fail, but just the first is reported; Download clears the
    // flag for the next play.
    if (failed_) return;
    failed_ = true;
    ActivityFrame::ShowFaultyContent(what);
}

void DicGamifyManager::ShowCard(std::size_t index) {
    cardIndex = static_cast<std::int32_t>(index);
    const DicGamify_CardObj& card = cardObjs[index];
    if (cardImage) cardImage->sprite(card.imgSpr);
    if (cardText) cardText->text(card.word);
    // The button stays hidden while the word sounds, and OfferSpeaking brings it back.
    if (sttButton) sttButton->gameObject()->SetActive(false);
    const std::shared_ptr<engine::AudioClip>& clip = clips_[index];
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(clip);
    // The clip is not null here, since a missing card sound keeps the play from beginning. A clip
    // of 1.2 seconds gives a wait of 1.5 seconds.
    StartCoroutine(
        ActivityFrame::After(clip->length() + kAfterSoundSeconds, engine::BindTo(this, [this] { OfferSpeaking(); })));
}

void DicGamifyManager::OfferSpeaking() {
    // Without a button the cards move on by themselves, each after its sound.
    if (!sttButton) return Spoken();
    // One listener serves all the cards. Adding another for each card would run Spoken several
    // times after one try and skip cards.
    if (!spokenHeard_) sttButton->OnSpeakFinished.Add(this, [this](std::string) { Spoken(); });
    spokenHeard_ = true;
    sttButton->SetReferenceTexts({cardObjs[static_cast<std::size_t>(cardIndex)].word});
    sttButton->gameObject()->SetActive(true);
}

// What was said is not looked at: any finished try moves on. With 3 cards, index 1 leads to card
// 2, and index 2 gives next = 3, which ends the game.
void DicGamifyManager::Spoken() {
    if (sttButton) sttButton->gameObject()->SetActive(false);
    const std::size_t next = static_cast<std::size_t>(cardIndex) + 1;
    if (next < cardObjs.size()) return ShowCard(next);
    OnEventCompleted.Invoke();
}

} // namespace DicGamify
