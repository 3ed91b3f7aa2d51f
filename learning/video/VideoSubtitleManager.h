#pragma once
#include "foundation/core/Singleton.h"
#include "learning/UnitInfo.h"

#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The subtitle-file addresses of the videos of the current activity, asked of
// the server in the chosen subtitle language. The shared instance survives scene
// changes: an activity's subtitles are loaded before the switch to the scene that
// plays its videos.
class VideoSubtitleManager : public Singleton<VideoSubtitleManager> {
public:
    // Video address to subtitle-file address; replaced at every load.
    engine::OrderedMap<std::string, std::string> videoDictionary;
    std::function<void()> _callback;
    std::string languageSelect;  // empty: the interface language

    // Fetches the subtitle addresses of every usable video of the activity
    // (without one: the active home cell's activity, else the learning path's)
    // and calls back once they are in, at once when there is no usable video.
    // Without any activity nothing happens. Only the reply to the latest load
    // is taken: an earlier load answering late changes nothing.
    void LoadSubtitle(std::function<void()> callback, std::optional<ActivityInfo> activityInfo = std::nullopt);
    // Empty for an empty or unknown address.
    std::string GetSubtitleFileByLink(const std::string& videoUri) const;

protected:
    void Awake() override;

private:
    std::uint64_t loadNumber = 0;
};
