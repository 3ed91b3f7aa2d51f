#pragma once
#include "learning/download/ActivityDataDownloader.h"
#include "tests/backend/BackendFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/NetworkWait.h"

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <chrono>
#include <functional>
#include <string>

namespace learning_testing {

// Small video files on a loopback server under "/v/<name>.mp4", each body
// the name repeated; a file can be made to fail its next GET answers.
class DownloadFixture : public backend_testing::BackendFixture {
protected:
    DownloadFixture() {
        server.OnRegex("GET", "/v/(.+)\\.mp4", [this](const testing_support::RecordedRequest& request) {
            const std::string name = request.path.substr(3, request.path.size() - 7);
            std::lock_guard lock(mutex);
            if (silent.contains(name)) return testing_support::Reply(200, "never").WithDelay(std::chrono::hours(1));
            if (request.method == "GET" && !faults[name].empty()) {
                testing_support::Reply reply = faults[name].front();
                faults[name].erase(faults[name].begin());
                return reply;
            }
            return testing_support::Reply(200, Body(name));
        });
    }
    static std::string Body(const std::string& name) {
        std::string body;
        for (int i = 0; i < 40; ++i) body += name;
        return body;
    }
    std::filesystem::path Folder() const { return dataPath() / "Videos" / "L1U1Les1"; }
    VideoFile File(const std::string& name) const {
        return {server.BaseUrl() + "/v/" + name + ".mp4", name, Folder().string()};
    }
    std::filesystem::path Saved(const std::string& name) const { return Folder() / (name + ".mp4"); }
    // The next GET answers of a file, in order, before it is served normally.
    void FailNext(const std::string& name, testing_support::Reply reply) {
        std::lock_guard lock(mutex);
        faults[name].push_back(std::move(reply));
    }
    // A file whose requests are never answered.
    void Silence(const std::string& name) {
        std::lock_guard lock(mutex);
        silent.insert(name);
    }
    // Steps whole seconds of the engine clock until the condition holds,
    // giving the server a moment of real time between frames.
    bool AwaitSeconds(const std::function<bool()>& condition, int seconds) {
        return RunUntil(
            [&] {
                testing_support::AwaitLoopback();
                return condition();
            },
            seconds, 1.0f);
    }
    std::size_t Gets(const std::string& name) const {
        std::size_t count = 0;
        for (const auto& request : server.Requests())
            if (request.method == "GET" && request.path == "/v/" + name + ".mp4") ++count;
        return count;
    }
    ActivityDataDownloader& Downloader() { return *ActivityDataDownloader::Instance(); }
    // Measures the files as the front ends do and waits for the answer.
    std::int64_t MeasureFiles(const std::vector<VideoFile>& files) {
        std::int64_t total = -1;
        Downloader().GetFilesSizeFromLink(files, [&](std::int64_t size) { total = size; });
        EXPECT_TRUE(Await([&] { return total >= 0; }));
        return total;
    }

    std::mutex mutex;
    std::map<std::string, std::vector<testing_support::Reply>> faults;
    std::set<std::string> silent;
    testing_support::LoopbackServer server;
};

} // namespace learning_testing
