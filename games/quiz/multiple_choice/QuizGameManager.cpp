/*
 * Runs a quiz from the first link check to the result screen. DownLoad opens a round by requesting
 * its pictures, DownLoadSuccess picks a layout once they are in, and PrePareData shows the
 * question, the first time after the intro and countdown. Answer scores the reply, and
 * ClearAnswerAndChoice raises round and returns to DownLoad, which goes to EndCondition after the
 * last question. The callbacks share round and listSpriteChoice, so the list must be empty when a
 * round starts loading.
 */
#include "games/quiz/multiple_choice/QuizGameManager.h"
#include "games/quiz/multiple_choice/ChoiceScript.h"
#include "games/quiz/multiple_choice/Progress.h"
#include "games/quiz/multiple_choice/QuizGameUI.h"
#include "games/quiz/multiple_choice/QuizParts.h"

#include "learning/WaitExtention.h"
#include "learning/characters/ChineseGreeting.h"
#include "learning/rewards/HomeButton.h"

#include "speech/tts/TtsManager.h"
#include "speech/tts/TtsReuse.h"

#include "backend/localization/StringExtension.h"
#include "backend/net/ValidateData.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/files/Loader.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/UniversalPause.h"
#include "foundation/ui/VorlexDialog.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf16.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Quiz {
namespace {

constexpr int kIntroTries = 60;
constexpr int kIntroTimeOut = 15;
constexpr float kNextRoundDelay = 0.5f;
constexpr float kRevealStart = 0.5f;
constexpr float kPanelPopup = 1.0f;
constexpr float kChoicePulse = 0.4f;
constexpr float kPronouncePulse = 0.5f;
constexpr float kPulseScale = 1.3f;
constexpr float kListenPanelX = -258.0f;
constexpr float kEmojiGrow = 0.5f;
constexpr float kDovoScale = 18.0f;
constexpr float kDovoDelay = 1.0f;
constexpr float kButtonsGrow = 0.3f;
constexpr float kEncouragementDelay = 1.0f;
constexpr float kTypingDelay = 0.75f;
constexpr float kLowBand = 30.0f;
constexpr float kMiddleBand = 60.0f;
constexpr const char* kPopupState = "popup";
constexpr const char* kRightAnswer = "Yes, the answer is ";
constexpr const char* kRightAnswerChinese = "是的，答案是";

struct EncouragementTexts {
    const char* english;
    const char* chinese;
};
// Ordered from the lowest result to the highest, because the number returned by Band is the index.
constexpr std::array<EncouragementTexts, 3> kEncouragements = {{
    {"Keep trying!\n You can do it!", "继续尝试！\n 你能行的！"},
    {"Nice Job!\n Keep up the good work!", "不错的工作！\n 保持良好的工作！"},
    {"Great Job!\n You\u2019re doing amazing!", "做得好！\n 你做得太棒了！"},
}};

void GoHome() {
    if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::newLearningPath);
}

// A null object is ignored, so callers pass optional scene objects without a test; `after` is the
// delay before the tween starts.
void Scale(engine::GameObject* object, engine::Vector3 from, engine::Vector3 to, float seconds, float after = 0.0f) {
    if (!object) return;
    QuorTweenEctensions::TweenTranfrom(object->transform(), Quor::Ttype::Scale, EasingType::Linear, from, to, seconds,
                                       after, nullptr);
}

void PlayState(engine::GameObject* object, const char* state) {
    if (!object) return;
    if (auto* animator = object->GetComponent<engine::Animator>()) animator->Play(state);
}

// A whole number as it is written, without a fraction ("3").
std::string WholeNumber(float value) { return std::to_string(static_cast<long long>(std::lround(value))); }

// part * 100 / whole, and no rate (not a number) for a whole of none.
float Rate(float part, std::int32_t whole) {
    // The NaN is carried on deliberately: Count skips its counting loop for it, and Band puts it
    // in the top band.
    if (whole == 0) return std::numeric_limits<float>::quiet_NaN();
    return part * 100.0f / static_cast<float>(whole);
}

} // namespace

void QuizGameManager::Start() {
    if (auto* pause = UniversalPause::Instance()) {
        pause->SetEvent(
            [] {
                if (auto* back = UniversalBack::Instance()) back->HideButton();
                GoHome();
            },
            nullptr, nullptr);
    }
}

