/*
 * Drives one race on screen, from the question through the spoken answer to the ranking.
 * SetUpPlayerAndRival builds the cards and stores the question count, which Share and LastQuestion
 * need, so it comes before the first answer. For a question, NewSetQuestion lays out the words,
 * StartMicGame sets the reference text and slides out the speak button, and OnSpeakEvent turns the
 * assessment into word scores and bar movement. RecordScore then asks the manager for the next
 * question or, after the last one, leads to ShowResultPanel, which the timer can also reach. The
 * score bars hold the points that are ranked and saved.
 */
#include "games/quiz/competitive/UIManager.h"
#include "games/quiz/competitive/AutoQuestion.h"
#include "games/quiz/competitive/CompetitiveNetwork.h"
#include "games/quiz/competitive/PlayerData.h"
#include "games/quiz/competitive/QuizGameCompetitiveManager.h"
#include "games/quiz/competitive/QuizMenuManager.h"
#include "games/quiz/competitive/RaceParts.h"
#include "games/quiz/competitive/TimerCompetitive.h"

#include "activities/conversation/talk/ScoreObject.h"
#include "learning/ResultStarReward.h"
#include "learning/WaitExtention.h"
#include "speechscreens/buttons/SttButton.h"

#include "speech/recognition/SttManager.h"
#include "speech/tts/TtsManager.h"

#include "backend/scenes/LoadingPanel.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorTweenEctensions.h"
#include "foundation/utility/QuorUIExtensions.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>

namespace QuizGameCompetitive2 {
namespace {

constexpr float kSlide = 0.25f;
constexpr float kSlideLift = 20.0f;
constexpr float kToCelebration = 1.5f;
constexpr float kCelebrationToResult = 1.5f;
constexpr float kToNextQuestion = 2.5f;
constexpr float kScoreCount = 1.0f;
// Part of the remaining gap closed per second, so a bar starts fast and slows down near its
// target.
constexpr float kBarSpeed = 2.0f;
// The approach gets ever slower, so a gap this small counts as arrived and the bar is set to the
// exact target.
constexpr float kBarClose = 0.01f;
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

void PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
    if (SoundManager* sounds = SoundManager::Instance(); sounds && clip) sounds->PlaySound(clip);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text(value);
}

// Cuts off the fraction: a bar at 29.7 counts as 29 points. A card without a bar scores 0.
std::int32_t BarScore(const PlayerData& card) {
    return card.scoreBar ? static_cast<std::int32_t>(card.scoreBar->value()) : 0;
}

// The card's picture and name from another card.
void CopyCard(const PlayerData& from, PlayerData& to) {
    if (to.profileImage && from.profileImage) to.profileImage->sprite(from.profileImage->sprite());
    SetText(to.playerName, from.Name());
}

} // namespace

void UIManager::Start() {
    if (playButton) playButton->onClick().AddListener(this, [this] { StartMicGame(quizIndex); });
    if (returnButton)
        returnButton->onClick().AddListener(this, [] {
            if (QuizMenuManager* menu = QuizMenuManager::Instance()) menu->DeleteQuizPanel();
        });
    if (SpeakButton) {
        sttBtnRect = SpeakButton->rectTransform();
        // The resting place must be read before the first slide, because HideBtn sends the button
        // back to it.
        if (sttBtnRect) savePos = sttBtnRect->anchoredPosition();
        SpeakButton->OnSpeakFinisedArray.Add(this, [this](std::vector<std::string> texts) { OnSpeakEvent(texts); });
        SpeakButton->OnSpeakStart.Add(this, [] { engine::Debug::Log("Start Speak"); });
        SpeakButton->OnSpeakStop.Add(this, [this] {
            engine::Debug::Log("Finish Speak");
            // The clock waits while the answer is assessed.
            if (timer) timer->isTimerPaused = true;
        });
    }
    if (scrollViewEng) scrollViewEng->SetActive(true);
}

void UIManager::OnDestroy() { engine::Debug::Log("destory"); }

