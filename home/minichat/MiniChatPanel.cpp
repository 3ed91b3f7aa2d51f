/*
 * Loads the played story games and the lesson list, then switches between the lesson grid and the
 * activity grid of one lesson. Start sets the pause event and begins the request; its reply
 * continues in a task that stores both results, numbers the activities and fills the lesson grid.
 * The topic bar callbacks and the open-lesson flag are static and so outlive the panel, which lets
 * a new panel reopen the active lesson.
 */
#include "home/minichat/MiniChatPanel.h"

#include "home/minichat/MCGridControllers.h"

#include "learning/ActivityDataManager.h"
#include "learning/StoryGameLessons.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "foundation/ui/UiSound.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/UniversalPause.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/OwnerBound.h"
#include "engine/core/PerEngine.h"

#include <algorithm>

namespace newLearningPath {

namespace {

void ShowLoading(bool shown) {
    LoadingPanel* loading = LoadingPanel::Instance();
    if (!loading) return;
    if (shown)
        loading->Show(false, LoadingPanel::Mode::Normal);
    else
        loading->Hide();
}

} // namespace

void MiniChatPanel::Start() {
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->Hide();
    UniversalPause::Instance()->SetEvent(
        [] {
            UniversalBack::Instance()->HideButton();
            if (LoadingSceneManager* loading = LoadingSceneManager::Instance())
                loading->LoadScene(SceneName::newLearningPath);
        },
        {}, {});
    Initiate();
}

void MiniChatPanel::Initiate() {
    // The list is set only once the lessons have arrived, so after a failed load it is still null
    // and a later call asks again.
    if (lessonInfoGameList) return;
    ShowLoading(true);
    VorlexNetworkManager* net = VorlexNetworkManager::Instance();
    if (!net) return;
    net->GetUserStoryGame(engine::BindTo(
        this, [this](std::optional<std::string> reply) { StartTask(OnUserStoryGame(std::move(reply))); }));
}

engine::Task<void> MiniChatPanel::OnUserStoryGame(std::optional<std::string> reply) {
    // A failed request has shown the client's failure dialog, whose OK takes
    // the overlay away: nothing is loaded and no retry is made.
    if (!reply) co_return;
    // Stored before the lessons are shown, so IsPlayed can already answer when the grid is filled.
    userActivitysData = StoryGameLessons::ParsePlayed(reply);

    ActivityDataManager* store = ActivityDataManager::Instance();
    store->StoryType(ActivityDataManager::PlaygroundStoryType::GAME);
    auto lessons = co_await StoryGameLessons::Load();
    if (!lessons) co_return;
    lessonInfoGameList = std::make_shared<std::vector<LessonInfo>>(std::move(*lessons));
    // Numbering comes before LessonSetup because the grid receives this same list through the
    // shared pointer.
    PrepareData();
    LessonSetup();
    if (lastSelect) {
        // The cast turns a negative index into a huge one, so a single comparison covers both
        // ends: -1 fails it, SelectLesson gets null and returns, and the lesson grid stays.
        const auto lesson = static_cast<std::size_t>(store->GetActiveIndex().lessonIndex);
        SelectLesson(lesson < lessonInfoGameList->size() ? &(*lessonInfoGameList)[lesson] : nullptr);
    }
    ShowLoading(false);
}

void MiniChatPanel::PrepareData() {
    if (lessonInfoGameList) StoryGameLessons::Number(*lessonInfoGameList);
}

void MiniChatPanel::LessonSetup() {
    // The bar is emptied first, so "MiniChat" becomes its first topic and a lesson's name is
    // appended after it.
    QuorSafetyAction::SafeInvoke(resetTopics);
    if (setTopic) setTopic("MiniChat", engine::BindTo(this, [this] { BackToLessons(); }));
    if (!lessonGridController) return;
    lessonGridController->Show();
    lessonGridController->Initialize(lessonInfoGameList);
}

void MiniChatPanel::BackToLessons() {
    // The lesson grid was only hidden and is not initialised again. Clearing the flag makes the
    // next scene load start with the lessons.
    if (lessonGridController) lessonGridController->Show();
    if (activityGridController) activityGridController->Hide();
    lastSelect = false;
}

void MiniChatPanel::SelectLesson(const LessonInfo* lesson) {
    if (!lesson || !activityGridController) return;
    // The tile that asks may be re-bound while the grid changes: keep a copy.
    const LessonInfo chosen = *lesson;
    QuorUI::PlayNamedSound("Switch");
    if (setTopic) setTopic(chosen.name, {});
    if (lessonGridController) lessonGridController->Hide();
    activityGridController->Show();
    // The activity grid gets its own copy of the activities, independent of the lesson list.
    activityGridController->Initialize(std::make_shared<std::vector<ActivityInfo>>(chosen.activities));
    lastSelect = true;
}

bool MiniChatPanel::IsPlayed(const std::string& id) const {
    // Before the reply is parsed the list is empty and the answer is false for any id.
    return std::find(userActivitysData.begin(), userActivitysData.end(), id) != userActivitysData.end();
}

} // namespace newLearningPath

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics miniChatPanelStatics(newLearningPath::MiniChatPanel::resetTopics,
                                                                     newLearningPath::MiniChatPanel::setTopic,
                                                                     newLearningPath::MiniChatPanel::lastSelect);

} // namespace
