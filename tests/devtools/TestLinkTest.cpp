/*
 * Exercises the link checker against a loopback server that has one real picture and answers 404
 * for a missing picture and a missing sound. The addresses go in as one text, which is split into
 * picture and sound lists; loading then clears what was saved and fetches each address. Results
 * are read from three places: the log, the server's record of requests and the saved failed list.
 * Fetching takes time, so the tests wait for the log lines before they look at the rest.
 */
#include "devtools/TestLink.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/files/Services.h"
#include "tests/backend/BackendFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"

#include "engine/core/GameObject.h"
#include "engine/files/Files.h"
#include "engine/graphics/Texture2D.h"
#include "engine/json/JsonValue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using testing_support::Reply;
using Strings = std::vector<std::string>;

class TestLinkTest : public backend_testing::BackendFixture {
protected:
    TestLinkTest() {
        // The storage base is the server's address with a closing slash, while the two bucket
        // locations are a host and a folder with no scheme.
        Setting("storage_base", server.BaseUrl() + "/");
        Setting("image_bucket_location", "127.0.0.1/tarn-images");
        Setting("sound_bucket_location", "127.0.0.1/tarn-sounds");
        // Encoding a small texture here gives the server valid picture bytes without a file on
        // disk.
        const auto png = engine::Texture2D(2, 2).EncodeToPNG();
        server.On("GET", "/tarn-images/cat.png", Reply(200, std::string(png.begin(), png.end())));
        server.On("GET", "/tarn-images/gone.png", Reply(404, "no"));
        server.On("GET", "/tarn-sounds/gone.mp3", Reply(404, "no"));
        test = engine::GameObject::Create("TestLink")->AddComponent<TestLink>();
    }

    std::string Url(const std::string& path) const { return server.BaseUrl() + path; }
    std::size_t Hits(const std::string& path) const {
        std::size_t hits = 0;
        // The comparison adds 1 or 0; the path must be equal in full.
        for (const auto& request : server.Requests()) hits += request.path == path;
        return hits;
    }
    std::string FailedList() const {
        // The question mark stands for a list that could not be read, which keeps that case apart
        // from an empty list, "[]".
        return Quor::Services::ReadJson("TextureError", "Resources/Save/").value_or("?");
    }

    testing_support::LoopbackServer server;
    testing_support::LogCapture log;
    TestLink* test = nullptr;
};

TEST_F(TestLinkTest, LinesAreSortedIntoPicturesAndSoundsAtEveryKindOfLineEnd) {
    // The text mixes all three line ends. A split at line feeds alone would leave "b.mp3" and
    // "c.JPG" joined by the lone carriage return.
    test->link = "a.png\r\nb.mp3\rc.JPG\nd.jpeg\ne.wav\nnotes";
    test->ValidateLink();
    EXPECT_EQ(test->imageUris, (Strings{"a.png", "d.jpeg"}));
    EXPECT_EQ(test->soundUris, (Strings{"b.mp3", "e.wav"}));
    // The extensions are matched as written.
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "missing link :c.JPG"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "missing link :notes"));
}

TEST_F(TestLinkTest, TheSamplePicturesComeFromTheBuildSettings) {
    engine::JsonValue settings = engine::BuildSettings::All();
    settings["test_link_images"] = {"https://s.example/1.png", "https://s.example/2.png"};
    engine::BuildSettings::Set(settings);
    // The fixture's component was made before the setting changed, so a new one is needed. Its
    // list is already filled when AddComponent returns, with no step in between.
    auto* fresh = engine::GameObject::Create("Fresh")->AddComponent<TestLink>();
    EXPECT_EQ(fresh->imageUris, (Strings{"https://s.example/1.png", "https://s.example/2.png"}));
}

// The cache folder and the failed list are cleared first, so each distinct
// address goes to the network once and its result is logged.
TEST_F(TestLinkTest, LoadFetchesEachDistinctPictureAfreshAndLogsTheOutcome) {
    // An old picture and an old failed entry are planted so that their removal can be seen.
    const auto cached = dataPath() / "Resources/Save/tarn-images/old.png";
    std::filesystem::create_directories(cached.parent_path());
    std::ofstream(cached) << "x";
    Quor::Services::WriteJson(R"(["old"])", "TextureError", "Resources/Save/");

    test->link = Url("/tarn-images/cat.png") + "\n" + Url("/tarn-images/gone.png") + "\n" + Url("/tarn-images/cat.png");
    test->Load();
    // These checks come before any step, so Load must do its clearing at once and leave only the
    // fetching for later.
    EXPECT_FALSE(std::filesystem::exists(cached));
    EXPECT_TRUE(log.Contains("Remove save success.."));
    EXPECT_EQ(FailedList(), "[]");

    Step(20);  // 0.4 s: nothing is fetched before the first half second
    EXPECT_EQ(server.RequestCount(), 0u);
    // Both outcomes are awaited before the requests are counted, since the two answers need not be
    // logged together.
    ASSERT_TRUE(Await([&] {
        return log.Contains(engine::LogType::Warning, "Success") &&
               log.Contains(engine::LogType::Warning, "Fail : " + Url("/tarn-images/gone.png"));
    }));
    EXPECT_TRUE(log.Contains("Done : " + Url("/tarn-images/cat.png")));
    EXPECT_EQ(Hits("/tarn-images/cat.png"), 1u);
}

TEST_F(TestLinkTest, AFailedSoundIsAlsoKeptInTheFailedList) {
    test->link = Url("/tarn-sounds/gone.mp3");
    test->LoadMp3();
    EXPECT_TRUE(log.Contains("Download mp3 ready.."));
    ASSERT_TRUE(Await([&] { return log.Contains(engine::LogType::Warning, "Fail : " + Url("/tarn-sounds/gone.mp3")); }));
    // Only the file name is looked for, so the check does not depend on how the rest of the entry
    // is written.
    EXPECT_NE(FailedList().find("gone.mp3"), std::string::npos);
}

TEST_F(TestLinkTest, NothingIsClearedWithoutAddresses) {
    // The planted entry makes clearing visible: a cleared list would read "[]". No link is set, so
    // both loads have nothing to fetch.
    Quor::Services::WriteJson(R"(["old"])", "TextureError", "Resources/Save/");
    test->Load();
    test->LoadMp3();
    EXPECT_EQ(FailedList(), R"(["old"])");
    EXPECT_FALSE(log.Contains("Remove save success.."));
}

} // namespace
