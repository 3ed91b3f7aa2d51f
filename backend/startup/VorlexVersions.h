#pragma once
#include "foundation/core/SingletonC.h"

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/json/JsonMapping.h"
#include "engine/json/JsonValue.h"
#include "engine/json/OrderedMap.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

enum class ServerStatus { Updating = 0, On = 1, Off = 2 };

// Whether the server is up and which content is current, asked when the
// service is first used. Every caller goes through GetServerStatus, which
// answers at once when the version record is in, or when it arrives.
//
// A failed status or version request is not an answer: it goes to the request
// layer's failure handling, the waiting callers stay waiting, and the next
// GetServerStatus asks the server again. Only the server's own answer can say
// that it is down (Off), so a failure never passes for maintenance.
class VorlexVersions : public SingletonC<VorlexVersions> {
public:
    struct VersionData {
        struct FileInfo {
            std::string name;
            std::string uri;
            std::string path; // below the data folder, file name included
            std::string display;
            std::string updated_at;
        };

        std::vector<std::string> version;
        std::string policy;
        std::string link_download_app;
        std::vector<std::string> report;
        engine::JsonValue updated_at;
        engine::JsonValue updated_localized;
        std::vector<FileInfo> localized_files;
        std::vector<FileInfo> resources_files;
        std::string cloudfront_download;
        std::string cloudfront_streaming;
        std::vector<std::string> s3_video_links_replace_cloudfront;
        engine::OrderedMap<std::string, std::string> updated_subtitle_localized;
        bool fb_LogAppEvents = false;
        bool fb_Advertiser = false;
        std::string bundle_uri;
        std::string bundle_dev_uri;
    };

    enum class UserType { New = 0, Readed = 1, Update = 2 };

    using VersionEvent = engine::Event<ServerStatus, VersionData>;
    using StatusCallback = std::function<void(ServerStatus, VersionData)>;

    class VersionLoader;

    std::string JsonVersionData;
    ServerStatus serverStatus = ServerStatus::Updating;
    VersionEvent versionEvent;

    // Each answer gets its own copy of the record.
    void GetServerStatus(StatusCallback callback);
    void CheckDownloadFiles(std::function<void()> callback, std::function<void(float)> progress);
    void ForceDownloadFiles(std::function<void()> callback);
    std::optional<std::string> ReadJsonResourcesFiles(const std::string& fileName) const;
    void CheckPolicyVersion(std::function<void(UserType)> callback);
    void SavePolicyVersion();
    // Whether this build runs in test mode, from the record; false when no record has
    // come within the start-up's bound (SplashScreenForGame::kWatchdogSeconds of engine
    // time). Answers once.
    void DebugMode(std::function<void(bool)> callback);
    std::string GetBundleUri(const std::string& default_link) const;
    std::string GetVersionText() const;

    // The files of a download run that failed for good stay as they were; the
    // loader gives up on an entry after this many downloader runs of it.
    static constexpr int kDownloadRounds = 3;

protected:
    void Initial() override;

private:
    engine::Task<void> Request();
    // Answers every waiting caller once and forgets them.
    void Answer();
    // Loads `files`, then writes `all` as the list of files on the device.
    void Download(std::vector<VersionData::FileInfo> files, std::vector<VersionData::FileInfo> all,
                  std::function<void()> callback, std::function<void(float)> progress);
    std::optional<VersionData> Received() const;

    // Set while no request runs and none has brought the record in.
    bool failed_ = false;
};

ENGINE_JSON(VorlexVersions::VersionData::FileInfo, name, uri, path, display, updated_at)
ENGINE_JSON(VorlexVersions::VersionData, version, policy, link_download_app, report, updated_at, updated_localized,
            localized_files, resources_files, cloudfront_download, cloudfront_streaming,
            s3_video_links_replace_cloudfront, updated_subtitle_localized, fb_LogAppEvents, fb_Advertiser, bundle_uri,
            bundle_dev_uri)
