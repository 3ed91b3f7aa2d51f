#include "activities/tracing/tracing/DrawActivity.h"
#include "activities/tracing/tracing/DrawInputHandler.h"
#include "activities/tracing/BackHome.h"

#include "activities/frame/RectMapperHandler.h"

#include "learning/video/LessonActivity.h"

#include "engine/core/Object.h"

namespace {

// The video lesson the game is played on, if any.
LessonActivity* Lesson() {
    const auto* mapper = engine::Object::FindObjectOfType<RectMapperHandler>();
    return mapper ? mapper->lessonActivity.get() : nullptr;
}

} // namespace

void DrawActivity::Prepare() { BackHome::Show(); }

DrawActivity::Checked DrawActivity::Letters(const std::string& reply, const GameData& game) const {
    return TracingContent::Letters<RawTracingGameData>(
        reply, game.sub_id_list, false, "Game data is not a tracing content set",
        [](const RawTracingAphabet& blueprint) { return TracingContent::Fault(TracingGameData::From(blueprint)); });
}

void DrawActivity::Play(std::vector<RawTracingAphabet> blueprints) {
    if (tracingObject && finishListener == 0)
        finishListener = tracingObject->OnGameFinish.Add(this, [this] { OnCompleteEvent(); });
    if (!Game().video_data.empty()) {
        isHaveVid = true;
        const LessonActivity* lesson = Lesson();
        const std::optional<VideoData> video = lesson ? lesson->GetActiveVideoData() : std::nullopt;
        if (video) nextIndex = video->nextIndex;
    }
    std::vector<TracingGameData> letters;
    for (const RawTracingAphabet& blueprint : blueprints) letters.push_back(TracingGameData::From(blueprint));
    if (tracingObject) tracingObject->Init(std::move(letters));
}

// On a video lesson with a clip to continue with, the lesson goes there at the
// end of its current clip; otherwise the lesson moves on. The game's object
// leaves the lesson's canvas.
void DrawActivity::Leave() {
    LessonActivity* lesson = Lesson();
    if (isHaveVid && nextIndex >= 1 && lesson) lesson->GotoVideoIndex(nextIndex, true);
    else GameFlow::Leave();
    if (isHaveVid) engine::Object::Destroy(gameObject());
}
