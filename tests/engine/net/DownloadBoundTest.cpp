#include "engine/app/BuildSettings.h"
#include "engine/core/MainThread.h"
#include "engine/files/Files.h"
#include "engine/files/Resources.h"
#include "engine/json/JsonValue.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebTransport.h"
#include "tests/engine/files/TempFolder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/NetworkWait.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <ostream>

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing_support::LogCapture;
using testing_support::LoopbackServer;
using testing_support::Reply;
using Result = WebRequest::Result;

constexpr std::size_t kOtherBound = 1000;
constexpr std::size_t kVideoBound = 3000;

// Small bounds for text bodies and files, a data folder of the test's own.
class DownloadBoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        JsonValue settings = JsonValue::object();
        settings["download_limit_other"] = kOtherBound;
        settings["download_limit_video"] = kVideoBound;
        BuildSettings::Set(settings);
        previousRoot_ = Files::DataRoot();
        Files::SetDataRoot(data.path());
    }
    void TearDown() override {
        WebTransport::Reset();
        BuildSettings::Reset();
        Files::SetDataRoot(previousRoot_);
    }

    static std::shared_ptr<WebRequest> Send(std::shared_ptr<WebRequest> request) {
        auto operation = request->SendWebRequest();
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!operation->isDone() && std::chrono::steady_clock::now() < deadline) {
            MainThread::RunPending();
            testing_support::AwaitLoopback();
        }
        EXPECT_TRUE(operation->isDone()) << "request still running after the limit";
        return request;
    }

    std::shared_ptr<WebRequest> ToFile(const std::string& url) const {
        auto request = WebRequest::Create(url, "GET");
        request->downloadHandler(std::make_shared<DownloadHandlerFile>(data.path() / "videos" / "lesson.mp4"));
        return request;
    }

    testing_files::TempFolder data;
    LoopbackServer server;
    std::filesystem::path previousRoot_;
};

std::string BoundError(std::size_t bound, const std::string& key) {
    return "Download larger than its bound of " + std::to_string(bound) + " bytes (" + key + ")";
}

struct BoundCase {
    friend void PrintTo(const BoundCase& c, std::ostream* out) { *out << c.name; }
    const char* name;
    bool toFile;       // a file download (a video's bound), else a body kept in memory
    std::size_t extra; // bytes past the bound: 0 is a body of exactly the bound
    bool chunked;      // sent without a length, so only the bytes themselves tell
};

class DownloadBoundNeighbourhood : public DownloadBoundTest, public ::testing::WithParamInterface<BoundCase> {};