void QuizGameManager::Play(QuestionFrom set, std::string id, std::function<void()> gameOver) {
    // The game has one entry: a second start while a set loads or plays is dropped.
    if (!gameID.empty()) return engine::Debug::LogWarning("[Quiz] already playing " + gameID);
    gameData = std::move(set);
    gameID = std::move(id);
    gameOver_ = std::move(gameOver);
    engine::Debug::Log("***GameID = " + gameID);
    // front() needs at least one question, which QuizGameActivity::Unplayable has checked. Only
    // the first question's picture goes into this link check.
    ValidateData::Instance()->Link(gameData.question_list.front().GetURI(),
                                   engine::BindTo(this, [this] { DownLoad(); }));
}

// The index is not tested, so this may be called only while round is below the number of
// questions; DownLoad checks that before a round begins.
const Question& QuizGameManager::CurrentQuestion() const {
    return gameData.question_list[static_cast<std::size_t>(round)];
}

std::int32_t QuizGameManager::GetAnswerIndex() const { return CurrentQuestion().answer_index; }

void QuizGameManager::DownLoad() {
    IsLoadQuestionFailed = false;
    IsLoadChoiceFailed = false;
    // With five questions the rounds are 0 to 4, and round 5 leads to the results. The skip in
    // DownLoadSuccess relies on this test too, as it may step past the last question.
    if (round >= static_cast<std::int32_t>(gameData.question_list.size())) {
        if (auto* panel = LoadingPanel::Instance()) panel->Hide();
        return EndCondition();
    }
    if (round > 0) ReleasePrevious();
    RequestPictures();
}

void QuizGameManager::ReleasePrevious() {
    // round has already moved on, so the finished question is one back; the caller makes sure that
    // round is above 0.
    const Question& previous = gameData.question_list[static_cast<std::size_t>(round - 1)];
    DownloadFuntion* cache = DownloadFuntion::Instance();
    if (previous.HasPicture()) cache->RemoveAsset(previous.question_url);
    for (const std::string& choice : previous.choice) cache->RemoveAsset(choice);
}

void QuizGameManager::RequestPictures() {
    const Question& question = CurrentQuestion();
    // The previous picture must go first, or DownLoadSuccess would take it for this round's and
    // choose a layout too early.
    mQuestionImage = nullptr;
    DownloadFuntion* cache = DownloadFuntion::Instance();
    // Without a picture to wait for, a spoken question gets its layout here and a text question is
    // skipped. The skip opens the next round inside this call, but `question` still refers to the
    // old text question, so the type test below ends the method.
    if (!question.HasPicture()) DownLoadSuccess();
    else
        cache->LoadSprite(question.question_url, engine::BindTo(this, [this](std::shared_ptr<engine::Sprite> picture) {
                              QuestionArrived(std::move(picture));
                          }));
    if (question.choice_type != AnswerTypes::Image) return;
    for (const std::string& choice : question.choice)
        cache->LoadSprite(choice, engine::BindTo(this, [this](std::shared_ptr<engine::Sprite> picture) {
                              ChoiceArrived(std::move(picture));
                          }));
}

void QuizGameManager::QuestionArrived(std::shared_ptr<engine::Sprite> picture) {
    mQuestionImage = std::move(picture);
    if (mQuestionImage) return DownLoadSuccess();
    // The round cannot start without its question picture: the dialog shows at once.
    IsLoadQuestionFailed = true;
    TextWarningDownLoadFailed();
}

void QuizGameManager::ChoiceArrived(std::shared_ptr<engine::Sprite> picture) {
    // The cache answers in request order, so the k-th arrival is the k-th choice.
    if (!picture) IsLoadChoiceFailed = true;
    // A failed picture is stored as null so that the count still completes and later choices keep
    // their index: three pictures and one null make four entries for four choices.
    listSpriteChoice.push_back(std::move(picture));
    if (listSpriteChoice.size() == CurrentQuestion().choice.size()) DownLoadSuccess();
}

