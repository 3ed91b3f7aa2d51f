/*
 * Two paths lead to a game. In home mode the active home cell decides the scene, while otherwise
 * the position held by ActivityDataManager does, and StartActivity picks between the two. Both can
 * end in ChooseScene, which loads a scene or, when the right one is already open, hands over to
 * ProcessActivity. In a newly opened scene Start reaches ProcessActivity by itself after the data
 * has loaded. NextActivity closes the circle: it asks the store or a collaborator to advance and
 * passes StartActivity along as the callback for the next game.
 */
#include "learning/ActivityManager.h"

#include "backend/analytics/AnalyticsManager.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/scenes/SceneNotAvailable.h"
#include "backend/startup/GameConfig.h"
#include "backend/startup/VidplayContoller.h"
#include "backend/storage/PlayerDataManager.h"
#include "foundation/ui/VorlexDialog.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "learning/HomeDataCenter.h"
#include "learning/video/LessonActivity.h"
#include "learning/video/VideoSubtitleManager.h"
#include "seams/school/WexaAnalytics.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/SceneManager.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Strings.h"
#include "engine/core/PerEngine.h"

#include <algorithm>

namespace {

// The pointer leads into activity.game_data, so it must not outlive that activity. An index
// outside the list, negative ones included, gives null, which callers use as their range check.
const GameData* GameAt(const ActivityInfo& activity, std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(activity.game_data.size())) return nullptr;
    return &activity.game_data[static_cast<std::size_t>(index)];
}

// Scene key and loading-screen title of a playground-game cell; none for a type outside the table.
std::optional<std::pair<std::string, std::string>> PlaygroundGameKey(HPgGameType type, const std::string& title) {
    // The first string is looked up by SceneNotAvailable::SceneForKey and must match a key known
    // there. Book and Video show a fixed title, while the other types show the title of the cell.
    switch (type) {
    case HPgGameType::Book: return std::pair{"ESL", "ESL"};
    case HPgGameType::Video: return std::pair{"ML", "Media"};
    case HPgGameType::SnapGame: return std::pair{"SNAP", title};
    case HPgGameType::RunningGame: return std::pair{"RUNNINGGAME", title};
    case HPgGameType::DrivingGame: return std::pair{"DRIVINGGAME", title};
    case HPgGameType::SquenceGame: return std::pair{"SEQUENCEGAME", title};
    case HPgGameType::Quiz: return std::pair{"QUIZ", title};
    case HPgGameType::DDv2: return std::pair{"DD2", title};
    case HPgGameType::Labyrinth: return std::pair{"LABYRINTH", title};
    case HPgGameType::ShootingArrow: return std::pair{"SHOOTING_ARROW", title};
    case HPgGameType::CookingGame: return std::pair{"COOKING_GAME", title};
    case HPgGameType::FlashCardGame: return std::pair{"FLASH_CARD", title};
    case HPgGameType::RepeatGame: return std::pair{"REPEAT_GAME", title};
    case HPgGameType::LuckyWheel: return std::pair{"LUCKY_WHEEL", title};
    }
    // Reached for a number without an enumerator above, since each case returns. StartHomeCell
    // then logs the raw number.
    return std::nullopt;
}

// Reports the start of a home cell's game in the scene of a key.
void ReportStart(std::optional<SceneName> scene, const HomeCellData& cell) {
    // Callers may pass on an empty scene unchecked: nothing is reported then, nor while no tracker
    // is set.
    if (!scene || !WEXA::WexaAnalytics::TrackStartActivity) return;
    WEXA::WexaAnalytics::TrackStartActivity(engine::ToLowerInvariant(engine::EnumName(*scene)), cell.title);
}

// Loads the scene of a key behind the loading screen with the cell's title
// and picture; the scene found, none for an unknown key.
std::optional<SceneName> LoadCellScene(const std::string& key, const std::string& title, const HomeCellData& cell) {
    const std::optional<SceneName> scene = SceneNotAvailable::SceneForKey(key);
    auto* loading = LoadingSceneManager::Instance();
    // A missing loading manager also gives none, so a start is not reported for a scene that was
    // not loaded.
    if (!scene || !loading) return std::nullopt;
    loading->LoadScene(*scene, title, cell.img_uri);
    return scene;
}

} // namespace

