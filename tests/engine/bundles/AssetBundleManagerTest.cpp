/*
 * Runs AssetBundleManager against real packed bundles, served by a loopback HTTP server or read
 * through a file address. The fixture packs two folders, lists them in a manifest and points the
 * manager at the server; a test then calls Initialize to read the manifest before it asks for
 * bundles by name. Answers arrive through callbacks, either inside the call or while frames are
 * stepped, so the tests wait with RunUntil on a captured variable. Loaded bundles are also visible
 * in the process-wide list of AssetBundle, which shows whether unloading took effect.
 */
#include "engine/bundles/AssetBundleManager.h"

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundlePacker.h"
#include "engine/files/Files.h"
#include "tests/engine/bundles/BundleTestFiles.h"
#include "tests/engine/media/MediaTestFiles.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HostileJson.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing_support::LogCapture;
using testing_support::Reply;

// Upper bound on the frames stepped while waiting, so that an answer that never comes fails the
// test instead of hanging it. It is large because the replies take real time, not a number of
// frames.
constexpr int kFrameLimit = 1000000;

// A content host serving the folder "site": bundles "animals" (answered after a
// delay, so that it is still downloading while the test asks again) and "font".
class AssetBundleManagerTest : public testing_support::EngineFixture {
protected:
    AssetBundleManagerTest() {
        bundle_test::WriteAssetFolder(temp_.path() / "assets");
        bundle_test::WriteFile(temp_.path() / "fonts/English.txt", std::string("english"));
        // Each bundle is packed before the manifest is updated from it, and both calls take the
        // same path in the site folder.
        for (const auto& [folder, bundle] : {std::pair{"assets", "animals.bundle"}, std::pair{"fonts", "font.bundle"}}) {
            EXPECT_EQ(BundlePacker::PackFolder(temp_.path() / folder, site() / bundle), "");
            EXPECT_EQ(BundlePacker::UpdateManifest(site() / bundle), "");
        }
        server_.OnRegex("GET", "/site/.*", [this](const testing_support::RecordedRequest& request) {
            // Drops the six characters of "/site/", so "/site/font.bundle" reads "font.bundle"
            // from the folder. Files are read anew for each request, which lets a test rewrite the
            // manifest after the fixture is built.
            auto bytes = Files::ReadBytes(site() / request.path.substr(6));
            if (!bytes) return Reply(404);
            Reply reply(200, std::string(bytes->begin(), bytes->end()));
            if (request.path.ends_with("animals.bundle")) reply.WithDelay(200ms);
            return reply;
        });
        manager_.SetBaseUri(server_.BaseUrl() + "/site");
    }

    // In the data folder, so that a file:// base address names the app's own files.
    std::filesystem::path site() const { return dataPath() / "site"; }

    // Steps frames until the manager answers and returns that answer; a wait that runs out fails
    // the test and counts as false. The callback writes to a local variable, so it must not run
    // after this returns.
    bool Initialize() {
        std::optional<bool> answer;
        manager_.Initialize([&](bool ok) { answer = ok; });
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }, kFrameLimit));
        return answer.value_or(false);
    }

    // Counts the requests the server recorded for exactly this path, which tells a new download
    // from a bundle handed out again.
    std::size_t Requests(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& request : server_.Requests()) count += request.path == path;
        return count;
    }

    // Members are destroyed in reverse order: the manager goes first, while the server it
    // downloads from and the folder still exist.
    media_test::TempFolder temp_;
    testing_support::LoopbackServer server_;
    AssetBundleManager manager_;
};