// Called again as pictures arrive, in whatever order the question and its choices come in. A call
// that finds something outstanding picks no layout and returns. For a picture question with four
// picture choices, the question picture alone gives 0 of 4 and no layout; the fourth choice then
// gives ImageImage.
void QuizGameManager::DownLoadSuccess() {
    const Question& question = CurrentQuestion();
    const bool choicesIn = listSpriteChoice.size() == question.choice.size();
    std::optional<QuestionType> layout;
    if (!question.HasPicture()) {
        if (question.choice_type == AnswerTypes::Image && choicesIn) layout = QuestionType::TextImage;
        else if (question.choice_type == AnswerTypes::Stt) layout = QuestionType::Stt;
        else if (question.choice_type == AnswerTypes::Text) {
            // Text choices need the question's picture: the round is left out.
            engine::Debug::LogWarning("[Quiz] question " + std::to_string(round) + " has no picture: skipped");
            // Nothing was loaded or shown for this round, so it moves on without the delay and
            // cleanup of ClearAnswerAndChoice.
            ++round;
            return DownLoad();
        }
    } else if (mQuestionImage) {
        if (question.choice_type == AnswerTypes::Text) layout = QuestionType::ImageText;
        else if (question.choice_type == AnswerTypes::Image && choicesIn) layout = QuestionType::ImageImage;
        else if (question.choice_type == AnswerTypes::Stt) layout = QuestionType::Stt;
    }
    if (!layout) return;
    current_type = static_cast<std::int32_t>(*layout);
    PrePareData();
}

// Runs twice for the first round: the first call starts the intro, and the countdown at its end
// calls back here to show the question. Later rounds go straight to the question.
void QuizGameManager::PrePareData() {
    TextWarningDownLoadFailed();
    if (!isStartGame) {
        if (quizUI) quizUI->NewSetQuestion(CurrentQuestion(), round, current_type);
        return;
    }
    // Cleared before Intro, because the callback after the countdown must take the branch that
    // shows the question.
    isStartGame = false;
    if (auto* loading = LoadingSceneManager::Instance()) loading->Hide();
    if (quizUI) {
        const bool chinese = ChineseGreeting::Applies();
        Show(quizUI->topicChi, chinese);
        Show(quizUI->topicEng, !chinese);
        Show(quizUI->countdown_panel, true);
    }
    Intro();
}

void QuizGameManager::TextWarningDownLoadFailed() {
    if (!IsLoadQuestionFailed && !IsLoadChoiceFailed) return;
    VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
    VorlexDialog::Show(VorlexDialog::Type::System, StringExtension::Translate("Download Failed"),
                       VorlexDialog::ButtonType::SubmitOnly, &ValidateData::OpenHome, nullptr);
}

// An intro recording takes precedence over the spoken message, and with neither the countdown
// starts at once. All three ways lead to EndIntro, without which no question would appear.
void QuizGameManager::Intro() {
    if (!gameData.music_intro_uri.empty()) {
        Quor::Loader::LoadAudioClipAsync(
            gameData.music_intro_uri, engine::AudioType::MPEG, kIntroTries, kIntroTimeOut,
            engine::BindTo(this, [this](std::shared_ptr<engine::AudioClip> clip) { PlayIntroClip(std::move(clip)); }));
        return;
    }
    auto ended = engine::BindTo(this, [this] {
        Show(alphaIntroPanel, false);
        EndIntro();
    });
    if (!gameData.tts_message.empty())
        return TtsManager::Instance()->Speak(gameData.tts_message, gameData.voice_name, ended);
    ended();
}

void QuizGameManager::PlayIntroClip(std::shared_ptr<engine::AudioClip> clip) {
    // A recording that could not be loaded only drops the intro; the quiz still goes on to the
    // countdown.
    if (!clip) {
        Show(alphaIntroPanel, false);
        return EndIntro();
    }
    introVoice = std::move(clip);
    Show(alphaIntroPanel, true);
    PlayClip(introVoice);
    // PlayClip is given no end callback, so the end of the intro is timed by the length of the
    // clip.
    StartCoroutine(WaitIntro(introVoice->length()));
}

engine::IEnumerator QuizGameManager::WaitIntro(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    Show(alphaIntroPanel, false);
    EndIntro();
}

void QuizGameManager::EndIntro() {
    if (!quizUI) return;
    StartCoroutine(quizUI->CountdownToStart(engine::BindTo(this, [this] { PrePareData(); })));
    // The bar gets a segment for every question in the set, skipped ones included, so that round
    // can serve as the segment index.
    if (progressBar) progressBar->CloneProgressBar(gameData.question_list.size());
}