void ActivityManager::StartHomeCell(bool isStay) {
    HomeCellData* active = HomeDataCenter::IsLive() ? HomeDataCenter::Instance()->GetActiveCellData() : nullptr;
    if (!active) {
        engine::Debug::LogWarning("StartActivity: no active home cell");
        return;
    }
    // A copy rather than the pointer, because the subtitle callback below runs later and must
    // still see the cell that was started, even if another has become active by then.
    const HomeCellData cell = *active;
    switch (cell.type) {
    case HCellType::LpGame: {
        const auto payload = cell.MapData<HLpGame>();
        if (!payload) return;
        // A learning-path game uses its game type both as scene key and as loading title, whereas
        // playground cells map their type through PlaygroundGameKey.
        const std::string& key = payload->game_data.game_type;
        const auto scene = LoadCellScene(key, key, cell);
        LessonActivity::RemoveAllVideoLesson();
        ReportStart(scene, cell);
        return;
    }
    case HCellType::LpActivity: {
        const auto payload = cell.MapData<HLpActivity>();
        if (!payload) return;
        // The scene is chosen inside the callback, so loading waits for the subtitles. The lambda
        // holds its own copies of the cell and the activity, because payload is gone once this
        // function returns.
        VideoSubtitleManager::Instance()->LoadSubtitle(
            engine::BindTo(this,
                           [this, cell, activity = payload->activity_info, isStay] {
                               if (auto* panel = LoadingPanel::Instance()) panel->Hide();
                               // An index out of range skips only the report here; ChooseScene
                               // checks the same index again and logs the error.
                               if (const GameData* game = GameAt(activity, cell.run_index))
                                   ReportStart(GameConfig::Instance()->GetLoadSceneName(game->game_type), cell);
                               ChooseScene(activity, cell.run_index, isStay);
                           }),
            payload->activity_info);
        return;
    }
    case HCellType::PgGame: {
        const auto payload = cell.MapData<HPgGame>();
        if (!payload) return;
        const auto key = PlaygroundGameKey(payload->type, cell.title);
        if (!key) {
            engine::Debug::LogError("PgGame Type [" + std::to_string(static_cast<int>(payload->type)) + "]");
            return;
        }
        const auto scene = LoadCellScene(key->first, key->second, cell);
        // An empty scene also differs from Login and so gets through this test; ReportStart is
        // what drops it.
        if (scene != SceneName::Login) ReportStart(scene, cell);
        return;
    }
    case HCellType::TagGame: {
        const auto payload = cell.MapData<HTagGame>();
        if (!payload) return;
        std::optional<std::pair<std::string, std::string>> key;
        // A SpeechLab cell without tags matches neither branch, leaves key empty and ends at the
        // check below without a message.
        if (payload->type == HTagGameType::SpeechLab && !payload->tags.empty()) {
            key = std::pair{"SL", "Speech Lab Chinese"};
        } else if (payload->type == HTagGameType::Dictionary) {
            // Inside the learning-path scene the word opens in place and no scene is loaded. This
            // comes before the tag check, so there a dictionary cell without tags still reaches
            // openDictionaryWord.
            if (engine::SceneManager::GetActiveScene().name() == engine::EnumName(SceneName::newLearningPath)) {
                QuorSafetyAction::SafeInvoke(openDictionaryWord);
                return;
            }
            if (payload->tags.empty()) {
                engine::Debug::LogWarning(
                    "Cannot find the word : ArgumentOutOfRangeException: Index was out of range");
                VorlexDialog::Show(VorlexDialog::Type::System, "Cannot find the word", VorlexDialog::ButtonType::SubmitOnly, {},
                                   {});
                return;
            }
            key = std::pair{"DG", "Dictionary Game"};
        }
        if (!key) return;
        const auto scene = LoadCellScene(key->first, key->second, cell);
        if (scene != SceneName::Login) ReportStart(scene, cell);
        return;
    }
    default:
        engine::Debug::LogError("Cell Type [" +
                                (cell.type == HCellType::Director ? std::string("Director")
                                                                  : std::to_string(static_cast<int>(cell.type))) +
                                "]");
    }
}

bool ActivityManager::IsHomeMode() {
    // An unset isHomeRedirect counts as not being in home mode.
    return LoadingSceneManager::isHomeRedirect && LoadingSceneManager::isHomeRedirect();
}

void ActivityManager::Start() { StartTask(RunOnSceneStart()); }