// Gives the child's card its look from the menu's player, then makes a card and a question line
// per opponent. AutoScoring comes last because it walks the rivalList filled here.
void UIManager::SetUpPlayerAndRival(std::int32_t questioncount) {
    QuizMenuManager* menu = QuizMenuManager::Instance();
    if (player && menu && menu->Player()) CopyCard(*menu->Player(), *player);
    const std::vector<engine::Ref<PlayerData>> opponents =
        menu ? menu->TempPlayerList() : std::vector<engine::Ref<PlayerData>>{};
    for (const engine::Ref<PlayerData>& opponent : opponents) {
        if (engine::GameObject* line = engine::Object::Instantiate(questionLineUIClone, questionLineParent.get()))
            line->SetActive(true);
        engine::GameObject* made = engine::Object::Instantiate(rivalClone, rivalParent.get());
        auto* card = made ? made->GetComponent<PlayerData>() : nullptr;
        if (!card) continue;
        made->SetActive(true);
        if (opponent) CopyCard(*opponent, *card);
        rivalList.emplace_back(card);
        engine::Debug::Log("Rival No." + std::to_string(rivalList.size()) + " = " + card->Name());
    }
    AutoScoring(questioncount);
}

// Starts the opponents' own play. Their references to this screen, the clock and their card are
// set before Begin, and a rival without an AutoQuestion stays in the race with its bar untouched
// here.
void UIManager::AutoScoring(std::int32_t questionCount) {
    this->questionCount = questionCount;
    for (const engine::Ref<PlayerData>& rival : rivalList) {
        if (!rival) continue;
        auto* opponent = rival->GetComponent<AutoQuestion>();
        if (!opponent) continue;
        opponent->quizUI = this;
        opponent->time = timer;
        opponent->card = rival;
        opponent->Begin(questionCount);
    }
}

// Blanks become hyphens and a closing hyphen is added, so that the last word is also pushed: "red
// car" becomes "red-car-" and yields "red" and "car". An empty answer yields one empty group.
std::vector<std::string> UIManager::WordGroups(const std::string& answer) {
    std::string marked;
    for (char c : answer) marked += c == ' ' ? '-' : c;
    marked += '-';
    std::vector<std::string> groups;
    std::string letters;
    for (char c : marked) {
        if (c != '-') {
            letters += c;
            continue;
        }
        groups.push_back(letters);
        letters.clear();
    }
    return groups;
}

// Counts hyphens, not blanks: "red-car-" gives 2, while "red car" gives 0.
std::int32_t UIManager::CountSpaces(const std::string& input) {
    return static_cast<std::int32_t>(std::count(input.begin(), input.end(), '-'));
}

std::string UIManager::ScoreLabel(double score) {
    // The shortest form that reads back as the score, in the invariant culture.
    std::ostringstream text;
    text.imbue(std::locale::classic());
    // Allows up to fifteen significant digits without padding zeros; the stream's default of six
    // would cut 66.6666667 to 66.6667.
    text.precision(15);
    text << score << '%';
    return text.str();
}

// The limit itself is good: 60 is green, 59.9 is red.
engine::Color UIManager::ScoreColour(double score) { return score >= kGoodWord ? kGreen : kRed; }

// Sorts positions instead of scores, so the caller can look up both player and score. Scores 40,
// 70, 40 give 1, 0, 2: the stable sort keeps the first 40 ahead of the second.
std::vector<std::size_t> UIManager::Ranking(const std::vector<std::int32_t>& scores) {
    std::vector<std::size_t> order(scores.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return scores[a] > scores[b]; });
    return order;
}

void UIManager::SetButton(bool enable) {
    if (!playButton) return;
    if (engine::Image* image = playButton->image()) image->color(enable ? kWhite : kGrey);
    playButton->interactable(enable);
}

// Expects the previous question's words to be gone, as it appends to groupWordDataList and
// RecordScore matches words by their place in that list. `round` counts from 0; the cards show it
// plus 1.
void UIManager::NewSetQuestion(const QuizGameCompetitiveData::Question& question, std::int32_t round) {
    quizIndex = round;
    SetButton(false);
    if (clonePanelStt) {
        clonePanelStt->gameObject()->SetActive(true);
        SetText(clonePanelStt->question_text, question.question_text);
        if (clonePanelStt->question_image && quizManager)
            clonePanelStt->question_image->sprite(quizManager->QuestionImage);
    }
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PauseAllMusic();
    // The play button was disabled above and comes back when the speech reports its end, so the
    // child hears the question before answering.
    TtsManager::Instance()->Speak(question.question_text, engine::BindTo(this, [this] { SetButton(true); }));
    const std::string number = std::to_string(round + 1);
    if (player) SetText(player->textNo, number);
    for (const engine::Ref<PlayerData>& rival : rivalList)
        if (rival) SetText(rival->textNo, number);
    for (const std::string& word : WordGroups(question.answer_stt)) {
        engine::GameObject* made = engine::Object::Instantiate(groupwordClone, groupwordParent.get());
        auto* group = made ? made->GetComponent<GroupWordData>() : nullptr;
        if (!group) continue;
        for (char letter : word) {
            engine::GameObject* shown =
                engine::Object::Instantiate(wordCloneEng, group->groupWord ? group->groupWord->transform() : nullptr);
            auto* data = shown ? shown->GetComponent<WordData>() : nullptr;
            if (!data) continue;
            SetText(data->wordText, std::string(1, letter));
            shown->SetActive(true);
        }
        // The group is shown after its letters have been added.
        made->SetActive(true);
        groupWordDataList.emplace_back(group);
    }
    if (engine::GameObject* score = engine::Object::Instantiate(scoreClone, scoreParent.get())) {
        score->SetActive(true);
        currentScoreObj = score->GetComponent<ScoreObject>();
    }
    if (auto* panel = LoadingPanel::Instance()) panel->Hide();
}

