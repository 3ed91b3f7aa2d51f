/*
 * Looks up clips in the lesson's playlist and decides what follows when one ends: the target clip
 * if there is one, nothing for a looping clip, otherwise the end is passed to the node player.
 */
#include "activities/conversation/minichat/MiniChatActivity.h"

#include "activities/conversation/minichat/MinichatManager.h"

#include "engine/core/Debug.h"

std::int32_t MiniChatActivity::SearchVideoIndex(const std::string& uri) const {
    for (std::size_t i = 0; i < videoData.size(); ++i)
        if (videoData[i].video_uri == uri) return static_cast<std::int32_t>(i);
    return -1;
}

void MiniChatActivity::SetEndVideo() {
    const std::int32_t playing = VideoIndex();
    if (playing < 0 || playing >= static_cast<std::int32_t>(videoData.size())) return;
    // A target is tested before isLoop, so it also leads out of a looping clip.
    if (TargetIndex() != -1) {
        GotoVideoIndex(TargetIndex(), false);
        return;
    }
    if (!videoData[static_cast<std::size_t>(playing)].isLoop) EndActivity();
}

void MiniChatActivity::EndActivity() {
    engine::Debug::Log("Video Ended");
    if (microphonePopup) microphonePopup->OnVideoFinish();
}
