/*
 * Asks the server for the subtitle files of an activity's usable videos and keeps the answer for
 * lookup by video address. LoadSubtitle empties the dictionary and sends the request, and the
 * reply fills it before the callback runs. Until that reply arrives, GetSubtitleFileByLink finds
 * nothing.
 */
#include "learning/video/VideoSubtitleManager.h"

#include "learning/video/LessonActivity.h"

#include "backend/localization/LocalizationService.h"
#include "backend/net/VorlexNetworkManager.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"

#include <vector>

void VideoSubtitleManager::Awake() {
    // Only the object held as the shared instance is kept across scenes; a second one is not.
    if (Instance() == this) engine::Object::DontDestroyOnLoad(gameObject());
}

void VideoSubtitleManager::LoadSubtitle(std::function<void()> callback, std::optional<ActivityInfo> activityInfo) {
    _callback = std::move(callback);
    videoDictionary.clear();
    // Counted before the early returns, so even a load that finds no activity makes an outstanding
    // reply stale.
    const std::uint64_t number = ++loadNumber;
    if (!activityInfo) activityInfo = LessonActivity::GetActiveActivityInfo();
    if (!activityInfo) return;

    std::vector<std::string> addresses;
    for (const GameData& game : activityInfo->game_data)
        for (const VideoData& clip : game.video_data)
            if (!LessonActivity::ContainBadLink(clip.video_uri)) addresses.push_back(clip.video_uri);
    if (addresses.empty()) {
        QuorSafetyAction::SafeInvoke(_callback);
        return;
    }
    const std::string language =
        languageSelect.empty() ? Localization::LocalizationService::Localization() : languageSelect;

    VorlexNetworkManager::Instance()->GetSubTitleMedia(
        addresses, language, engine::BindTo(this, [this, number](std::string text) {
            // With loads 1 and 2 sent, reply 1 finds loadNumber at 2 and is dropped without
            // calling back.
            if (number != loadNumber) return;
            // An empty or unreadable reply leaves the dictionary empty, but the callback still
            // runs.
            if (!text.empty()) {
                auto map = engine::JsonUtility::FromJson<engine::OrderedMap<std::string, std::string>>(text);
                if (map) videoDictionary = std::move(*map);
                else engine::Debug::LogWarning("VideoSubtitleManager: unreadable subtitle list " + text);
            }
            QuorSafetyAction::SafeInvoke(_callback);
        }));
}

std::string VideoSubtitleManager::GetSubtitleFileByLink(const std::string& videoUri) const {
    if (videoUri.empty()) return {};
    auto found = videoDictionary.find(videoUri);
    return found == videoDictionary.end() ? std::string() : found->second;
}