// A round outside the question list is ignored. compareWord is kept because OnSpeakEvent measures
// the answer against it later.
void UIManager::StartMicGame(std::int32_t round) {
    if (!quizManager || round < 0 || round >= static_cast<std::int32_t>(quizManager->gameData.question_list.size()))
        return;
    compareWord = quizManager->gameData.question_list[static_cast<std::size_t>(round)].answer_stt;
    SttManager::Instance()->SetReferenceTexts({compareWord});
    Speak();
}

void UIManager::Speak() {
    WaitExtention::Wait(this, 0.0f, [this] {
        // isShowBtn is true from the start of the slide out until the slide back has ended, so a
        // second press in that time does nothing.
        if (isShowBtn) return;
        MovePlayButton(false);
        PlayClip(micpopup);
        if (SpeakButton) SpeakButton->PrepareRecord();
    });
}

// The two cases act on different buttons: true merely enables the play button, while false slides
// the speak button out and disables the play button.
void UIManager::MovePlayButton(bool isShow) {
    if (isShow) return SetButton(true);
    MoveDirection(sttBtnRect.get(), {0.0f, 1.0f}, true);
    SetButton(false);
}

void UIManager::HideBtn() { MoveDirection(sttBtnRect.get(), {0.0f, 1.0f}, false); }

// Slides between savePos and a place worked out from the button's size. For target (0, 1), a
// height of 100 and no offset, the shown place is (0, 120): 100 plus the lift of 20. That place is
// an anchored position of its own, not a distance from savePos.
void UIManager::MoveDirection(engine::RectTransform* rect, engine::Vector2 target, bool isShow) {
    if (!rect) return;
    const engine::Vector2 shown{target.x * (QuorUIExtensions::GetWidth(rect) + MicOffest.x),
                                target.y * (QuorUIExtensions::GetHeight(rect) + kSlideLift + MicOffest.y)};
    // Set at once and not just at the end of the slide, so that Speak already refuses a second
    // press while the button moves.
    if (isShow) isShowBtn = true;
    QuorTweenEctensions::TweenRectTrans(rect, Quor::Rtype::AnchoredPosition, EasingType::EaseInElastic,
                                        isShow ? savePos : shown, isShow ? shown : savePos, kSlide, 0.0f,
                                        engine::BindTo(this, [this, isShow] { isShowBtn = isShow; }));
}

// The recognised texts are not used; the score comes from the response held by SttManager. The
// booking runs as the star popup's callback, or directly when no popup could be made.
void UIManager::OnSpeakEvent(const std::vector<std::string>&) {
    // The last answer ends the race: its clock stays stopped.
    if (timer && !LastQuestion()) timer->isTimerPaused = false;
    const std::optional<VerificationResponse> response = SttManager::Instance()->ResponseData();
    const float percent = SttManager::GetPercentVerification(compareWord, response);
    engine::Debug::Log("Percent of same word " + std::to_string(percent) + " Word = " + compareWord);
    // percent and response are captured by value, since the callback may run after this method has
    // returned and its locals are gone.
    auto booked = engine::BindTo(this, [this, percent, response](bool) {
        Percent = percent * 100.0f;
        RecordScore(response);
        if (player && player->scoreBar) {
            // The points earned are the matched fraction of the question's share. With 8 questions
            // the share is 12, so 0.75 adds 9 and a bar at 20 heads for 29. The target is kept for
            // ShowResultPanel, which may come before the bar arrives.
            childTarget_ = percent * static_cast<float>(Share()) + player->scoreBar->value();
            MoveBar(*player, childTarget_);
        }
        if (currentScoreObj) StartCoroutine(ScoreUpdate(currentScoreObj->slider, Percent, currentScoreObj->textScore));
    });
    HideBtn();
    ResultStarReward* stars = nullptr;
    if (const auto popup = engine::Resources::Load<engine::ObjectTemplate>(kStarPopup)) {
        starPopup = engine::Object::Instantiate(popup, transform()->root());
        stars = starPopup ? starPopup->GetComponent<ResultStarReward>() : nullptr;
    }
    if (!stars) return booked(false);
    stars->Show(percent, booked);
}

