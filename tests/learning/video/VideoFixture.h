#pragma once
#include "learning/ActivityDataManager.h"
#include "learning/ActivityManager.h"
#include "learning/video/LessonActivity.h"
#include "learning/video/SubTitleManager.h"
#include "learning/video/VideoSubtitleManager.h"
#include "tests/backend/RequestFixture.h"
#include "tests/backend/scenes/LoadingFixture.h"
#include "tests/support/TestFiles.h"

#include "backend/startup/VidplayContoller.h"
#include "backend/storage/PlayerDataManager.h"

#include "engine/core/GameObject.h"
#include "engine/files/Files.h"
#include "engine/media/components/PlaylistMediaPlayer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace video_testing {

// The loopback server hands out one-second MP4 clips under /v/ and SRT files
// under /srt/ (one cue "line <name>" over the whole clip); the subtitle route
// maps each clip address to its SRT address; a test's own routes come first
// and everything else gets "{}". The shared lesson player lives
// on its own kept object, as at run time.
class VideoFixture : public backend_testing::LoadingFixture<backend_testing::RequestFixture> {
protected:
    VideoFixture() {
        const std::string clip = *engine::Files::ReadText(testing_support::TinyVideo());
        server.OnRegex("GET", ".*", [this, clip](const testing_support::RecordedRequest& request) {
            if (auto handler = RouteFor(request.path)) return handler(request);
            if (request.path.starts_with("/v/")) {
                testing_support::Reply reply(200, clip);
                reply.contentType = "video/mp4";
                return reply;
            }
            if (request.path.starts_with("/srt/"))
                return testing_support::Reply(200,
                                              "1\n00:00:00,000 --> 00:00:05,000\nline " + request.path.substr(5) + "\n");
            if (request.path == kVideoRoute) return SubtitleMap(request);
            return testing_support::Reply(200, "{}");
        });
        AnswerTheRest();
        Net();
        engine::GameObject* video = engine::GameObject::Create("Vidplay");
        video->AddComponent<engine::PlaylistMediaPlayer>();
        video->AddComponent<VidplayContoller>();
        ActivityDataManager::Instance()->isDebugMode = true;
        // The clips under /v/ come from the streaming host.
        ActivityDataManager::Instance()->cloudfront_streaming = server.BaseUrl() + "/v/";
    }

    static constexpr const char* kVideoRoute = "/api/subtitle_video_localization/videoURIWithLanguageList/";
    static constexpr const char* kSoundRoute = "/api/subtitle_sound_localization/soundURIWithLanguageList/";

    // Each requested clip address mapped to the SRT of the same file name.
    testing_support::Reply SubtitleMap(const testing_support::RecordedRequest& request) const {
        std::string body = "{";
        for (const auto& [key, value] : request.query)
            if (key == "video_uri")
                body += (body.size() > 1 ? "," : "") + std::string("\"") + value + "\":\"" + server.BaseUrl() +
                        "/srt/" + value.substr(value.rfind('/') + 1) + "\"";
        return testing_support::Reply(200, body + "}");
    }

    // A GET answer by path in place of the defaults (the server thread reads them).
    void Route(const std::string& path, testing_support::LoopbackServer::Handler handler) {
        std::lock_guard lock(routesMutex);
        routes[path] = std::move(handler);
    }
    testing_support::LoopbackServer::Handler RouteFor(const std::string& path) const {
        std::lock_guard lock(routesMutex);
        auto found = routes.find(path);
        return found == routes.end() ? nullptr : found->second;
    }

    std::map<std::string, testing_support::LoopbackServer::Handler> routes;
    mutable std::mutex routesMutex;

    std::string Clip(const std::string& name) const { return server.BaseUrl() + "/v/" + name; }

    // Plays the activity in the one-click mode, which takes it as given.
    static void UseActivity(const ActivityInfo& activity) {
        PlayerDataManager::Instance()->unitInfoType = ActivityDataManager::UnitInfoType::ONE_CLICK;
        ActivityDataManager::Instance()->OneClickActivityData(activity);
    }

    // A game of clips: each entry is (file name, loop, next index).
    struct ClipSpec {
        std::string name;
        bool loop = false;
        std::int32_t next = -1;
    };
    GameData Game(const std::vector<ClipSpec>& clips) const {
        GameData game;
        game.game_type = "VIDEO";
        for (const ClipSpec& spec : clips)
            game.video_data.push_back(
                VideoData{spec.name.find("---") != std::string::npos ? spec.name : Clip(spec.name), spec.loop,
                          spec.next, true});
        return game;
    }

    // The subtitle canvas: a panel holding the line, and the binder that
    // passes the video player's cues to it.
    SubTitleManager* AddSubtitles() {
        engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("SubtitleCanvas");
        engine::GameObject* panel = engine::GameObject::CreateWith<engine::RectTransform>("Panel");
        panel->transform()->SetParent(root->transform());
        engine::GameObject* line = engine::GameObject::CreateWith<engine::RectTransform>("Line");
        line->transform()->SetParent(panel->transform());
        root->SetActive(false);
        auto* manager = root->AddComponent<SubTitleManager>();
        manager->objSubTitlePanel = panel;
        manager->subTxt = line->AddComponent<engine::Text>();
        manager->subControlTxt = root->AddComponent<SubControlTxt>();
        root->SetActive(true);
        return manager;
    }

    LessonActivity* AddLesson() {
        engine::GameObject* object = engine::GameObject::Create("Lesson");
        object->AddComponent<ActivityManager>();
        return object->AddComponent<LessonActivity>();
    }

    static engine::PlaylistMediaPlayer& Playlist() { return *VidplayContoller::Instance()->PlaylistMediaPlayer(); }
    static std::string PlayingPath() {
        engine::MediaPlayer* current = Playlist().CurrentPlayer();
        return current ? current->MediaPath() : std::string();
    }
};

} // namespace video_testing
