/*
 * Runs the swipe game from a loaded set to its last card. LoadDataToObj draws one question per
 * card and fetches the media; once every picture request has been answered and the sounds are
 * settled, the loading screen goes, the introduction is spoken and PlayQuiz shows the first card.
 * A right answer passes through animation events: the card returns to the centre, the feedback is
 * heard out, and EndRound flips to the next card or ends the game. countQuiz is the current turn
 * throughout, while isFliped and isDraging decide whether the card may be answered.
 */
#include "activities/cards/swipe/SwipeManager.h"
#include "activities/cards/swipe/SwipeCardDisplay.h"
#include "activities/cards/swipe/SwipeSoundManager.h"

#include "activities/frame/ActivityFrame.h"

#include "learning/TrainerCtrl.h"
#include "learning/rewards/HomeButton.h"
#include "learning/video/SoundSubtitleManager.h"
#include "learning/video/SubTitleManager.h"

#include "speech/tts/TtsManager.h"

#include "backend/net/ValidateData.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/files/Services.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalPause.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Object.h"
#include "engine/math/Random.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// The word sounds and feedback sentences are fetched with a few tries: the start waits for them.
constexpr int kSoundTries = 15;
constexpr int kSoundTimeOut = 60;
// How long the first turn's finger shows before the card may be answered.
constexpr float kFingerSeconds = 4.5f;
// The opening sound plays this long before the first card may flip.
constexpr float kOpeningSeconds = 1.0f;
// The back flip's time before the next card comes up.
constexpr float kNextCardSeconds = 1.25f;
// The card's step to the centre after a right answer, and the celebration after it.
constexpr float kCentreSeconds = 0.1f;
constexpr float kCelebrationSeconds = 0.35f;

SubTitleManager* Subtitles() { return engine::Object::FindObjectOfType<SubTitleManager>(); }

void EndSubtitle() {
    if (SubTitleManager* subtitles = Subtitles()) subtitles->EndSub();
}

// Null both for a link without an entry and for an entry whose clip never arrived, so callers can
// treat the two alike.
std::shared_ptr<engine::AudioClip> HeldClip(const std::string& link) {
    const std::optional<SoundSubtitleData> data = SoundSubtitleManager::Instance()->GetSubtitleData(link);
    return data ? data->audio : nullptr;
}

} // namespace

// The strings are the names animation events call. Renaming a method does no harm, but changing a
// string cuts the animation off from the step it drives.
SwipeManager::SwipeManager() {
    RegisterAnimationEvent("SetIsFliped", [this] { SetIsFliped(); });
    RegisterAnimationEvent("SetFlip", [this] { SetFlip(); });
    RegisterAnimationEvent("CallBackFromAnim", [this] { CallBackFromAnim(); });
    RegisterAnimationEvent("CallbackFromEventswipeAnimator", [this] { CallbackFromEventswipeAnimator(); });
}

// The resting place has to be read before the first drag moves the card; both ways back to the
// centre aim at it.
void SwipeManager::Start() {
    if (dragObj) centerRectPosition = dragObj->GetCardRect()->anchoredPosition();
}