// Puts the scores on the words, then decides how the race goes on. Without a response no word is
// marked, but the next step is still scheduled.
void UIManager::RecordScore(const std::optional<VerificationResponse>& res) {
    engine::Debug::Log("Recording...");
    if (res) {
        std::size_t k = 0;
        for (const TarnDevelopment::Plugins::AZSpeechRecognition::WordResult& result : res->results) {
            for (const TarnDevelopment::Plugins::AZSpeechRecognition::WordBreakDown& entry : result.word_breakdown) {
                // An entry without a word is passed over before k moves on, so it takes up no
                // group.
                if (entry.word.empty()) continue;
                if (k < groupWordDataList.size() && groupWordDataList[k] && groupWordDataList[k]->groupSyllable) {
                    engine::GameObject* syllable = groupWordDataList[k]->groupSyllable.get();
                    syllable->SetActive(true);
                    auto* shown = syllable->transform()->childCount() > 0
                                      ? syllable->transform()->GetChild(0)->GetComponent<SyllableData>()
                                      : nullptr;
                    if (shown) {
                        SetText(shown->syllableText, ScoreLabel(entry.quality_score));
                        if (shown->background) shown->background->color(ScoreColour(entry.quality_score));
                        if (shown->smokeFX) shown->smokeFX->Play();
                    }
                }
                // Counts on across all results, and also when a group could not be shown, so that
                // later words keep their places.
                ++k;
            }
        }
    }
    if (LastQuestion()) {
        engine::Debug::Log("End");
        if (timer) timer->isTimerPaused = true;
        // The result follows 3 seconds after the booking: 1.5 to the celebration and 1.5 more to
        // the table.
        WaitExtention::Wait(this, kToCelebration, [this] {
            if (celebrate) celebrate->SetActive(true);
            PlayClip(celebrateSound);
            WaitExtention::Wait(this, kCelebrationToResult, [this] { ShowResultPanel(); });
        });
        return;
    }
    WaitExtention::Wait(this, kToNextQuestion, [this] {
        // Time is checked after the wait, because the clock runs on during these 2.5 seconds and
        // may end the race meanwhile.
        if (quizManager && !(timer && timer->TimeUp())) quizManager->NextQuestion();
    });
}

void UIManager::MoveBar(PlayerData& card, float targetValue) {
    StartCoroutine(SmoothSliderCoroutine(engine::Ref<PlayerData>(&card), targetValue));
}

// Moves the bar by a part of the remaining gap per frame: with a gap of 10 and a frame of 0.1 s it
// moves 2, then 1.6. The card and its bar are tested again after each wait, as they may have gone
// between frames.
engine::IEnumerator UIManager::SmoothSliderCoroutine(engine::Ref<PlayerData> card, float targetValue) {
    if (!card || !card->scoreBar) co_return;
    float v = card->scoreBar->value();
    while (card && card->scoreBar && std::abs(card->scoreBar->value() - targetValue) > kBarClose) {
        // The cap at 1 keeps a frame longer than half a second from carrying the bar past its
        // target.
        v += (targetValue - v) * std::min(1.0f, kBarSpeed * engine::Time::deltaTime());
        card->scoreBar->value(v);
        SetText(card->scoreText, std::to_string(BarScore(*card)));
        co_await engine::NextFrame{};
    }
    if (!card || !card->scoreBar) co_return;
    card->scoreBar->value(targetValue);
    // The card's score is written on arrival; until then just the text follows the bar.
    card->score = BarScore(*card);
    SetText(card->scoreText, std::to_string(card->score));
    if (quizManager) quizManager->PrepareToNextQuestion();
}

