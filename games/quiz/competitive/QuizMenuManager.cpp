/*
 * Fills the menu from two requests in turn, then leads the child into the race. Start sets up the
 * buttons and loads the competitions; the first of them supplies selectedQuiz and competitiveID,
 * and the leaderboard request needs the latter. The scores are reduced to one entry per user,
 * sorted and made into rows. The play button runs a timed sequence that shows the child's card,
 * collects the opponents in tempPlayerList and places the race's panel last, so that the quiz id
 * and the opponents are ready in this manager by then.
 */
#include "games/quiz/competitive/QuizMenuManager.h"
#include "games/quiz/competitive/PlayerData.h"
#include "games/quiz/competitive/SearchScript.h"

#include "account/Avatar.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/scenes/SceneName.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/utility/QuorShuffleListExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace QuizGameCompetitive2 {
namespace {

// These waits are in seconds. With three opponents the sequence takes 3 + 0.5 + 0.5 + 0.5 + 2 =
// 6.5 before the race's panel is placed.
constexpr float kLooking = 3.0f;
constexpr float kBetweenOpponents = 0.5f;
constexpr float kAfterOpponents = 2.0f;
// A count, not the last value: the avatars used here run from 0 to 8.
constexpr int kAvatarValues = 9;
constexpr int kFirstRowAvatar = 4;
constexpr std::size_t kMedals = 3;
constexpr engine::Color kSelected{1.0f, 0.85f, 0.4f, 1.0f};

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text(value);
}

// Carries over the picture and the name only; score, rank and colours of the target stay as they
// are.
void CopyCard(const PlayerData& from, PlayerData& to) {
    if (to.profileImage && from.profileImage) to.profileImage->sprite(from.profileImage->sprite());
    SetText(to.playerName, from.Name());
}

} // namespace

void QuizMenuManager::Start() {
    if (playQuiz) {
        // Nothing to play until a competition is selected.
        playQuiz->interactable(false);
        playQuiz->onClick().AddListener(this, [this] { GotoQuizPanel(); });
    }
    if (auto* back = UniversalBack::Instance())
        back->ShowButton([] {
            // The instance is looked up again at the press, so the handler keeps no pointer from
            // the time of Start.
            if (auto* shown = UniversalBack::Instance()) shown->HideButton();
            if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::newLearningPath);
        });
    Init();
}

void QuizMenuManager::Init() { StartTask(LoadCompetitions()); }

engine::Task<void> QuizMenuManager::LoadCompetitions() {
    auto asked = CompetitiveNetwork::Instance()->GetAll();
    const auto list = co_await asked;
    // A failed request has put up its error dialog.
    if (!list) co_return;
    for (const CompetitiveNetwork::Data& competition : *list) {
        engine::GameObject* entry = engine::Object::Instantiate(quizClone, quizParent.get());
        auto* data = entry ? entry->GetComponent<QuizData>() : nullptr;
        // A clone without QuizData is passed over before it is activated. The others are turned on
        // at the end of the loop body, once their name, ids and handler are set.
        if (!data) continue;
        SetText(data->quizName, competition.name);
        data->_id = competition._id;
        data->quiz_id = competition.quiz_id;
        if (data->button) {
            data->button->interactable(true);
            // The handler holds its own Ref to the button, through which CurrentID finds the
            // entry's QuizData at the press.
            data->button->onClick().AddListener(this, [this, button = data->button] { CurrentID(button.get()); });
        }
        entry->SetActive(true);
    }
    if (!list->empty()) {
        const std::vector<QuizData*> entries =
            quizParent ? quizParent->GetComponentsInChildren<QuizData>() : std::vector<QuizData*>{};
        if (!entries.empty() && entries.front()->button) entries.front()->button->image()->color(kSelected);
        // The ids come from the reply and not from the entries on screen, so there is a selection
        // even if no entry could be made. competitiveID has to be set before SetupInfo, whose
        // request is made with it.
        selectedQuiz = list->front().quiz_id;
        competitiveID = list->front()._id;
        if (playQuiz) playQuiz->interactable(true);
        SetupInfo();
    } else if (auto* loading = LoadingSceneManager::Instance()) {
        // No competition runs: the empty list, and nothing to play.
        loading->Hide();
    }
    // Reached for an empty list too, with a count of 0, and after the entries have been created.
    if (searchScript) searchScript->Setup(static_cast<std::int32_t>(list->size()));
}