// `answered` holds the chosen index as text; without a value the answer was spoken and is scored
// by GetPercent. True means the answer was accepted and the next round is on its way. False leaves
// round as it is: after a wrong choice, ChoiceScript::RevealRight is what moves the quiz on.
bool QuizGameManager::Answer(const std::optional<std::string>& answered) {
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->ResumeAllMusic();
        sounds->NormalMusicVolume();
    }
    const Question& question = CurrentQuestion();
    if (answered) {
        // The comparison is between texts, so the index must be in plain decimal form: "2" matches
        // 2, but "02" would not.
        if (*answered != std::to_string(question.answer_index)) {
            if (quizUI) quizUI->InCorrectAnswer();
            return false;
        }
        answerIsCorrect += 1.0f;
        if (quizUI) quizUI->CorrectAnswer();
        // Picture choices hold addresses instead of words, so there is nothing to read out and the
        // round closes directly.
        if (question.choice_type != AnswerTypes::Text) {
            ClearAnswerAndChoice();
            return true;
        }
        const std::string& choice = question.choice[static_cast<std::size_t>(question.answer_index)];
        const std::string sentence = ChineseGreeting::Applies() ? kRightAnswerChinese + choice : kRightAnswer + choice;
        TtsReuse::Instance()->Speak(sentence, engine::BindTo(this, [this] { ClearAnswerAndChoice(); }));
        return true;
    }
    const float percent = quizUI ? quizUI->GetPercent() : 0.0f;
    // NaN needs its own test because NaN < 0 is false, and adding it would turn the whole
    // pronunciation sum into NaN. A score of 0 is accepted and closes the round.
    if (std::isnan(percent) || percent < 0.0f) return false;
    pronounScore += percent;
    if (progressBar && choiceScript) {
        // choiceScript serves only as the source of the right-answer colour here.
        if (engine::Image* segment = progressBar->Segment(round)) choiceScript->ChangeCorrectColor(segment);
    }
    ClearAnswerAndChoice();
    return true;
}

void QuizGameManager::ClearAnswerAndChoice() {
    WaitExtention::Wait(this, kNextRoundDelay, [this] {
        if (quizUI && quizUI->tempObj) engine::Object::Destroy(quizUI->tempObj.get());
        engine::Debug::Log(kDestroyedLog);
        // Must happen before DownLoad. With four old entries left, a next round of four picture
        // choices would count as complete before any of its own had arrived.
        listSpriteChoice.clear();
        ++round;
        DownLoad();
    });
}

void QuizGameManager::EndCondition() {
    // Started before the rates are known, which works because the coroutine waits half a second
    // before it reads them, and they are set further down in this method.
    StartCoroutine(ResultProgress());
    if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Hide();
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PauseAllMusic();
    PlayClip(victory);
    PlayClip(soundResult);
    Show(mainPanel, false);
    Show(resultPanel, true);
    const std::int32_t choices = quizUI ? quizUI->MaxQuiz() : 0;
    const std::int32_t spoken = quizUI ? quizUI->GetSttCount() : 0;
    // Three right out of four gives 75. For speech, scores of 80 and 60 add up to 140, become 1.4,
    // and over two spoken questions give 70.
    correctRate = Rate(answerIsCorrect, choices);
    // The mean spoken score in percent: the sum over (spoken x 100), times 100.
    pronounciationRate = Rate(pronounScore / 100.0f, spoken);
    if (quizScoreMin) {
        std::string sentence = StringExtension::Translate("quiz_game_result");
        // answerIsCorrect is a float, and std::to_string would write 3 as "3.000000"; WholeNumber
        // makes it "3".
        sentence = engine::Replace(sentence, "[min]", WholeNumber(answerIsCorrect));
        quizScoreMin->text(engine::Replace(sentence, "[max]", std::to_string(choices)));
    }
    if (pronounWord) pronounWord->text(std::to_string(spoken));
}

// `count` is a reference used across suspensions, so it must outlive the coroutine; ResultProgress
// passes members. SpeedCount is the gain per second and has to be positive for the loop to end.
engine::IEnumerator QuizGameManager::Count(float& count, float rate, engine::Ref<engine::Text> text, float pulse) {
    // A rate of 0 still takes one step, so the text is written; a NaN rate compares false and
    // leaves it as it was.
    while (count <= rate) {
        count += SpeedCount * engine::Time::deltaTime();
        // The last step lands above the rate, so the shown number is capped: 101.2 on the way to
        // 100 is written as 100.
        if (text) text->text(std::to_string(std::clamp(static_cast<int>(count), 0, 100)));
        co_await engine::NextFrame{};
    }
    if (!text) co_return;
    Scale(text->gameObject(), {1.0f, 1.0f, 1.0f}, {kPulseScale, kPulseScale, 1.0f}, pulse);
    // The wait lasts as long as the growing tween, so that shrinking starts from the full pulse
    // size.
    co_await engine::WaitForSeconds(pulse);
    Scale(text->gameObject(), {kPulseScale, kPulseScale, 1.0f}, {1.0f, 1.0f, 1.0f}, pulse);
    co_await engine::WaitForSeconds(pulse);
}