TEST_F(AssetBundleManagerTest, RequestsForABundleStillDownloadingWaitForItAndProgressIsReported) {
    std::vector<std::pair<std::string, float>> progress;
    manager_.OnProgress().Add([&](const std::string& name, float fraction) { progress.emplace_back(name, fraction); });
    EXPECT_FALSE(manager_.IsInitialized());
    ASSERT_TRUE(Initialize());
    EXPECT_TRUE(manager_.IsInitialized());

    std::vector<std::string> answers;
    std::shared_ptr<AssetBundle> first;
    manager_.GetBundle("animals", [&](std::shared_ptr<AssetBundle> bundle) {
        answers.push_back("first");
        first = bundle;
    });
    // Asked in other letter case while the first download is still held back by the delay. Both
    // requests must share one download, and the names must match regardless of case.
    manager_.GetBundle("ANIMALS", [&](std::shared_ptr<AssetBundle> bundle) {
        // The comparison relies on the first callback having run already, which the expected order
        // of answers confirms.
        answers.push_back(bundle == first ? "second, same" : "second, other");
    });
    Step();
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }, kFrameLimit));
    EXPECT_EQ(answers, (std::vector<std::string>{"first", "second, same"}));
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->Contains("hello"));
    EXPECT_EQ(Requests("/site/animals.bundle"), 1u);

    ASSERT_GE(progress.size(), 2u);
    EXPECT_EQ(progress.front(), std::make_pair(std::string("animals"), 0.0f));
    EXPECT_EQ(progress.back(), std::make_pair(std::string("animals"), 1.0f));
    // Fractions may repeat but must not fall between the 0 at the start and the 1 at the end.
    for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_LE(progress[i - 1].second, progress[i].second);

    // A loaded bundle is handed out at once; once unloaded it is downloaded again.
    std::shared_ptr<AssetBundle> again;
    manager_.GetBundle("animals", [&](std::shared_ptr<AssetBundle> bundle) { again = bundle; });
    // No frame is stepped before this check, so the callback must have run inside GetBundle.
    EXPECT_EQ(again, first);
    manager_.UnloadBundle("animals");
    // The bundle leaves the list although "first" and "again" still point to it; unloading does
    // not wait for the last pointer to go.
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    // Cleared so that the wait below ends on the new bundle. "first" keeps the old object alive,
    // so the new one cannot reuse its address and the comparison stays meaningful.
    again.reset();
    manager_.GetBundle("animals", [&](std::shared_ptr<AssetBundle> bundle) { again = bundle; });
    ASSERT_TRUE(RunUntil([&] { return again != nullptr; }, kFrameLimit));
    EXPECT_NE(again, first);
    EXPECT_EQ(Requests("/site/animals.bundle"), 2u);
}