// A body of exactly its bound arrives whole; one byte more cancels the transfer, whether the
// answer announced its length or not, and leaves neither the bytes nor a file behind.
TEST_P(DownloadBoundNeighbourhood, ABodyOfTheBoundPassesAndOneByteMoreFails) {
    const BoundCase& c = GetParam();
    const std::size_t bound = c.toFile ? kVideoBound : kOtherBound;
    const std::size_t size = bound + c.extra;
    Reply reply(200, std::string(c.chunked ? 100 : size, 'b'));
    if (c.chunked) reply.Chunked(size);
    server.On("GET", "/body", reply);

    const std::string url = server.BaseUrl() + "/body";
    auto request = Send(c.toFile ? ToFile(url) : WebRequest::Get(url));
    const auto videos = data.path() / "videos";
    if (c.extra == 0) {
        EXPECT_EQ(request->result(), Result::Success) << request->error();
        if (c.toFile) {
            EXPECT_EQ(Files::FileSize(videos / "lesson.mp4"), std::optional<std::int64_t>(bound));
        } else {
            EXPECT_EQ(request->downloadHandler()->data().size(), bound);
        }
        return;
    }
    EXPECT_EQ(request->result(), Result::DataProcessingError);
    EXPECT_EQ(request->error(), BoundError(bound, c.toFile ? "download_limit_video" : "download_limit_other"));
    EXPECT_LE(request->downloadedBytes(), bound);
    EXPECT_LE(request->downloadHandler()->data().size(), bound);
    if (c.toFile) {
        EXPECT_EQ(Files::List(videos), std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DownloadBoundNeighbourhood,
    ::testing::Values(BoundCase{"TextAtTheBound", false, 0, false}, BoundCase{"TextPastTheBound", false, 1, false},
                      BoundCase{"ChunkedTextAtTheBound", false, 0, true},
                      BoundCase{"ChunkedTextPastTheBound", false, 1, true}, BoundCase{"FileAtTheBound", true, 0, false},
                      BoundCase{"FilePastTheBound", true, 1, false}, BoundCase{"ChunkedFileAtTheBound", true, 0, true},
                      BoundCase{"ChunkedFilePastTheBound", true, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

// An answer that never ends is cancelled at its bound and reported as failed, in memory and
// into a file alike; no more than the bound is ever kept.
TEST_F(DownloadBoundTest, AnEndlessBodyIsCancelledAtItsBound) {
    server.On("GET", "/endless", Reply(200, std::string(300, 'z')).Chunked(std::nullopt));
    auto kept = Send(WebRequest::Get(server.BaseUrl() + "/endless"));
    EXPECT_EQ(kept->result(), Result::DataProcessingError);
    EXPECT_EQ(kept->error(), BoundError(kOtherBound, "download_limit_other"));
    EXPECT_LE(kept->downloadHandler()->data().size(), kOtherBound);

    auto file = Send(ToFile(server.BaseUrl() + "/endless"));
    EXPECT_EQ(file->result(), Result::DataProcessingError);
    EXPECT_EQ(file->error(), BoundError(kVideoBound, "download_limit_video"));
    EXPECT_EQ(Files::List(data.path() / "videos"), std::vector<std::string>{});
}

struct SchemeCase {
    friend void PrintTo(const SchemeCase& c, std::ostream* out) { *out << c.name; }
    const char* name;
    std::function<std::string(const std::filesystem::path& data)> url;
    const char* refusal; // the log line's beginning, or nullptr for a URL that may be read
};

class DownloadSchemeTest : public DownloadBoundTest, public ::testing::WithParamInterface<SchemeCase> {};

// Only http and https, and the files of the app's own folders, can be read: any other URL
// fails as an unsupported protocol with a log line naming its scheme, before anything is read.
TEST_P(DownloadSchemeTest, OnlyWebAddressesAndTheAppsOwnFilesAreRead) {
    const SchemeCase& c = GetParam();
    Files::WriteText(data.path() / "own.txt", "on disk");
    std::filesystem::create_symlink("/dev/zero", data.path() / "zero.png");
    LogCapture log;
    auto request = Send(WebRequest::Get(c.url(data.path())));
    if (!c.refusal) {
        EXPECT_EQ(request->result(), Result::Success) << request->error();
        EXPECT_FALSE(request->downloadHandler()->data().empty());
        EXPECT_FALSE(log.Contains("refused URL scheme"));
        return;
    }
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->error(), "Unsupported protocol");
    EXPECT_TRUE(request->downloadHandler()->data().empty());
    EXPECT_TRUE(log.Contains(LogType::Warning, std::string(c.refusal) + ": " + request->url()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DownloadSchemeTest,
    ::testing::Values(
        SchemeCase{"TheDataFolder", [](const auto& data) { return "file://" + (data / "own.txt").string(); }, nullptr},
        SchemeCase{"TheBuiltInResources",
                   [](const auto&) {
                       return "file://" + std::filesystem::absolute(*Resources::Find("Config/SwipeSFXData")).string();
                   },
                   nullptr},
        SchemeCase{"ADevice", [](const auto&) { return std::string("file:///dev/zero"); },
                   "WebRequest: refused URL scheme 'file' outside the app's own files"},
        SchemeCase{"ALinkToADevice", [](const auto& data) { return "file://" + (data / "zero.png").string(); },
                   "WebRequest: refused URL scheme 'file' outside the app's own files"},
        SchemeCase{"StepsOutOfTheDataFolder",
                   [](const auto& data) { return "file://" + (data / ".." / "own.txt").string(); },
                   "WebRequest: refused URL scheme 'file' outside the app's own files"},
        SchemeCase{"AnotherFile", [](const auto&) { return std::string("file:///etc/hostname"); },
                   "WebRequest: refused URL scheme 'file' outside the app's own files"},
        SchemeCase{"Ftp", [](const auto&) { return std::string("ftp://127.0.0.1:9/picture.png"); },
                   "WebRequest: refused URL scheme 'ftp'"}),
    [](const auto& info) { return std::string(info.param.name); });

// The app's own files are bounded as well: an oversized one fails like a long answer.
TEST_F(DownloadBoundTest, TheAppsOwnFilesHaveTheBoundToo) {
    Files::WriteText(data.path() / "large.txt", std::string(kOtherBound + 1, 'l'));
    Files::WriteText(data.path() / "fits.txt", std::string(kOtherBound, 'l'));
    auto large = Send(WebRequest::Get("file://" + (data.path() / "large.txt").string()));
    EXPECT_EQ(large->result(), Result::DataProcessingError);
    EXPECT_EQ(large->error(), BoundError(kOtherBound, "download_limit_other"));
    auto fits = Send(WebRequest::Get("file://" + (data.path() / "fits.txt").string()));
    EXPECT_EQ(fits->result(), Result::Success) << fits->error();
}

} // namespace
} // namespace engine
