#pragma once
#include "activities/conversation/minichat/MinichatContentData.h"
#include "learning/UnitInfo.h"
#include "learning/video/LessonActivity.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class MinichatManager;

namespace engine {
class GameObject;
}

// The mini-chat game of a lesson activity: fetches the game's scripts, plays
// those its sub_id_list names, in that order, through the node player with
// the lesson's videos as the video nodes' playlist, and reports the end.
class MiniChatActivity : public LessonActivity {
public:
    void Init(ActivityInfo activityInfo) override;
    void EndActivity() override;
    void SetEndVideo() override;

    // Index of the first lesson video of that address; -1 when none.
    std::int32_t SearchVideoIndex(const std::string& uri) const;

    engine::Ref<MinichatManager> microphonePopup;
    std::vector<VideoData> videoData;
    std::optional<GameData> gameData;
    engine::Ref<engine::GameObject> subtitle;

private:
    void Play(MinichatManager& player, std::vector<MinichatContentData::GameSetting> scripts);
    void OnGameFinish();
    bool attached_ = false;
};
