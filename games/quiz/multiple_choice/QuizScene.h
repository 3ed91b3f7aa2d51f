#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The quiz scene "QuizGame": the screen with its countdown, topic titles,
// progress bar and speak button, the result screen, the dimming of a recorded
// introduction, the manager, and the activity object "ActivityPanel". The
// four question layouts are object templates of their own.
namespace QuizScene {

inline constexpr const char* kImageText = "Quiz/ImageText";
inline constexpr const char* kImageImage = "Quiz/ImageImage";
inline constexpr const char* kTextImage = "Quiz/TextImage";
inline constexpr const char* kStt = "Quiz/Stt";
inline constexpr const char* kSegment = "Quiz/ProgressSegment";

void Build(engine::Scene scene);

// Registers the layouts' and the progress segment's templates under their names.
void RegisterTemplates();

// The game as the app offers it: its scene and its game type.
GameModule Module();

} // namespace QuizScene