void QuizMenuManager::SetupInfo() { StartTask(LoadLeaderboard()); }

void QuizMenuManager::FillOwnCard(PlayerData& card) const {
    // Without a profile the card falls back to avatar value 0 and an empty name.
    const auto profile = LocalDataPlayer::ChildrenProfile();
    if (card.profileImage)
        card.profileImage->sprite(
            Avatar::GetSprByAvatarEnum(static_cast<AvatarIcon>(profile ? profile->avatarIndex : 0)));
    SetText(card.playerName, profile ? profile->firstname : std::string());
}

void QuizMenuManager::AddScore(const std::vector<CompetitiveNetwork::Score>& highscores, const std::string& user_id,
                               std::int32_t score) {
    auto known =
        std::find_if(userScores.begin(), userScores.end(), [&](const auto& entry) { return entry.first == user_id; });
    if (known != userScores.end()) {
        known->second = std::max(known->second, score);
        return;
    }
    userScores.emplace_back(user_id, score);
    // The caller passes just an id and a score, so the whole entry is looked up again here.
    // LoadLeaderboard takes both from this same list, so its search succeeds; a pair that is not
    // in the list would be recorded in userScores alone.
    const auto first = std::find_if(highscores.begin(), highscores.end(), [&](const CompetitiveNetwork::Score& entry) {
        return entry.user_id == user_id && entry.score == score;
    });
    if (first == highscores.end()) return;
    tempScoreList.push_back(*first);
    sortList.push_back(first->score);
}

std::vector<CompetitiveNetwork::Score> QuizMenuManager::SortDescending(std::vector<CompetitiveNetwork::Score> entries) {
    // The list arrives by value, so tempScoreList keeps its own order. Scores of 50, 80 and 50
    // become 80 and then the two 50s as they stood; an unstable sort could swap those two.
    std::stable_sort(
        entries.begin(), entries.end(),
        [](const CompetitiveNetwork::Score& a, const CompetitiveNetwork::Score& b) { return a.score > b.score; });
    return entries;
}

engine::Task<void> QuizMenuManager::LoadLeaderboard() {
    auto asked = CompetitiveNetwork::Instance()->GetHighScore(competitiveID);
    const auto reply = co_await asked;
    if (!reply) co_return;
    if (playerData) FillOwnCard(*playerData);
    for (const CompetitiveNetwork::Score& entry : *reply) AddScore(*reply, entry.user_id, entry.score);
    sortedList = SortDescending(tempScoreList);
    // The position in sortedList becomes the rank, so the rows can only be made after the sort.
    for (std::size_t i = 0; i < sortedList.size(); ++i) AddRow(sortedList[i], i);
    if (auto* loading = LoadingSceneManager::Instance()) loading->Hide();
}

