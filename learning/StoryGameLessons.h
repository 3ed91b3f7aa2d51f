#pragma once
#include "learning/UnitInfo.h"

#include "engine/core/Task.h"

#include <optional>
#include <string>
#include <vector>

// The lessons of the playground's story-game unit as the story-game lists
// show them.
namespace StoryGameLessons {

// The ids of the story games the child has played in the server's answer;
// none for a failed or unreadable answer.
std::vector<std::string> ParsePlayed(const std::optional<std::string>& reply);
// Awaits the activity data; once loaded, the play mode becomes the playground
// and the lessons of the story-game unit are answered. None when the activity
// data fail to load.
engine::Task<std::optional<std::vector<LessonInfo>>> Load();
// Gives every activity the position (0, lesson, activity) its button starts.
void Number(std::vector<LessonInfo>& lessons);

} // namespace StoryGameLessons
