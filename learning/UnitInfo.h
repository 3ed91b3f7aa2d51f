#pragma once
#include "seams/learning/BaseId.h"

#include "engine/json/JsonMapping.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The learning-path tree as the server sends it: units hold lessons, lessons
// hold activities, an activity is an ordered list of games. The counters,
// positions and ordinals below the server's fields are computed on the device
// after loading.

// One clip of a video lesson.
struct VideoData {
    std::string video_uri;        // empty or containing "---": not played
    bool isLoop = false;          // loops until a game moves the lesson on
    std::int32_t nextIndex = -1;  // -1: the next clip of the list
    bool show_subtitle_video = false;

    bool operator==(const VideoData&) const = default;
};
ENGINE_JSON(VideoData, video_uri, isLoop, nextIndex, show_subtitle_video)

// One game of an activity; game_type is the scene key of the remote configuration.
struct GameData {
    std::string game_type;
    std::string game_id;
    bool ending_effect = false;
    std::string icon_uri;
    std::vector<std::string> sub_id_list;
    std::vector<VideoData> video_data;  // a missing list reads as empty

    bool operator==(const GameData&) const = default;
};
ENGINE_JSON(GameData, game_type, game_id, ending_effect, icon_uri, sub_id_list, video_data)

// Activity-wide settings as raw JSON text, read by the conversation game.
struct ActivityData {
    std::string data;

    bool operator==(const ActivityData&) const = default;
};
ENGINE_JSON(ActivityData, data)

struct ActivityInfo : BaseId {
    std::string title;
    std::vector<GameData> game_data;
    ActivityData config;
    std::string transition;
    bool skip = false;           // not playable: the path passes over it
    std::string icon;
    bool skip_activity = false;  // a video lesson of it shows its skip button
    // Computed: (unit, lesson, activity) and the ordinal over the whole level.
    std::array<std::int32_t, 3> structure{};
    std::int32_t sequenceIndex = 0;

    std::string Id() const { return _id.value_or(std::string()); }
    bool operator==(const ActivityInfo&) const = default;
};
ENGINE_JSON_DERIVED(ActivityInfo, BaseId, title, game_data, config, transition, skip, icon, skip_activity,
                    sequenceIndex)

enum class LessonType { NORMAL = 0, END_UNIT = 1, SPECIAL_NEXT = 2, SPECIAL_PREVIOUS = 3 };

struct LessonInfo : BaseGroup {
    std::vector<ActivityInfo> activities;
    std::int32_t activityComplete = 0;
    LessonType type = LessonType::NORMAL;
    // Computed: (unit, lesson), the ordinal over the level, and the marks of a unit's last lesson.
    std::array<std::int32_t, 2> structure{};
    std::int32_t sequenceIndex = 0;
    bool isEndOfLesson = false;
    bool isLastAndComplete = false;

    // Lists of lessons are compared item by item when a shown list is refreshed.
    bool operator==(const LessonInfo&) const = default;
};
ENGINE_JSON_DERIVED(LessonInfo, BaseGroup, activities, activityComplete, type, sequenceIndex, isEndOfLesson,
                    isLastAndComplete)

struct UnitInfo : BaseGroup {
    std::vector<LessonInfo> lessons;
    std::int32_t lessonComplete = 0;
};
ENGINE_JSON_DERIVED(UnitInfo, BaseGroup, lessons, lessonComplete)