void QuizMenuManager::AddRow(const CompetitiveNetwork::Score& entry, std::size_t i) {
    engine::GameObject* made = engine::Object::Instantiate(rivalClone, rivalParent.get());
    auto* row = made ? made->GetComponent<PlayerData>() : nullptr;
    if (!row) return;
    // The child's own row is recognised by the parent's id. It shows the profile's name and
    // avatar, where other rows show the user id and an avatar chosen by position.
    if (entry.user_id == LocalDataPlayer::ParentID()) {
        if (playerData) FillOwnCard(*playerData);
        FillOwnCard(*row);
        if (row->background) row->background->color(kOwnRow);
    } else {
        // The avatar values end at 8: rows from the sixth show none.
        const int avatar = static_cast<int>(i) + kFirstRowAvatar;
        // Row 0 takes avatar 4 and row 4 takes avatar 8; row 5 would need 9, which is past the
        // range, so its sprite is set to null.
        if (row->profileImage)
            row->profileImage->sprite(
                avatar < kAvatarValues ? Avatar::GetSprByAvatarEnum(static_cast<AvatarIcon>(avatar)) : nullptr);
        SetText(row->playerName, entry.user_id);
    }
    if (row->imageNo) {
        // The index is clamped for ranks past the last medal: with three sprites, i = 7 picks
        // index 2, and the next statement hides the image. The empty case is tested first because
        // size() - 1 would wrap around on an unsigned zero.
        if (!spriteNo.empty()) row->imageNo->sprite(spriteNo[std::min(i, spriteNo.size() - 1)]);
        row->imageNo->enabled(i < kMedals);
    }
    if (row->textNo) {
        // The number is white where a medal shows behind it and black where the medal is hidden.
        // Since i counts from 0, the text below adds 1.
        row->textNo->color(i < kMedals ? engine::Color{1.0f, 1.0f, 1.0f, 1.0f} : engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
        row->textNo->text(std::to_string(i + 1));
    }
    row->score = entry.score;
    SetText(row->scoreText, std::to_string(entry.score));
    made->SetActive(true);
}

void QuizMenuManager::GotoQuizPanel() {
    // Disabled before the coroutine starts, so that a second press cannot run a second sequence
    // with its own cards and panel.
    if (playQuiz) playQuiz->interactable(false);
    StartCoroutine(SetupShowPlayer());
}

engine::IEnumerator QuizMenuManager::SetupShowPlayer() {
    Show(lookingPlayerPanel, true);
    co_await engine::WaitForSeconds(kLooking);
    Show(loadingPanel, false);
    Show(showPlayerPanel, true);
    // The child's card is shown first and stays out of tempPlayerList, which holds opponents
    // alone.
    if (engine::GameObject* own = engine::Object::Instantiate(playerShowClone, playerShowParent.get())) {
        if (auto* card = own->GetComponent<PlayerData>()) {
            if (card->background) card->background->color(kOwnCard);
            if (playerData) CopyCard(*playerData, *card);
        }
        own->SetActive(true);
    }
    std::vector<int> avatars;
    for (int value = 0; value < kAvatarValues; ++value) avatars.push_back(value);
    QuorShuffleListExtensions::Shuffle(avatars);
    co_await engine::WaitForSeconds(kBetweenOpponents);
    for (int i = 0; i < kOpponents; ++i) {
        engine::GameObject* made = engine::Object::Instantiate(playerShowClone, playerShowParent.get());
        auto* card = made ? made->GetComponent<PlayerData>() : nullptr;
        if (card) {
            // The draw goes by index while the list shrinks by value. From 3, 0, 5, 1, 7 and so
            // on, i = 0 draws 3 and removes 0, i = 1 draws 5 and removes 1, and i = 2 draws 7. A
            // drawn value never moves right, so the next, higher index cannot meet it again. With
            // nine values to start from, index 2 stays in range.
            const auto avatar = static_cast<AvatarIcon>(avatars[static_cast<std::size_t>(i)]);
            if (card->profileImage) card->profileImage->sprite(Avatar::GetSprByAvatarEnum(avatar));
            SetText(card->playerName, engine::EnumName(avatar));
            tempPlayerList.emplace_back(card);
            made->SetActive(true);
        }
        // The value i leaves the list wherever it stands; three different values are drawn all the same.
        avatars.erase(std::remove(avatars.begin(), avatars.end(), i), avatars.end());
        // The waits after i = 0 and i = 1 are 0.5 seconds; after i = 2 the longer wait leaves the
        // full line-up on screen.
        co_await engine::WaitForSeconds(i + 1 < kOpponents ? kBetweenOpponents : kAfterOpponents);
    }
    // The race asks this menu for its quiz through QuizID, so selectedQuiz must still hold the
    // choice when the panel starts.
    quizPanelClone = engine::Object::Instantiate(QuizPanel, path.get());
    Show(lookingPlayerPanel, false);
}

void QuizMenuManager::CurrentID(engine::Button* button) {
    // A null button, or one without QuizData, clears the selection, and QuizID then returns an
    // empty string.
    const auto* data = button ? button->GetComponent<QuizData>() : nullptr;
    selectedQuiz = data ? data->quiz_id : std::string();
}

void QuizMenuManager::DeleteQuizPanel() {
    if (auto* loading = LoadingSceneManager::Instance()) {
        // The panel is not destroyed on its own: the whole menu scene is loaded again, and with it
        // the lists and cards are built anew by Start.
        loading->LoadScene(SceneName::QuizMenuCompetitive2);
        loading->Hide();
    }
}

} // namespace QuizGameCompetitive2
