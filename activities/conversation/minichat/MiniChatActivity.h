#pragma once
#include "learning/video/LessonActivity.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

class MinichatManager;

// The lesson part of the mini-chat game: it owns the lesson's video playlist,
// whose clips the video nodes play, and tells the node player when a clip
// ends. The game beside it on the template (MiniChatGame) loads and plays the
// scripts and fills in the game's videos and player.
class MiniChatActivity : public LessonActivity {
public:
    void EndActivity() override;
    void SetEndVideo() override;

    // Index of the first lesson video of that address; -1 when none.
    std::int32_t SearchVideoIndex(const std::string& uri) const;

    engine::Ref<MinichatManager> microphonePopup;
    std::vector<VideoData> videoData;
};
