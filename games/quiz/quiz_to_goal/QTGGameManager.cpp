/*
 * Takes a question set from download to final score in a chain of callbacks. Play stores the set,
 * Download leads to StartGame once the sounds have answered, and the play button leads through
 * SetupGameData to the racers. IntroVoice ends in DoCountDown, which starts the countdown and
 * raises the stage flags. DisplayQuestion shows the entry at curQuestionIndex, an answer raises
 * that index, and SetNextQuestion asks for another round through startQuestion or ends the race
 * through endGame. The methods pass their state on in the class's fields, so the order of the
 * steps matters.
 */
#include "games/quiz/quiz_to_goal/QTGGameManager.h"
#include "games/quiz/quiz_to_goal/Delayed.h"
#include "games/quiz/quiz_to_goal/AnswerHandle.h"
#include "games/quiz/quiz_to_goal/QuestionPopup.h"
#include "games/runner/runner/SoundControl.h"

#include "learning/characters/ChineseGreeting.h"
#include "learning/rewards/HomeButton.h"
#include "learning/slots/NewSlotRewardToBag.h"
#include "learning/video/SoundSubtitleManager.h"

#include "speech/tts/TtsManager.h"
#include "speech/tts/TtsReuse.h"

#include "backend/localization/StringExtension.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/scenes/SceneName.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/files/Loader.h"
#include "foundation/files/Services.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/CZParallax.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/UniversalPause.h"
#include "foundation/ui/VorlexDialog.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

namespace {

using QuizToGoal::QuestionsGameData;

constexpr int kClipTries = 60;
constexpr int kClipTimeOut = 15;
constexpr int kSoundTries = 15;
constexpr int kSoundTimeOut = 60;
constexpr float kCountDownVolume = 0.3f;
// Equals the second for which CountdownToStart shows the start picture, so the course begins to
// move as that picture goes; change both together.
constexpr float kRunAfterCountdown = 1.0f;
// The course is 12 units long; each point of a racer is that over the questions, plus a little.
constexpr float kCourse = 12.0f;
constexpr float kStepExtra = 0.1f;
constexpr const char* kPromptEnglish = "Select your character";
constexpr const char* kPromptChinese = "选择你的角色";
constexpr const char* kVoiceEnglish = "enUSAnaNeural";
constexpr const char* kVoiceChinese = "zhCNXiaoyouNeural";

void GoHome() {
    if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::newLearningPath);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
    if (clip) SoundManager::Current().PlaySound(clip);
}

// Each distinct, non-empty address once, in the order given.
void AddDistinct(std::vector<std::string>& list, std::unordered_set<std::string>& seen, const std::string& uri) {
    if (!uri.empty() && seen.insert(uri).second) list.push_back(uri);
}

} // namespace

void QTGGameManager::Start() {
    SetPosition();
    // The background stands still from here until the delayed step in DoCountDown sets the speed
    // to 1.
    CZParallax::GlobalSpeed = 0.0f;
    SoundManager::Current().PauseAllMusic();
    if (auto* back = UniversalBack::Instance())
        back->ShowButton([] {
            if (auto* shown = UniversalBack::Instance()) shown->HideButton();
            GoHome();
        });
}

void QTGGameManager::Play(QuizToGoal::Data set, bool playground, std::function<void()> gameOver) {
    data = std::move(set);
    playOnPlayground = playground;
    gameOver_ = std::move(gameOver);
    std::vector<QuestionsGameData>& questions = data.questions;
    questionsCount = static_cast<std::int32_t>(questions.size());
    // Keeps the last maxQuestion entries: with 12 questions and a limit of 10 the first two are
    // dropped and entries 2 to 11 stay.
    if (questionsCount > maxQuestion) questions.erase(questions.begin(), questions.end() - maxQuestion);
    Download(questions);
}

void QTGGameManager::Download(const std::vector<QuestionsGameData>& questions) {
    DownloadFuntion* cache = DownloadFuntion::Instance();
    for (const std::string& uri : GetUrlQuestionsAndAnswers(questions)) cache->LoadSprite(uri, nullptr);
    // The callback reads data.questions when the sounds are in, not the questions parameter, so a
    // change to data during the download would reach StartGame.
    DownloadSound(questions, engine::BindTo(this, [this] { StartGame(data.questions); }));
}