engine::Task<void> ActivityManager::RunOnSceneStart() {
    // In debug mode nothing starts from here, and the store is not initialised by this manager
    // either.
    if (ActivityDataManager::Instance()->isDebugMode) co_return;
    // ProcessActivity reads the active activity from the store, so it has to wait for this load.
    // If the load fails, the scene's IActivity is neither initialised nor started.
    const bool loaded = co_await ActivityDataManager::Instance()->Init(false, false);
    if (!loaded) co_return;
    ProcessActivity(false);
}

void ActivityManager::StartActivity(bool isStay) {
    if (IsHomeMode()) {
        StartHomeCell(isStay);
        return;
    }
    auto* store = ActivityDataManager::Instance();
    // Position and activity are read together, before anything asynchronous, so the events and the
    // scene choice below refer to the same game even if the store moves on while subtitles load.
    const RootData index = store->GetActiveIndex();
    std::optional<ActivityInfo> activity = store->GetActivityInfo();
    if (!activity) {
        engine::Debug::LogWarning("StartActivity: no active activity");
        return;
    }
    // The panel stays up until chooseScene hides it, so whatever is set as loadSubtitle has to run
    // its continuation in the end.
    if (auto* panel = LoadingPanel::Instance()) panel->Show(false, LoadingPanel::Mode::Normal);
    auto chooseScene = engine::BindTo(this, [this, activity = std::move(*activity), index, isStay] {
        if (auto* panel = LoadingPanel::Instance()) panel->Hide();
        ChooseScene(activity, index.gameIndex, isStay);
    });
    SendStartEvents(index);
    if (loadSubtitle)
        loadSubtitle(chooseScene);
    else
        chooseScene();
}

// Events go from the narrow to the wide: activity, lesson, unit, level, and last the game itself.
// For example, the first game of an untouched unit 2, with unit 1 complete, sends activity,
// lesson, unit and game, but no level event. A unit or lesson index out of range sends nothing,
// and neither does a mode other than the two handled here, such as ONE_CLICK.
void ActivityManager::SendStartEvents(const RootData& index) {
    auto* store = ActivityDataManager::Instance();
    auto& analytics = *AnalyticsManager::Instance();
    const std::int32_t level = store->ActiveLevelIndex();
    const auto mode = PlayerDataManager::Instance()->unitInfoType;
    if (mode == ActivityDataManager::UnitInfoType::LEARNING_PATH) {
        auto* units = store->UnitsInfo();
        if (!units || index.unitIndex < 0 || index.unitIndex >= static_cast<std::int32_t>(units->size())) return;
        const UnitInfo& unit = (*units)[static_cast<std::size_t>(index.unitIndex)];
        if (index.lessonIndex < 0 || index.lessonIndex >= static_cast<std::int32_t>(unit.lessons.size())) return;
        const LessonInfo& lesson = unit.lessons[static_cast<std::size_t>(index.lessonIndex)];
        if (index.gameIndex == 0) {
            analytics.StartActivity(level, index.unitIndex, index.lessonIndex, index.activityIndex);
            // True while no unit has all its lessons complete. A unit without lessons is left out,
            // because 0 of 0 would otherwise count as finished.
            const bool levelStarted = std::none_of(units->begin(), units->end(), [](const UnitInfo& each) {
                return !each.lessons.empty() && each.lessonComplete == static_cast<std::int32_t>(each.lessons.size());
            });
            // The tests are nested because each wider start needs the narrower one: a unit can
            // only begin with a lesson that has no finished activity.
            if (lesson.activityComplete == 0) {
                analytics.StartLesson(level, index.unitIndex, index.lessonIndex);
                if (unit.lessonComplete == 0) {
                    analytics.StartUnit(level, index.unitIndex);
                    if (levelStarted) analytics.StartLevel(level);
                }
            }
        }
        analytics.StartGame(level, index.unitIndex, index.lessonIndex, index.activityIndex, index.gameIndex);
    } else if (mode == ActivityDataManager::UnitInfoType::PLAYGROUND) {
        // Playground events carry the story type in place of level and unit.
        const auto story = static_cast<std::int32_t>(store->StoryType());
        if (index.gameIndex == 0) analytics.StartStoryActivity(story, index.lessonIndex, index.activityIndex);
        analytics.StartStoryGame(story, index.lessonIndex, index.activityIndex, index.gameIndex);
    }
}

