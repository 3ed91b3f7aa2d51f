/*
 * Reports progress through the learning path and the stories as events whose properties describe a
 * position. A path of 0-based indices goes through LevelProps or StoryProps to PathProps, which
 * writes the numbered segments and their names, and the result goes out through TrackData. Ending
 * a unit, lesson or activity then raises an SDK counter and after it a stored account counter.
 * Games, story games and lesson downloads share the game clock, which their start methods set and
 * their end methods read.
 */
#include "backend/analytics/AnalyticsManager.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/UserData.h"

#include "engine/text/Clock.h"

#include <array>
#include <cstddef>

namespace {

using Path = std::vector<std::int32_t>;

// One row describes one depth of the path: index 2 at the lesson row is sent as "LE3" under
// "lesson", and its name under "lesson_name".
struct Segment {
    const char* key;
    const char* prefix;
    const char* nameKey;
};
// The segments of a path below the level, in order.
constexpr std::array<Segment, 4> kSegments = {{
    {"unit", "U", "unit_name"},
    {"lesson", "LE", "lesson_name"},
    {"activity", "A", "activity_name"},
    {"game", "G", "game_name"},
}};

std::string Level(std::int32_t levelIndex) { return "L" + std::to_string(levelIndex + 1); }

// The depth is the number of leading indices to look up: for the path {2, 0, 1}, depth 2 asks for
// {2, 0}, the lesson. It must not exceed the path's length. Without a lookup function the name is
// empty.
std::string NameAt(const Path& path, std::size_t depth) {
    const auto& name = AnalyticsManager::learningPathName;
    return name ? name(Path(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(depth))) : std::string();
}

// After `head`, the numbered segments of the path from `from` on, then their
// names. Stories start at the lesson: their unit is the story type.
engine::JsonValue PathProps(engine::JsonValue head, const Path& path, std::size_t from = 0) {
    // Position i in the path picks row i of the table, so a path may hold at most four indices.
    for (std::size_t i = from; i < path.size(); ++i)
        head[kSegments[i].key] = kSegments[i].prefix + std::to_string(path[i] + 1);
    // A second loop puts the names after all the numbers: {0, 2} gives "U1" and "LE3", then the
    // two names. An exception from the lookup leaves here before the caller has sent its event or
    // changed a counter or clock.
    for (std::size_t i = from; i < path.size(); ++i) head[kSegments[i].nameKey] = NameAt(path, i + 1);
    return head;
}

engine::JsonValue LevelProps(std::int32_t levelIndex, const Path& path) {
    return PathProps({{"level", Level(levelIndex)}}, path);
}

engine::JsonValue StoryProps(std::int32_t storyType, const Path& belowStory) {
    // Braces make a path of one index; parentheses would make a list of storyType zeros.
    Path path{storyType};
    path.insert(path.end(), belowStory.begin(), belowStory.end());
    // Starting at 1 keeps the unit out of the properties while the lookup still gets it: story 1
    // with {0, 2} sends "LE1" and "A3", named by the paths {1, 0} and {1, 0, 2}.
    return PathProps({{"story", storyType}}, path, 1);
}

} // namespace

void AnalyticsManager::AddPlayed(std::int32_t UserData::*counter, const std::string& key) {
    auto user = LocalDataPlayer::UserData();
    // Without a stored account nothing is counted or sent.
    if (!user) return;
    ++((*user).*counter);
    // Stored before it is sent. The server gets the new total, not the step: a counter at 4
    // becomes 5, and 5 is sent.
    LocalDataPlayer::UserData(user);
    if (auto* net = VorlexNetworkManager::Instance()) net->UpdateUser({{key, (*user).*counter}});
}

void AnalyticsManager::StartLevel(std::int32_t levelIndex) {
    // With an empty path neither loop of PathProps runs, so "level" stands alone and no name is
    // looked up.
    TrackData("Level Start", WithSystem(LevelProps(levelIndex, {})));
}

void AnalyticsManager::EndLevel(std::int32_t levelIndex) {
    TrackData("Level End", WithSystem(LevelProps(levelIndex, {})));
}

void AnalyticsManager::StartUnit(std::int32_t levelIndex, std::int32_t unitIndex) {
    TrackData("Unit Start", WithSystem(LevelProps(levelIndex, {unitIndex})));
}

void AnalyticsManager::EndUnit(std::int32_t levelIndex, std::int32_t unitIndex) {
    TrackData("Unit End", WithSystem(LevelProps(levelIndex, {unitIndex})));
    // Two separate counts: this one adds 1 at the SDK, while AddPlayed raises the account's own
    // total.
    AddUnitComplete();
    AddPlayed(&UserData::unit_played, "unit_played");
}

void AnalyticsManager::StartLesson(std::int32_t levelIndex, std::int32_t unitIndex, std::int32_t lessonIndex) {
    TrackData("Lesson Start", WithSystem(LevelProps(levelIndex, {unitIndex, lessonIndex})));
}