std::vector<std::string> QTGGameManager::GetUrlQuestionsAndAnswers(const std::vector<QuestionsGameData>& questions) {
    std::vector<std::string> list;
    std::unordered_set<std::string> seen;
    for (const QuestionsGameData& each : questions) {
        AddDistinct(list, seen, each.img_uri);
        for (const QuestionsGameData::Answers& answer : each.answers) AddDistinct(list, seen, answer.img_uri);
    }
    return list;
}

std::vector<std::string> QTGGameManager::GetUrlSound(const std::vector<QuestionsGameData>& questions) {
    std::vector<std::string> list;
    std::unordered_set<std::string> seen;
    for (const QuestionsGameData& each : questions) {
        AddDistinct(list, seen, each.introduction_voice_uri);
        AddDistinct(list, seen, each.bgm_uri);
    }
    return list;
}

void QTGGameManager::DownloadSound(const std::vector<QuestionsGameData>& questions, std::function<void()> done) {
    const std::vector<std::string> sounds = GetUrlSound(questions);
    // With no address, no reply would ever come to complete the count, so done has to be called
    // here.
    if (sounds.empty()) return done();
    // The counter is shared because the callbacks outlive this call. A reply counts whether or not
    // its clip came, so a failed sound does not hold the race up: with four addresses and one null
    // clip, the fourth reply still brings the count to 4 and runs done once.
    auto replies = std::make_shared<std::size_t>(0);
    SoundSubtitleManager::Instance()->LoadSoundSubtitle(
        sounds, engine::BindTo(this, [this, sounds, replies, done] {
            for (const std::string& uri : sounds)
                Quor::Services::LoadAudioClipParseTypeAsync(
                    uri, kSoundTries, kSoundTimeOut,
                    engine::BindTo(
                        this, [uri, replies, count = sounds.size(), done](std::shared_ptr<engine::AudioClip> clip) {
                            if (clip) SoundSubtitleManager::Instance()->AssignAudioClip(uri, std::move(clip));
                            if (++*replies == count) done();
                        }));
        }));
}

void QTGGameManager::StartGame(const std::vector<QuestionsGameData>& questions) {
    if (auto* loading = LoadingSceneManager::Instance()) loading->Hide();
    if (auto* back = UniversalBack::Instance()) back->HideButton();
    if (auto* pause = UniversalPause::Instance()) pause->SetEvent(&GoHome, nullptr, nullptr);
    // An empty set stops here with the dialog, which keeps a zero count out of the divisions in
    // Prepare and SetNextQuestion.
    if (questions.empty()) {
        VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
        VorlexDialog::Show(VorlexDialog::Type::System, StringExtension::Translate("Empty Data"),
                           VorlexDialog::ButtonType::SubmitOnly, {}, {});
        return;
    }
    SetupTheme();
    SoundManager::Current().StopAllSound();
    if (maxQuestionText) maxQuestionText->text(std::to_string(questions.size()));
    Prepare();
    Show(selectCharacterPopUp, true);
    const bool chinese = ChineseGreeting::Applies();
    TtsReuse::Instance()->Speak(chinese ? kPromptChinese : kPromptEnglish, chinese ? kVoiceChinese : kVoiceEnglish,
                                nullptr);
    if (playBtn) playBtn->onClick().AddListener(this, [this] { SetupGameData(); });
}

void QTGGameManager::SetupTheme() {
    const std::string& name = data.theme_name;
    // Entry 3 serves every name not compared below, kRacingTrack among them.
    std::size_t entry = 3;
    bool signShown = false;
    if (name == kRaceTrack) {
        entry = 0;
        signShown = true;
    } else if (name == kWater) entry = 1;
    else if (name == kSand) entry = 2;
    else if (name == kRandom) {
        // A drawn theme keeps the lane sign hidden, even when the draw is 0, the entry that
        // race_track uses. The name is replaced as well: a draw of 2 leaves "theme 2", so
        // RacingTheme stays false.
        ranTheme = engine::Random::Range(0, 4);
        entry = static_cast<std::size_t>(ranTheme);
        // From here on the theme is none of the listed ones.
        data.theme_name = "theme " + std::to_string(ranTheme);
    }
    Show(laneNumber, signShown);
    if (themePrefabs[entry]) {
        engine::GameObject* theme = engine::Object::Instantiate(themePrefabs[entry], themeParent.get(), false);
        theme->SetActive(true);
    }
}