void SwipeManager::LoadDataToObj(const SwipeJsonList& set) {
    set_ = set;
    swipeQuizDisplayList.clear();
    // One count per card, set before any request goes out. Each card asks for exactly one picture,
    // so the count reaches zero once all have answered. A set without cards would never get there,
    // which is why SwipeActivity::Faulty turns it away.
    pictureCount = static_cast<std::int32_t>(set.cards.size());
    std::vector<std::string> sounds;
    if (!set.introduction_voice_uri.empty()) sounds.push_back(set.introduction_voice_uri);
    for (const SwipeCardData& card : set.cards)
        for (const std::string* link : {&card.sound_uri, &card.correct_sound_uri, &card.wrong_sound_uri})
            if (!link->empty()) sounds.push_back(*link);
    LoadSounds(sounds);

    // The set has one background, whichever card is built.
    if (set.background_image_uri.empty()) {
        RandomBackground();
    } else {
        DownloadFuntion::Instance()->LoadSprite(set.background_image_uri,
                                                engine::BindTo(this, [this](std::shared_ptr<engine::Sprite> picture) {
                                                    // A failed download falls back to a built-in
                                                    // background as well.
                                                    if (!picture) return RandomBackground();
                                                    if (bgImg) bgImg->sprite(picture);
                                                }));
    }

    std::vector<std::string> pictures;
    for (const SwipeCardData& card : set.cards) {
        // An even draw: 0.3 makes the question true and shows the card's own picture, 0.7 makes it
        // false and takes one of the wrong pictures if the card has any.
        bool isCorrect = engine::Random::value() < 0.5f;
        SwipeCard question;
        if (!isCorrect && !card.wrong_image_uri.empty()) {
            question.isHasWrongImage = true;
            pictures.push_back(card.wrong_image_uri[static_cast<std::size_t>(
                ActivityFrame::DrawPosition(card.wrong_image_uri.size()))]);
        } else {
            // A false question borrows another word's picture when the turn comes; a set
            // without one has no picture that is not its word, so the question is true.
            const bool anotherWord = std::any_of(set.cards.begin(), set.cards.end(),
                                                 [&](const SwipeCardData& other) { return other.text != card.text; });
            if (!isCorrect && !anotherWord) isCorrect = true;
            pictures.push_back(card.img_uri);
        }
        question.isCorrect = isCorrect;
        question.text = card.text;
        question.article = card.article;
        question.tts_word = card.word_tts_message;
        question.voice_name = card.word_voice_name;
        question.sound_uri = card.sound_uri;
        // Feedback follows the drawn truth, not the side the child chose. It is heard only after a
        // right answer, so a false question recognised as false plays the "wrong" texts.
        question.answer_tts = isCorrect ? card.correct_tts_message : card.wrong_tts_message;
        question.answer_voice_name = isCorrect ? card.correct_voice_name : card.wrong_voice_name;
        question.answer_uri = isCorrect ? card.correct_sound_uri : card.wrong_sound_uri;
        swipeQuizDisplayList.push_back(std::move(question));
        LoadFace(card.back_img_uri, back_card, default_back_card);
        LoadFace(card.front_img_uri, front_card, default_front_card);
    }

    // The downloads start once every question exists, so an answer that comes at once finds its turn.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // A card without a link still has to be counted, or the game would wait for a picture
        // nobody requested.
        if (pictures[i].empty()) {
            PictureAnswered();
            continue;
        }
        DownloadFuntion::Instance()->LoadSprite(
            pictures[i], engine::BindTo(this, [this, i](std::shared_ptr<engine::Sprite> picture) {
                // The question is found by its index, checked against the list as it is when the
                // answer comes. A failed picture leaves the sprite empty but is counted all the
                // same, so it cannot hold up the start.
                if (picture && i < swipeQuizDisplayList.size()) swipeQuizDisplayList[i].img_Spr = picture;
                PictureAnswered();
            }));
    }
}

void SwipeManager::RandomBackground() {
    if (!bgImg || randomBgImg.empty()) return;
    bgImg->sprite(randomBgImg[static_cast<std::size_t>(ActivityFrame::DrawPosition(randomBgImg.size()))]);
}

// An empty link shows the fallback at once; a failed download leaves the face as it was.
void SwipeManager::LoadFace(const std::string& link, engine::Ref<engine::Image> face,
                            std::shared_ptr<engine::Sprite> fallback) {
    if (link.empty()) {
        if (face) face->sprite(fallback);
        return;
    }
    // The face is checked apart from this owner: the image may be gone.
    DownloadFuntion::Instance()->LoadSprite(link, engine::BindTo(this, [face](std::shared_ptr<engine::Sprite> picture) {
                                                if (face && picture) face->sprite(picture);
                                            }));
}

void SwipeManager::LoadSounds(const std::vector<std::string>& links) {
    // With nothing to load the start need not wait for sounds.
    soundsReady = links.empty();
    if (soundsReady) return;
    engine::Ref<SwipeManager> self(this);
    // Free: the clips go to the subtitle service also when the game is gone; only the count is the game's.
    SoundSubtitleManager::Instance()->LoadSoundSubtitle(links, [self, links] {
        // Shared by all the callbacks, since they outlive this function. Three links count 3, 2,
        // 1, 0, and the last one to answer sets soundsReady. Failed clips and repeated links count
        // too, so the number always matches the requests made.
        auto pending = std::make_shared<std::size_t>(links.size());
        for (const std::string& link : links)
            Quor::Services::LoadAudioClipParseTypeAsync(
                link, kSoundTries, kSoundTimeOut, [self, link, pending](std::shared_ptr<engine::AudioClip> clip) {
                    if (clip) SoundSubtitleManager::Instance()->AssignAudioClip(link, clip);
                    if (--*pending == 0 && self) self->soundsReady = true;
                });
    });
}

