#pragma once
#include "activities/conversation/minichat/MinichatContentData.h"

#include "activities/frame/GameActivity.h"

#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <vector>

class MiniChatActivity;
class MinichatManager;

namespace engine {
class GameObject;
}

// The mini-chat game of a lesson activity: fetches the game's scripts, naming
// the first id of sub_id_list, plays those its sub_id_list names, in that
// order, through the node player, and reports the end. It sits beside the
// lesson part of the template (MiniChatActivity), whose playlist the video
// nodes play.
class MiniChatGame : public ActivityFrame::GameActivity<MinichatContentData::GameSetting> {
public:
    // Set on the template.
    engine::Ref<MiniChatActivity> lesson;
    engine::Ref<MinichatManager> player;
    // The scene's subtitle canvas, found by its name as the game starts.
    engine::Ref<engine::GameObject> subtitle;

protected:
    void Prepare() override;
    bool AsksFirstSubId() const override { return true; }
    std::optional<std::vector<MinichatContentData::GameSetting>> ReadSets(const std::string& reply) const override;
    void Play(std::vector<MinichatContentData::GameSetting> scripts) override;
    // The guide always celebrates the end; the pause button goes with the game.
    bool CelebratesEnd() const override { return true; }
    void OnEnd() override;

private:
    void Start(MinichatManager& playing, std::vector<MinichatContentData::GameSetting> scripts);
    void OnGameFinish();

    bool attached_ = false;
};