void QTGGameManager::Prepare() {
    // Needs at least one question. Ten questions give 12 / 10 + 0.1 = 1.3 units a point, so ten
    // points add up to 13, past the end of the course.
    distance = kCourse / static_cast<float>(questionsCount) + kStepExtra;
    curQuestionIndex = 0;
    if (rePlayGame) rePlayGame->onClick().AddListener(this, [this] { RePlay(); });
    if (toMenuBtn) toMenuBtn->onClick().AddListener(this, [this] { ToMenu(); });
    if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Hide();
}

void QTGGameManager::ChangeCharacter(std::int32_t index) {
    for (const auto& character : characters) Show(character, false);
    if (index >= 0 && index < static_cast<std::int32_t>(characters.size()))
        Show(characters[static_cast<std::size_t>(index)], true);
    characterIndex = index;
    PlayClip(clickSfx);
}

void QTGGameManager::SetupGameData() {
    PlayClip(confirmSfx);
    Show(selectCharacterPopUp, false);
    // SetupTheme has run by now and may have renamed the theme, so the choice of racers follows
    // the final name.
    SetupCharacter(RacingTheme() ? characterRacingPrefab : characterPrefab);
}

// Each path leads to DoCountDown: a recorded introduction comes first, the spoken message is used
// when there is no recording, and with neither the countdown starts at once. A new path has to
// call it too, or the race would never start.
void QTGGameManager::IntroVoice() {
    if (data.music_intro_uri.empty()) {
        if (data.tts_message.empty()) return DoCountDown();
        TtsManager::Instance()->Speak(data.tts_message, data.voice_name,
                                      engine::BindTo(this, [this] { DoCountDown(); }));
        return;
    }
    Quor::Loader::LoadAudioClipAsync(data.music_intro_uri, engine::AudioType::MPEG, kClipTries, kClipTimeOut,
                                     engine::BindTo(this, [this](std::shared_ptr<engine::AudioClip> clip) {
                                         // A clip that does not come goes on as a race without an introduction.
                                         if (!clip) {
                                             engine::Debug::LogError("Missing Introvoice");
                                             return DoCountDown();
                                         }
                                         PlayClip(clip);
                                         // PlayClip does not wait, so the countdown is held back
                                         // by the clip's own length.
                                         StartCoroutine(QuizToGoal::Delayed(clip->length(), [this] { DoCountDown(); }));
                                     }));
}

void QTGGameManager::DoCountDown() {
    // Keeps the starting number, as CountdownToStart counts the field itself down to 0. With 3,
    // the delayed step below runs after 3 + 1 = 4 seconds.
    const std::int32_t steps = countdownTime;
    StartCoroutine(CountdownToStart());
    if (soundControl)
        soundControl->PlaySoundWithVolume(ChineseGreeting::Applies() ? "CountDownChinese" : "CountDown",
                                          kCountDownVolume);
    cloneStage = true;
    StartCoroutine(QuizToGoal::Delayed(static_cast<float>(steps) + kRunAfterCountdown, [this] {
        CZParallax::GlobalSpeed = 1.0f;
        moveStage = true;
    }));
}

engine::IEnumerator QTGGameManager::CountdownToStart() {
    const bool chinese = ChineseGreeting::Applies();
    const auto& numbers = chinese ? countdownImgNumberChinese : countdownImgNumber;
    if (countDownDisplayNumber) countDownDisplayNumber->gameObject()->SetActive(true);
    while (countdownTime >= 1) {
        // The pictures are stored from 1 upwards, so 3 is entry 2. A missing picture leaves the
        // previous one up and still takes its second.
        const auto entry = static_cast<std::size_t>(countdownTime - 1);
        if (countDownDisplayNumber && entry < numbers.size()) countDownDisplayNumber->sprite(numbers[entry]);
        co_await engine::WaitForSeconds(1.0f);
        --countdownTime;
    }
    if (countDownDisplayNumber) countDownDisplayNumber->gameObject()->SetActive(false);
    if (countdownwDisplayStart) {
        countdownwDisplayStart->sprite(chinese ? countdownImgstartChinese : countdownImgstart);
        countdownwDisplayStart->gameObject()->SetActive(true);
    }
    co_await engine::WaitForSeconds(1.0f);
    if (countdownwDisplayStart) countdownwDisplayStart->gameObject()->SetActive(false);
    // With a countdown of 3 this comes after about four seconds, and so does moveStage in
    // DoCountDown. They run on separate timers, so do not rely on which is raised first.
    IsRunStage = true;
}