// With three cards the third call brings the count to 0 and starts the game; the started flag
// keeps it from starting twice.
void SwipeManager::PictureAnswered() {
    if (--pictureCount != 0 || started) return;
    started = true;
    CheckStart(set_);
}

// Waits for the sounds, then for the loading screen to be gone, so that the introduction is not
// spoken behind it. The set is captured by value because both steps run after this call has
// returned.
void SwipeManager::CheckStart(const SwipeJsonList& set) {
    StartCoroutine(
        ActivityFrame::When(engine::BindTo(this, [this] { return soundsReady; }), engine::BindTo(this, [this, set] {
                                if (LoadingSceneManager* loading = LoadingSceneManager::Instance())
                                    loading->Hide(engine::BindTo(this, [this, set] { Introduce(set); }));
                                else Introduce(set);
                            })));
}

// Speaks the held introduction clip, or else the text, or else nothing; each way ends in
// SwipeAfterSpeak. The opening sound's timer runs beside it, so without any speech PlayQuiz is
// reached at once and its flip still waits for sfxStart.
void SwipeManager::Introduce(const SwipeJsonList& set) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound("Open_Game");
    StartCoroutine(ActivityFrame::After(kOpeningSeconds, engine::BindTo(this, [this] { sfxStart = true; })));
    if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Show();
    auto next = engine::BindTo(this, [this] { SwipeAfterSpeak(); });
    if (std::shared_ptr<engine::AudioClip> clip = HeldClip(set.introduction_voice_uri)) {
        // Read without a check below: a clip from HeldClip means that the entry exists.
        const std::optional<SoundSubtitleData> data =
            SoundSubtitleManager::Instance()->GetSubtitleData(set.introduction_voice_uri);
        SubTitleManager* subtitles = Subtitles();
        if (subtitles && !data->subtitle.empty()) subtitles->StartSubTitle(data->subtitle, nullptr, -1.0f);
        TrainerCtrl::Instance()->Talk(clip, next);
    } else if (!set.tts_message.empty()) {
        TtsManager::Instance()->Speak(set.tts_message, set.voice_name, next);
    } else {
        next();
    }
}

void SwipeManager::SwipeAfterSpeak() {
    EndSubtitle();
    // The home action captures nothing, so it does not depend on this manager still being there
    // when it is pressed.
    if (UniversalPause* pause = UniversalPause::Instance())
        pause->SetEvent(
            [] {
                if (UniversalPause* shown = UniversalPause::Instance()) shown->Hide();
                ValidateData::OpenHome();
            },
            nullptr, nullptr);
    PlayQuiz();
}

void SwipeManager::PlayQuiz() {
    // Guards the index below against an empty list and against a call after the last turn.
    if (countQuiz < 0 || static_cast<std::size_t>(countQuiz) >= swipeQuizDisplayList.size()) return;
    const SwipeCard& card = swipeQuizDisplayList[static_cast<std::size_t>(countQuiz)];
    engine::Debug::Log(card.text);
    if (!dragObj) return;
    dragObj->isCorrect = card.isCorrect;
    std::shared_ptr<engine::Sprite> picture = card.img_Spr;
    // A false question without a wrong picture of its own borrows one. Words are compared rather
    // than positions: with cat, cat and dog, a false cat can only borrow from dog, never from the
    // other cat.
    if (!card.isCorrect && !card.isHasWrongImage) {
        std::vector<std::shared_ptr<engine::Sprite>> others;
        for (const SwipeCard& other : swipeQuizDisplayList)
            if (other.text != card.text) others.push_back(other.img_Spr);
        if (!others.empty()) picture = others[static_cast<std::size_t>(ActivityFrame::DrawPosition(others.size()))];
    }
    dragObj->Img_Spr(picture);
    // The picture is already in place before the flip shows it. Only the first turn can really
    // wait here, as sfxStart stays true from then on.
    StartCoroutine(ActivityFrame::When(
        engine::BindTo(this, [this] { return sfxStart; }), engine::BindTo(this, [this] {
            // Looked up again by countQuiz, since this runs later and the reference above belongs
            // to the finished call.
            const SwipeCard& shown = swipeQuizDisplayList[static_cast<std::size_t>(countQuiz)];
            Flip();
            if (titleQuizTxt && titleQuizTxt->enabled())
                titleQuizTxt->text(std::string(TITLE_TEXT) + " " + shown.article + " " + shown.text + " ?");
            // Undoes the locks of the previous answer. The card still cannot be answered until
            // SetIsFliped sets isFliped.
            if (blockUI) blockUI->SetActive(false);
            CardTakesHits(true);
            isDraging = false;
            ActivityFrame::PlayIntroduction(this, shown.sound_uri, shown.tts_word, shown.voice_name, nullptr);
        })));
}