engine::IEnumerator QuizGameManager::ResultProgress() {
    co_await engine::WaitForSeconds(kRevealStart);
    if (listenScorePanel) PlayState(listenScorePanel->gameObject(), kPopupState);
    co_await engine::WaitForSeconds(kPanelPopup);
    co_await Count(quizScoreCount, correctRate, quizScoreText, kChoicePulse);
    co_await engine::WaitForSeconds(kRevealStart);
    // Only x changes; the panel keeps its height as the pronunciation panel comes in.
    if (listenScorePanel) listenScorePanel->anchoredPosition({kListenPanelX, listenScorePanel->anchoredPosition().y});
    Show(pronounScorePanel, true);
    PlayState(pronounScorePanel.get(), kPopupState);
    co_await engine::WaitForSeconds(kPanelPopup);
    co_await Count(pronounScoreCount, pronounciationRate, pronounScoreText, kPronouncePulse);
    co_await engine::WaitForSeconds(1.0f);
    Show(emoji, true);
    Scale(emoji.get(), {1.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, kEmojiGrow);
    // The closing effects overlap, counted from the same moment: the emoji grows until 0.5
    // seconds, dovo starts at 1.0, Encouragement sets its picture at 1.0 and starts typing at
    // 1.75, and the buttons appear at about 1.0.
    Scale(dovo.get(), {0.0f, 0.0f, 0.0f}, {kDovoScale, kDovoScale, kDovoScale}, kEmojiGrow, kDovoDelay);
    Encouragement();
    co_await engine::WaitForSeconds(1.0f);
    Show(btnBottom, true);
    Scale(btnBottom.get(), {0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, kButtonsGrow);
}

// The upper limits belong to the lower band: 30 gives 0, 33.3 (one right of three) gives 1, and 60
// still gives 1. NaN, a quiz without choice questions, gives 2.
std::size_t QuizGameManager::Band(float rate) {
    if (std::isnan(rate)) return 2;
    if (rate <= kLowBand) return 0;
    if (rate <= kMiddleBand) return 1;
    return 2;
}

std::string QuizGameManager::EncouragementFor(std::size_t band, bool chinese) {
    // at() throws for a band above 2, so the argument should come from Band.
    const EncouragementTexts& texts = kEncouragements.at(band);
    return chinese ? texts.chinese : texts.english;
}

void QuizGameManager::Encouragement() {
    WaitExtention::Wait(this, kEncouragementDelay, [this] {
        if (encouragementText) encouragementText->gameObject()->SetActive(true);
        // The choice score alone decides the band; the pronunciation rate has no part in it.
        const std::size_t band = Band(correctRate);
        // If the picture list is shorter than the bands, the emoji keeps its present picture.
        if (emojiImage && band < drLorraImg.size()) emojiImage->sprite(drLorraImg[band]);
        // Kept in a member because ShowText reads it later, after the typing delay and across its
        // own waits.
        tempEncouragementText = EncouragementFor(band, ChineseGreeting::Applies());
        WaitExtention::Wait(this, kTypingDelay, [this] { StartCoroutine(ShowText()); });
    });
}

engine::IEnumerator QuizGameManager::ShowText() {
    // Lengths are in UTF-16 units, so a Chinese character here is one step; cutting the UTF-8
    // bytes could split it.
    const std::int32_t length = engine::Utf16Length(tempEncouragementText);
    // Starts at 0 to empty the text and includes `length` to show it whole: four units take five
    // steps, with a wait after each but the last.
    for (std::int32_t i = 0; i <= length; ++i) {
        displayText = engine::Utf16Substring(tempEncouragementText, 0, i);
        if (encouragementText) encouragementText->text(displayText);
        if (i < length) co_await engine::WaitForSeconds(delay);
    }
}

void QuizGameManager::GameOver() {
    // QuizGameActivity passes its Finish as this callback; calling an empty std::function would
    // throw.
    if (gameOver_) gameOver_();
}

} // namespace Quiz
