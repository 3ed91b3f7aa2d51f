#include "activities/tracing/tracing/DrawActivity.h"
#include "activities/tracing/tracing/DrawInputHandler.h"

#include "activities/frame/ActivityFrame.h"
#include "activities/frame/RectMapperHandler.h"

#include "learning/ActivityManager.h"
#include "learning/TrainerCtrl.h"
#include "learning/rewards/HomeButton.h"
#include "learning/video/LessonActivity.h"

#include "backend/net/ValidateData.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/scenes/LoadingSceneManager.h"

#include "foundation/ui/UniversalBack.h"

#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"

namespace {

// The video lesson the game is played on, if any.
LessonActivity* Lesson() {
    const auto* mapper = engine::Object::FindObjectOfType<RectMapperHandler>();
    return mapper ? mapper->lessonActivity.get() : nullptr;
}

} // namespace

void DrawActivity::Init(ActivityInfo) {
    if (auto* back = UniversalBack::Instance())
        back->ShowButton([] {
            if (auto* shown = UniversalBack::Instance()) shown->HideButton();
            if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::newLearningPath);
        });
    const std::optional<GameData> game = ActivityFrame::GameToPlay();
    if (!game) return ActivityFrame::ShowFaultyContent("No game to play");
    if (!ValidateData::ValidateGame_Type_And_ID(game->game_type, game->game_id)) return;
    VorlexNetworkManager::Instance()->GetGameDataById(
        game->game_type, game->game_id,
        engine::BindTo(this, [this, played = *game](std::string reply) { Play(reply, played); }));
    if (tracingObject && finishListener == 0)
        finishListener = tracingObject->OnGameFinish.Add(this, [this] { OnCompleteEvent(); });
}

void DrawActivity::Play(const std::string& reply, const GameData& game) {
    const std::optional<RawTracingGameData> data = TracingContent::ReadGameData<RawTracingGameData>(reply);
    if (!data) return ActivityFrame::ShowFaultyContent("Game data is not a tracing content set");
    std::vector<TracingGameData> letters;
    for (const RawTracingAphabet& blueprint : TracingContent::Select(data->blueprints, game.sub_id_list))
        letters.push_back(TracingGameData::From(blueprint));
    if (letters.empty()) return ActivityFrame::ShowFaultyContent("No letter of sub_id_list in the game data");
    for (const TracingGameData& letter : letters) {
        const std::string fault = TracingContent::Fault(letter);
        if (!fault.empty()) return ActivityFrame::ShowFaultyContent(fault);
    }
    if (!game.video_data.empty()) {
        isHaveVid = true;
        const LessonActivity* lesson = Lesson();
        const std::optional<VideoData> video = lesson ? lesson->GetActiveVideoData() : std::nullopt;
        if (video) nextIndex = video->nextIndex;
    }
    if (tracingObject) tracingObject->Init(std::move(letters));
}

void DrawActivity::OnCompleteEvent() {
    if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Hide();
    TrainerCtrl::Instance()->Result(TrainerCtrl::ResultType::Fantastic, engine::BindTo(this, [this] {
                                        LessonActivity* lesson = Lesson();
                                        if (isHaveVid && nextIndex >= 1 && lesson) {
                                            lesson->GotoVideoIndex(nextIndex, true);
                                        } else if (auto* manager =
                                                       engine::Object::FindObjectOfType<ActivityManager>()) {
                                            manager->NextActivity(false);
                                        }
                                        if (isHaveVid) engine::Object::Destroy(gameObject());
                                    }));
}