// On the very first turn the finger is shown for 4.5 seconds and the card stays locked meanwhile;
// on later turns it opens at once.
void SwipeManager::SetIsFliped() {
    if (countQuiz != 0 || isFingered) {
        isFliped = true;
        return;
    }
    if (fingerObj) fingerObj->SetActive(true);
    StartCoroutine(ActivityFrame::After(kFingerSeconds, engine::BindTo(this, [this] {
                                            if (fingerObj) fingerObj->SetActive(false);
                                            isFingered = true;
                                            isFliped = true;
                                        })));
}

// Closes the card to drags, drops and taps until the next SetIsFliped.
void SwipeManager::SetFlip() { isFliped = false; }

void SwipeManager::Flip() {
    if (swipeSoundManager) swipeSoundManager->PlaySoundEffect(SoundEffectType::CardFlip1, 1.0f);
    if (swipeAnimator) swipeAnimator->SetBool("IsFlip", true);
}

void SwipeManager::BackFlip() {
    if (swipeSoundManager) swipeSoundManager->PlaySoundEffect(SoundEffectType::CardFlip2, 1.0f);
    if (swipeAnimator) swipeAnimator->SetBool("IsFlip", false);
}

void SwipeManager::CardTakesHits(bool takesHits) {
    if (!dragObj) return;
    if (auto* group = dragObj->GetComponent<engine::CanvasGroup>()) group->blocksRaycasts(takesHits);
}

// The answer is the truth the chosen zone stands for, not whether the child was right; both
// callers have checked the match already. A false card on the "false" zone arrives here with
// answer false.
void SwipeManager::CorrectAnswer(bool answer, const std::string&) {
    GoToCenterCard(answer);
    const SwipeCard& card = swipeQuizDisplayList[static_cast<std::size_t>(countQuiz)];
    // The feedback has a sound link but no clip was loaded, so it is skipped and counted as
    // spoken; otherwise the round would wait for it forever.
    if (!card.answer_uri.empty() && !HeldClip(card.answer_uri)) {
        isEndSpeakCorrect = true;
    } else {
        ActivityFrame::PlayIntroduction(this, card.answer_uri, card.answer_tts, card.answer_voice_name,
                                        engine::BindTo(this, [this] { isEndSpeakCorrect = true; }));
    }
    if (swipeSoundManager) swipeSoundManager->PlaySoundEffect(SoundEffectType::correct, 1.0f);
}

// Only a sound: the turn, the card and the locks stay as they are, so the child can try again.
void SwipeManager::WrongAnswer() {
    if (swipeSoundManager) swipeSoundManager->PlaySoundEffect(SoundEffectType::wrong, 1.0f);
}

// Keeps the chosen side for CallBackFromAnim, which needs it only after the shrinking has begun,
// and locks the card until PlayQuiz releases it.
void SwipeManager::GoToCenterCard(bool check) {
    checkEvent = check;
    isDraging = true;
    if (swipeAnimator) swipeAnimator->SetTrigger("ScaleDown");
}