// Counts the slider and the text up from 0 to the target: a target of 80 shows 40 after half a
// second.
engine::IEnumerator UIManager::ScoreUpdate(engine::Ref<engine::Slider> slider, float target,
                                           engine::Ref<engine::Text> scoreText) {
    for (float elapsed = 0.0f; elapsed < kScoreCount; elapsed += engine::Time::deltaTime()) {
        // The elapsed seconds serve directly as the fraction, which fits because kScoreCount is 1.
        // Another duration would need a division here.
        const float shown = std::min(1.0f, elapsed) * target;
        if (slider) slider->value(shown);
        SetText(scoreText, std::to_string(static_cast<std::int32_t>(shown)));
        co_await engine::NextFrame{};
    }
    // The loop ends without having shown the full value, so the exact target is written here.
    if (slider) slider->value(target);
    SetText(scoreText, std::to_string(static_cast<std::int32_t>(target)));
}

// Run this between questions: emptying the list makes the next question's first word group 0
// again, which is where RecordScore starts counting.
void UIManager::ClearWordBreakdown() {
    for (const engine::Ref<GroupWordData>& group : groupWordDataList)
        if (group) engine::Object::Destroy(group->gameObject());
    groupWordDataList.clear();
    // The finished question's score display goes with its words.
    if (currentScoreObj) engine::Object::Destroy(currentScoreObj->gameObject());
    currentScoreObj = nullptr;
}

// Called by the timer as soon as time is up, before the result table, so the speak button is gone
// during the wait.
void UIManager::OnTimeup() {
    if (SpeakButton) SpeakButton->gameObject()->SetActive(false);
}

void UIManager::ShowResultPanel() {
    // Both the timer and the last answer's celebration can lead here; the flag keeps a second call
    // from adding rows and saving again.
    if (resultShown_) return;
    resultShown_ = true;
    if (timer) timer->isTimerPaused = true;
    // The child's bar may still be rising to its last answer's score: the race counts where it goes.
    if (player && player->scoreBar && childTarget_ > player->scoreBar->value()) {
        player->scoreBar->value(childTarget_);
        player->score = BarScore(*player);
        SetText(player->scoreText, std::to_string(player->score));
    }
    if (resultPanel) resultPanel->SetActive(true);
    CalculateScore();
    StartTask(SaveAndReturn(player ? BarScore(*player) : 0));
    if (quizManager) quizManager->Finish();
}

// The return button appears after the save has been awaited, so the child cannot leave by it
// earlier.
engine::Task<void> UIManager::SaveAndReturn(std::int32_t score) {
    const QuizMenuManager* menu = QuizMenuManager::Instance();
    engine::Task<void> saved = CompetitiveNetwork::Instance()->SaveScore(menu ? menu->CompetitiveID() : "", score);
    co_await saved;
    if (returnButton) returnButton->gameObject()->SetActive(true);
}

// players and scores share their positions, and Ranking's result indexes both. The child goes in
// first and so wins a tie. Missing rivals are left out beforehand, so the places have no gaps.
void UIManager::CalculateScore() {
    std::vector<PlayerData*> players;
    if (player) players.push_back(player.get());
    for (const engine::Ref<PlayerData>& rival : rivalList)
        if (rival) players.push_back(rival.get());
    std::vector<std::int32_t> scores;
    for (const PlayerData* each : players) scores.push_back(BarScore(*each));
    const std::string childName = player ? player->Name() : std::string();
    const std::vector<std::size_t> order = Ranking(scores);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const PlayerData& ranked = *players[order[i]];
        engine::GameObject* made = engine::Object::Instantiate(playerScoreClone, playerScoreParent.get());
        auto* row = made ? made->GetComponent<PlayerResult>() : nullptr;
        if (!row) continue;
        SetText(row->no, std::to_string(i + 1));
        SetText(row->playerName, ranked.Name());
        // Shows the card's own score text, so the table matches what the card displays; the number
        // is used when the card has no text.
        SetText(row->score, ranked.scoreText ? ranked.scoreText->text() : std::to_string(scores[order[i]]));
        // i counts from 0, so places 1, 3 and 5 are tinted, except a row bearing the child's name,
        // which keeps its template colour.
        if (i % 2 == 0 && ranked.Name() != childName && row->background) row->background->color(kRowTint);
        made->SetActive(true);
    }
}

void UIManager::CorrectAnswer() { PlayClip(correct); }

void UIManager::InCorrectAnswer() { PlayClip(incorrect); }

} // namespace QuizGameCompetitive2