// Game 0 goes behind the loading screen, a later game skips the transition, and a later game whose
// scene is already open with isStay set is restarted in place without a load.
void ActivityManager::ChooseScene(const ActivityInfo& activity, std::int32_t gameIndex, bool isStay) {
    const GameData* game = GameAt(activity, gameIndex);
    if (!game) {
        engine::Debug::LogError("StartActivity: activity " + activity.Id() + " has no game " + std::to_string(gameIndex));
        return;
    }
    const std::optional<SceneName> scene = SceneNotAvailable::SceneForKey(game->game_type);
    auto* loading = LoadingSceneManager::Instance();
    if (!scene || !loading) return;
    if (gameIndex == 0) {
        // A home cell's activity opens under the cell's own title and picture.
        const HomeCellData* cell =
            IsHomeMode() && HomeDataCenter::IsLive() ? HomeDataCenter::Instance()->GetActiveCellData() : nullptr;
        loading->LoadScene(*scene, cell ? cell->title : activity.title, cell ? cell->img_uri : activity.icon);
        LessonActivity::RemoveAllVideoLesson();
        return;
    }
    if (engine::SceneManager::GetActiveScene().name() != engine::EnumName(*scene) || !isStay) {
        // The video is closed before its scene is replaced; on the in-place route below it stays
        // open.
        if (auto* video = VidplayContoller::Instance()) video->CloseVideo();
        loading->LoadSceneSkipTransition(*scene);
        return;
    }
    // A text-to-speech game after another one needs the scene afresh.
    if (game->game_type == "TTS" && GameAt(activity, gameIndex - 1)->game_type == "TTS") {
        // The look back at gameIndex - 1 is in range: game 0 has returned above and GameAt has
        // refused negative indexes.
        loading->LoadSceneSkipTransition(*scene);
        return;
    }
    ProcessActivity(isStay);
}

void ActivityManager::ProcessActivity(bool isStay) {
    auto* store = ActivityDataManager::Instance();
    // In debug or home mode the store is not asked: activityInfo keeps what it already holds, and
    // an empty ActivityInfo is handed to Init if it holds nothing.
    if (!store->isDebugMode && !IsHomeMode()) {
        activityInfo = store->GetActivityInfo();
        if (!activityInfo) return;
    }
    auto* activity = gameObject()->GetComponent<IActivity>();
    if (!activity) return;
    // The reference can hold only a Component, so the interface pointer is cast across here and
    // back again in ActiveActivity.
    activeActivity = dynamic_cast<engine::Component*>(activity);
    // Init comes first, so that StartActivity finds the activity's data in place.
    activity->Init(activityInfo.value_or(ActivityInfo{}));
    activity->StartActivity(isStay);
}

IActivity* ActivityManager::ActiveActivity() const { return dynamic_cast<IActivity*>(activeActivity.get()); }

void ActivityManager::NextActivity(bool skipActivity) {
    if (IsHomeMode()) {
        QuorSafetyAction::SafeInvoke(WEXA::WexaAnalytics::TrackEndAllGames);
        if (nextHomeCell)
            nextHomeCell(*this);
        else
            engine::Debug::LogWarning("NextActivity: no home data centre to move on from the home cell");
        return;
    }
    auto* store = ActivityDataManager::Instance();
    auto startNext = engine::BindTo(this, [this](bool isStay) { StartActivity(isStay); });
    if (PlayerDataManager::Instance()->unitInfoType == ActivityDataManager::UnitInfoType::ONE_CLICK) {
        if (!advanceOneClick) {
            engine::Debug::LogWarning("NextActivity: nothing moves the one-click activity on");
            return;
        }
        // False means a game is left, and advanceOneClick starts it through startNext. Only true
        // goes on to the reward.
        if (!advanceOneClick(startNext)) return;
        activeActivity = nullptr;
        ActivityReward::Reward();
        return;
    }
    QuorSafetyAction::SafeInvoke(saveLearnedData);
    // Taken before AdvanceActivity can move the store on, since the reward screen needs the
    // position of the activity that ended, not of the next one.
    const RootData position = store->GetActiveIndex();
    bool firstEndUnit = false;
    bool firstEndLesson = false;
    const bool ended = store->AdvanceActivity(startNext, skipActivity, firstEndUnit, firstEndLesson);
    if (!ended) return;
    // From here ActiveActivity returns none, also while the reward is showing.
    activeActivity = nullptr;
    QuorSafetyAction::SafeInvoke(showActivityReward, firstEndLesson, position);
}

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics
    activityManagerStatics(ActivityManager::game_count, ActivityManager::loadSubtitle, ActivityManager::saveLearnedData,
                           ActivityManager::openDictionaryWord, ActivityManager::nextHomeCell,
                           ActivityManager::advanceOneClick);

} // namespace