// Slides the card from where it was let go to the centre in 0.1 seconds, then triggers the
// celebration of the chosen side. The effect follows 0.35 seconds later, about 0.45 seconds after
// this call.
void SwipeManager::CallBackFromAnim() {
    if (!dragObj) return;
    engine::RectTransform* card = dragObj->GetCardRect();
    QuorTweenEctensions::TweenRectTrans(
        card, Quor::Rtype::AnchoredPosition, EasingType::Linear, card->anchoredPosition(), centerRectPosition,
        kCentreSeconds, 0.0f, engine::BindTo(this, [this] {
            if (swipeAnimator) swipeAnimator->SetTrigger(checkEvent ? "IsCorrectAnswer" : "IsCorrectWrongAnswer");
            StartCoroutine(ActivityFrame::After(kCelebrationSeconds, engine::BindTo(this, [this] {
                                                    if (swipeSoundManager)
                                                        swipeSoundManager->PlaySoundEffect(SoundEffectType::Fx, 1.0f);
                                                    if (correctFx) correctFx->Play();
                                                })));
        }));
}

// The animation and the spoken feedback may end in either order; the round closes only after both.
void SwipeManager::CallbackFromEventswipeAnimator() {
    StartCoroutine(ActivityFrame::When(
        engine::BindTo(this, [this] { return isEndSpeakCorrect; }), engine::BindTo(this, [this] {
            StartCoroutine(ActivityFrame::After(SETUP_TIME_WAIT_END_QUIZ, engine::BindTo(this, [this] {
                                                    // Reset before the next turn, which would otherwise
                                                    // not wait for its own feedback.
                                                    isEndSpeakCorrect = false;
                                                    EndRound();
                                                })));
        })));
}

void SwipeManager::CheckGoBackCenterCard() {
    if (!dragObj) return;
    engine::RectTransform* card = dragObj->GetCardRect();
    QuorTweenEctensions::TweenRectTrans(card, Quor::Rtype::AnchoredPosition, easing, card->anchoredPosition(),
                                        centerRectPosition, speedAnim, 0.0f,
                                        [] { engine::Debug::Log("isDrag CheckGoBackCenterCard"); });
}

// Clears all four because the caller does not know which zone set one.
void SwipeManager::OutZoneCancelAll() {
    if (!swipeAnimator) return;
    for (const char* name : {"IsRightTrue", "IsRightFalse", "IsLeftTrue", "IsLeftFalse"})
        swipeAnimator->SetBool(name, false);
}

// In these names Right and Left are the side, and True and False say whether the zone matches the
// card. A false card over a left zone that means "false" therefore sets "IsLeftTrue".
void SwipeManager::InZoneRightCorrect() {
    if (swipeAnimator) swipeAnimator->SetBool("IsRightTrue", true);
}
void SwipeManager::InZoneRightWrong() {
    if (swipeAnimator) swipeAnimator->SetBool("IsRightFalse", true);
}
void SwipeManager::InZoneLeftCorrect() {
    if (swipeAnimator) swipeAnimator->SetBool("IsLeftTrue", true);
}
void SwipeManager::InZoneLeftWrong() {
    if (swipeAnimator) swipeAnimator->SetBool("IsLeftFalse", true);
}

// With three cards, counts 1 and 2 bring up another card and 3 ends the game.
void SwipeManager::EndRound() {
    ++countQuiz;
    engine::Debug::Log("isDrag EndRound");
    if (static_cast<std::size_t>(countQuiz) < swipeQuizDisplayList.size()) {
        BackFlip();
        // PlayQuiz swaps the picture, so it waits until the card has had 1.25 seconds to turn its
        // back; earlier, the next picture would show on the old turn.
        StartCoroutine(ActivityFrame::After(kNextCardSeconds, engine::BindTo(this, [this] { PlayQuiz(); })));
        return;
    }
    for (const engine::Ref<engine::GameObject>& hidden : {cardDrag, correctObj, wrongObj})
        if (hidden) hidden->SetActive(false);
    EndGame();
}

void SwipeManager::EndGame() {
    StartCoroutine(ActivityFrame::After(SETUP_TIME_WAIT_ENDGAME, engine::BindTo(this, [this] { EndActivity(); })));
}

// SwipeActivity listens to this event and finishes the activity.
void SwipeManager::EndActivity() {
    engine::Debug::Log("EndActivity SwipeGame");
    OnEventCompleted.Invoke();
}