TEST_F(AssetBundleManagerTest, FailuresAnswerFalseOrNullWithTheReasonLogged) {
    LogCapture log;
    // The outer optional tells "not answered yet" from "answered with null", which a plain pointer
    // could not. The slot is held by reference and must outlive the request.
    auto answer = [](std::optional<std::shared_ptr<AssetBundle>>& slot) {
        return [&slot](std::shared_ptr<AssetBundle> bundle) { slot = bundle; };
    };
    std::optional<std::shared_ptr<AssetBundle>> early;
    manager_.GetBundle("font", answer(early));
    ASSERT_TRUE(early.has_value());
    EXPECT_FALSE(*early);
    EXPECT_TRUE(log.Contains(LogType::Error, "AssetBundleManager: the bundle 'font' was requested before initialization"));

    // The server has no route for this path, so reading the manifest ends in a 404. The manager
    // must stay usable: the same object is given a good address and initialized again further
    // down.
    manager_.SetBaseUri(server_.BaseUrl() + "/elsewhere");
    EXPECT_FALSE(Initialize());
    EXPECT_TRUE(log.Contains(LogType::Error, "AssetBundleManager: cannot read the manifest " + server_.BaseUrl() +
                                                 "/elsewhere/bundles.json: HTTP/1.1 404 Not Found"));
    EXPECT_FALSE(manager_.IsInitialized());

    // A manifest naming a file the host does not have.
    auto manifest = *Files::ReadText(site() / "bundles.json");
    // Cuts the text at the last closing bracket, appends one more entry and closes the array and
    // object again. The leading comma is valid because the fixture has already listed two bundles.
    Files::WriteText(site() / "bundles.json",
                     manifest.substr(0, manifest.rfind(']')) + R"(, {"name": "ghost", "file": "ghost.bundle"}]})");
    manager_.SetBaseUri(server_.BaseUrl() + "/site");
    ASSERT_TRUE(Initialize());

    std::optional<std::shared_ptr<AssetBundle>> unknown, ghost, stopped;
    manager_.GetBundle("dog", answer(unknown));
    // A name missing from the manifest is answered inside the call, without a download; "ghost" is
    // listed, so its failure shows only after the request.
    EXPECT_TRUE(unknown.has_value() && !*unknown);
    EXPECT_TRUE(log.Contains(LogType::Error, "AssetBundleManager: the manifest names no bundle 'dog'"));
    manager_.GetBundle("ghost", answer(ghost));
    ASSERT_TRUE(RunUntil([&] { return ghost.has_value(); }, kFrameLimit));
    EXPECT_FALSE(*ghost);
    EXPECT_TRUE(log.Contains(LogType::Error, "AssetBundleManager: cannot load the bundle 'ghost' from " +
                                                 server_.BaseUrl() + "/site/ghost.bundle"));

    // Unloading a bundle that is still downloading answers its requests with null.
    manager_.GetBundle("animals", answer(stopped));
    manager_.UnloadBundle("animals");
    // The null answer comes from within UnloadBundle, before another frame is stepped.
    ASSERT_TRUE(stopped.has_value());
    EXPECT_FALSE(*stopped);
    // Gives the abandoned download a few frames in which it must not turn up as a loaded bundle.
    Step(3);
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(AssetBundleManagerTest, AManifestNestedTooDeepTooLargeOrCutOffFailsTheInitializationWithItsReason) {
    // One manager goes through all the cases, so each failed attempt must leave it uninitialized
    // and able to try again. The capture is made anew per case, so that an earlier message cannot
    // satisfy a later check.
    for (const auto& c : testing_support::HostileJsonCases()) {
        bundle_test::WriteFile(site() / "bundles.json", c.text);
        LogCapture log;
        EXPECT_FALSE(Initialize()) << c.what;
        EXPECT_TRUE(log.Contains(LogType::Error, "AssetBundleManager: cannot read the manifest")) << c.what;
        EXPECT_TRUE(log.Contains(LogType::Error, c.reason)) << c.what;
        EXPECT_FALSE(manager_.IsInitialized());
    }
}

TEST_F(AssetBundleManagerTest, AFileAddressServesAsBaseAddressAndTheManagerUnloadsItsBundlesWhenDestroyed) {
    {
        // A manager of its own in an inner scope, so that its destructor runs before the checks at
        // the end of the test.
        AssetBundleManager local;
        local.SetBaseUri("file://" + site().string());
        std::optional<bool> ready;
        local.Initialize([&](bool ok) { ready = ok; });
        ASSERT_TRUE(RunUntil([&] { return ready.has_value(); }, kFrameLimit));
        ASSERT_TRUE(*ready);
        std::shared_ptr<AssetBundle> font;
        local.GetBundle("font", [&](std::shared_ptr<AssetBundle> bundle) { font = bundle; });
        ASSERT_TRUE(RunUntil([&] { return font != nullptr; }, kFrameLimit));
        EXPECT_EQ(font->name(), "font");
        EXPECT_TRUE(font->Contains("English"));
        EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 1u);
        // Left unanswered on purpose: the scope ends before another frame is stepped, and
        // destroying the manager must drop the callback rather than call it.
        local.GetBundle("animals", [](std::shared_ptr<AssetBundle>) { ADD_FAILURE() << "called after destruction"; });
    }
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    // Steps on after the destruction, so that a callback left behind would run and fail the test.
    Step(3);
}

} // namespace
} // namespace engine