void AnalyticsManager::EndLesson(std::int32_t levelIndex, std::int32_t unitIndex, std::int32_t lessonIndex) {
    TrackData("Lesson End", WithSystem(LevelProps(levelIndex, {unitIndex, lessonIndex})));
    AddLessonComplete();
    AddPlayed(&UserData::lesson_played, "lesson_played");
}

void AnalyticsManager::StartActivity(std::int32_t levelIndex, std::int32_t unitIndex, std::int32_t lessonIndex,
                                     std::int32_t activityIndex) {
    TrackData("Activity Start", WithSystem(LevelProps(levelIndex, {unitIndex, lessonIndex, activityIndex})));
}

void AnalyticsManager::EndActivity(std::int32_t levelIndex, std::int32_t unitIndex, std::int32_t lessonIndex,
                                   std::int32_t activityIndex) {
    // Unlike the start event, this one is sent without adding "system".
    TrackData("Activity End", LevelProps(levelIndex, {unitIndex, lessonIndex, activityIndex}));
    AddActivityComplete();
    AddPlayed(&UserData::activity_played, "activity_played");
}

void AnalyticsManager::StartGame(std::int32_t levelIndex, std::int32_t unitIndex, std::int32_t lessonIndex,
                                 std::int32_t activityIndex, std::int32_t gameIndex) {
    TrackData("Game Start",
              WithSystem(LevelProps(levelIndex, {unitIndex, lessonIndex, activityIndex, gameIndex})));
    // Set after the name lookups and the event, so their time is not part of the game's duration.
    _startGameTime = engine::Clock::Now();
}

void AnalyticsManager::EndGame(std::int32_t levelIndex, std::int32_t unitIndex, std::int32_t lessonIndex,
                               std::int32_t activityIndex, std::int32_t gameIndex, UserData& userData) {
    // Measured before the names are looked up. CheckUserStatus measures again from the same start,
    // so the time it adds can be slightly longer than the duration sent.
    const float duration = ElapsedSeconds(_startGameTime);
    engine::JsonValue props = LevelProps(levelIndex, {unitIndex, lessonIndex, activityIndex, gameIndex});
    props["duration"] = duration;
    TrackData("Game End", std::move(props));
    CheckUserStatus(userData);
    // A finished game raises the SDK counter but, unlike a unit, lesson or activity, no stored
    // account counter.
    AddGameComplete();
}

void AnalyticsManager::StartStoryActivity(std::int32_t storyType, std::int32_t lessonIndex,
                                          std::int32_t activityIndex) {
    TrackData("Story Start", WithSystem(StoryProps(storyType, {lessonIndex, activityIndex})));
}

void AnalyticsManager::EndStoryActivity(std::int32_t storyType, std::int32_t lessonIndex,
                                        std::int32_t activityIndex) {
    TrackData("Story End", StoryProps(storyType, {lessonIndex, activityIndex}));
}

void AnalyticsManager::StartStoryGame(std::int32_t storyType, std::int32_t lessonIndex, std::int32_t activityIndex,
                                      std::int32_t gameIndex) {
    TrackData("Story Game Start", WithSystem(StoryProps(storyType, {lessonIndex, activityIndex, gameIndex})));
    _startGameTime = engine::Clock::Now();
}

void AnalyticsManager::EndStoryGame(std::int32_t storyType, std::int32_t lessonIndex, std::int32_t activityIndex,
                                    std::int32_t gameIndex, UserData& userData) {
    const float duration = ElapsedSeconds(_startGameTime);
    engine::JsonValue props = StoryProps(storyType, {lessonIndex, activityIndex, gameIndex});
    props["duration"] = duration;
    TrackData("Story Game End", std::move(props));
    // Story games add to the play time but raise no counter.
    CheckUserStatus(userData);
}

void AnalyticsManager::StartDownloadLessonVideo(std::int32_t levelIndex, std::int32_t unitIndex,
                                                std::int32_t lessonIndex) {
    TrackData("Lesson Download Start", WithSystem(LevelProps(levelIndex, {unitIndex, lessonIndex})));
    // The download takes over the game clock, so a game's end method has to run before this for
    // its duration to be the game's own.
    _startGameTime = engine::Clock::Now();
}

void AnalyticsManager::EndDownloadLessonVideo(std::int32_t levelIndex, std::int32_t unitIndex,
                                              std::int32_t lessonIndex) {
    const float duration = ElapsedSeconds(_startGameTime);
    engine::JsonValue props = LevelProps(levelIndex, {unitIndex, lessonIndex});
    props["duration"] = duration;
    // CheckUserStatus is not called, so time spent downloading does not count as play.
    TrackData("Lesson Download End", WithSystem(std::move(props)));
}