void QTGGameManager::DisplayQuestion() {
    // The index must be below GetMaxQuestion(); the check for that is in SetNextQuestion, not
    // here.
    question = data.questions[static_cast<std::size_t>(curQuestionIndex)];
    if (currentQuestionText) currentQuestionText->text(std::to_string(curQuestionIndex + 1));
    if (question.bgm_uri.empty()) {
        if (bgm) SoundManager::Current().PlayMusic(bgm, 1.0f, true);
    } else {
        Quor::Loader::LoadAudioClipAsync(question.bgm_uri, engine::AudioType::MPEG, kClipTries, kClipTimeOut,
                                         engine::BindTo(this, [](std::shared_ptr<engine::AudioClip> clip) {
                                             if (!clip) return engine::Debug::LogError("Missing AudioClip");
                                             SoundManager::Current().PlayMusic(std::move(clip), 1.0f, true);
                                         }));
    }
    if (questionPopup) questionPopup->Setup(question.question, question.tts_message, question);
    if (answerHandle) answerHandle->SetUp(question.answers, question);
}

void QTGGameManager::CorrectAnswer() {
    if (answerHandle) answerHandle->ResetPositionAllCard();
    // The index moves before Correct runs, so Correct already reads the next question's index.
    // After the last of ten questions it is 10, one past the end.
    ++curQuestionIndex;
    Correct();
    if (questionPopup) questionPopup->AnimationPopOut();
}

// A wrong answer gives rival 1 a point here and clears both rivals' flags. The index rises just as
// for a right answer, so the question is not repeated.
void QTGGameManager::InCorrectAnswer() {
    ++scoreRival1;
    if (answerHandle) answerHandle->ResetPositionAllCard();
    rival1Correct = false;
    rival2Correct = false;
    ++curQuestionIndex;
    if (questionPopup) questionPopup->AnimationPopOut();
}

void QTGGameManager::SetNextQuestion() {
    engine::Debug::Log(std::to_string(curQuestionIndex) + " : " + std::to_string(GetMaxQuestion()));
    // With ten questions, index 9 calls for one more round and index 10 ends the race.
    if (curQuestionIndex < GetMaxQuestion()) {
        startQuestion = true;
        return;
    }
    endGame = true;
    const std::int32_t right = answerHandle ? answerHandle->correctAnswer : 0;
    // Multiplying before the whole-number division is what gives a percentage: 2 right of 3 is 200
    // / 3 = 66, where 2 / 3 first would give 0.
    CorrectRate = static_cast<float>(right * 100 / GetMaxQuestion());
}

void QTGGameManager::GameOver() {
    SoundManager::Current().PauseAllMusic();
    if (auto* back = UniversalBack::Instance()) back->HideButton();
    if (auto* pause = UniversalPause::Instance()) pause->Hide();
    // A run outside the playground hands over to the activity, which passed Finish as gameOver_,
    // and skips the reward slot with its replay and menu buttons.
    if (!playOnPlayground) {
        if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Hide();
        if (gameOver_) gameOver_();
        return;
    }
    if (!canvasRewardBag) return;
    engine::GameObject* bag = engine::Object::Instantiate(canvasRewardBag);
    bag->SetActive(true);
    if (auto* slot = bag->GetComponentInChildren<NewSlotRewardToBag>(true))
        slot->InitSetPercent(static_cast<std::int32_t>(CorrectRate), engine::BindTo(this, [this] {
                                 if (rePlayGame) rePlayGame->gameObject()->SetActive(true);
                                 if (toMenuBtn) toMenuBtn->gameObject()->SetActive(true);
                             }));
}

// Loading the scene again stands in for resetting the score, index and stage fields one by one.
void QTGGameManager::RePlay() {
    SoundManager::Current().StopAll();
    engine::SceneManager::LoadScene(kSceneName);
}

void QTGGameManager::ToMenu() { GoHome(); }
