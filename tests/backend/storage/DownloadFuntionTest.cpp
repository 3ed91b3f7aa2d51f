/*
 * Tests DownloadFuntion, which loads pictures, sounds and videos by address, against a loopback
 * server. Two caches are watched: textures in memory, kept by address with a count of their
 * holders, and files below Resources/Save. The fixture points the storage settings at the server
 * and prepares a real PNG and WAV as reply bodies. Loads finish later through a callback, so a
 * test waits for it and then looks at the cache's maps, the folder and the recorded requests; a
 * repeated load without a new request was answered from a cache.
 */
#include "backend/storage/DownloadFuntion.h"
#include "tests/backend/BackendFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"

#include "foundation/files/WavFile.h"

#include "engine/app/BuildSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/files/Files.h"
#include "engine/graphics/Texture2D.h"
#include "engine/json/JsonValue.h"
#include "engine/media/AudioClip.h"
#include "engine/net/DownloadLimit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <future>

namespace {

using testing_support::Reply;

class DownloadFuntionTest : public backend_testing::BackendFixture {
protected:
    DownloadFuntionTest() {
        Setting("storage_base", server.BaseUrl() + "/");
        // The bucket settings hold host and folder without scheme or port, the form in which the
        // rewriting test's addresses contain them.
        Setting("image_bucket_location", "127.0.0.1/images");
        Setting("sound_bucket_location", "127.0.0.1/sounds");
        // Encoded from a real texture, so that the loader can decode what the server sends.
        engine::Texture2D picture(2, 2);
        png = picture.EncodeToPNG();
        // 800 samples on one channel at 8000 per second make a tenth of a second of sound.
        auto clip = engine::AudioClip::Create("beep", 800, 1, 8000, false);
        wav = Quor::Services::EncodeWav(*clip);
    }

    // Copies the whole range, so zero bytes inside the media do not cut the body short.
    std::string Body(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }
    std::size_t Hits(const std::string& path) const {
        std::size_t hits = 0;
        for (const auto& request : server.Requests()) hits += request.path == path;
        return hits;
    }
    std::shared_ptr<engine::Texture2D> Load(const std::string& url) {
        // The optional tells whether the callback ran, the pointer inside whether it brought a
        // picture. A failed download is thus an answer holding null, which ends the wait like a
        // good one.
        std::optional<std::shared_ptr<engine::Texture2D>> got;
        DownloadFuntion::Instance()->LoadTexture(url, [&](std::shared_ptr<engine::Texture2D> t) { got = t; });
        EXPECT_TRUE(Await([&] { return got.has_value(); }));
        return got.value_or(nullptr);
    }

    // Reply bodies; their exact sizes also serve as the bounds in the size test.
    std::vector<std::uint8_t> png;
    std::vector<std::uint8_t> wav;
    testing_support::LoopbackServer server;
};

TEST_F(DownloadFuntionTest, ACachedPictureIsSharedByItsHoldersAndGoesWithTheLast) {
    server.On("GET", "/images/a/cat.png", Reply(200, Body(png)));
    const std::string url = server.BaseUrl() + "/images/a/cat.png";
    auto* cache = DownloadFuntion::Instance();
    auto first = Load(url);
    ASSERT_TRUE(first);
    EXPECT_TRUE(engine::Files::FileExists(dataPath() / "Resources/Save/images/a/cat.png"));
    EXPECT_EQ(Load(url), first);
    // Each of the two loads counts as a holder, though only one request was made.
    EXPECT_EQ(cache->uriToRef.find(url)->second, 2);
    EXPECT_EQ(Hits("/images/a/cat.png"), 1u);
    // Zero means that holders remain, here 2 down to 1. The second call gives back the last hold,
    // returns something else and takes the texture out of the map.
    EXPECT_EQ(cache->RemoveAsset(url), 0);
    EXPECT_NE(cache->RemoveAsset(url), 0);
    EXPECT_FALSE(cache->uriToTexture2D.contains(url));

    // The next load comes from the folder cache.
    EXPECT_TRUE(Load(url));
    EXPECT_EQ(Hits("/images/a/cat.png"), 1u);
}

TEST_F(DownloadFuntionTest, EmptyingTheCacheDuringADownloadStillAnswersButKeepsNothing) {
    server.On("GET", "/images/slow.png", Reply(200, Body(png)).WithDelay(std::chrono::milliseconds(100)));
    auto* cache = DownloadFuntion::Instance();
    std::shared_ptr<engine::Texture2D> got;
    cache->LoadTexture(server.BaseUrl() + "/images/slow.png", [&](auto t) { got = t; });
    // The flag is already set when LoadTexture returns, so the cache is emptied while the delayed
    // reply is still under way.
    EXPECT_TRUE(cache->isDownloadingSprite);
    cache->RemoveAssetAll();
    ASSERT_TRUE(Await([&] { return got != nullptr; }));
    // The texture reached its caller but was not put back into the emptied cache.
    EXPECT_TRUE(cache->uriToTexture2D.empty());
    EXPECT_TRUE(cache->Queue.empty());
    EXPECT_FALSE(cache->isDownloadingSprite);
}

// A picture asked for by an object that is destroyed before it arrives: the cache still takes the
// picture in, the owner's callback never runs, and what it captured is freed with the owner.
TEST_F(DownloadFuntionTest, APictureForADestroyedOwnerIsCachedWithoutCallingItsOwner) {
    // The handler holds its reply until the gate opens, so the owner is certain to be gone before
    // the picture arrives; a mere delay would leave that to timing. The shared future can be
    // copied into the handler.
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    server.On("GET", "/images/held.png", [this, opened](const testing_support::RecordedRequest&) {
        opened.wait();
        return Reply(200, Body(png));
    });
    engine::GameObject* owner = engine::GameObject::Create("Card");
    // The callback takes over the only strong reference, so watched expires exactly when the
    // callback's captures are destroyed.
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> watched = held;
    bool ran = false;
    const std::string url = server.BaseUrl() + "/images/held.png";
    DownloadFuntion::Instance()->LoadTexture(
        url, engine::BindTo(owner, [&ran, held = std::move(held)](auto) { ran = true; }));
    // Waits until the request is at the server, so that the owner is destroyed in the middle of
    // the download.
    ASSERT_TRUE(Await([&] { return server.RequestCount() == 1; }));
    engine::Object::Destroy(owner);
    Step();
    EXPECT_TRUE(watched.expired());
    gate.set_value();
    // The owner's callback cannot signal the arrival any more, so the wait looks at the cache
    // itself.
    ASSERT_TRUE(Await([&] { return DownloadFuntion::Instance()->uriToTexture2D.contains(url); }));
    EXPECT_FALSE(ran);
}

TEST_F(DownloadFuntionTest, QueuedPicturesDownloadOneAfterAnotherAndOtherHostsAreNotWritten) {
    testing_support::LoopbackServer other;
    other.On("GET", "/p/dog.png", Reply(200, Body(png)));
    server.On("GET", "/images/b.png", Reply(200, Body(png)));
    auto* cache = DownloadFuntion::Instance();
    std::vector<std::string> order;
    cache->LoadTexture(other.BaseUrl() + "/p/dog.png", [&](auto) { order.push_back("dog"); });
    cache->LoadTexture(server.BaseUrl() + "/images/b.png", [&](auto) { order.push_back("b"); });
    // Queue holds only the pictures still waiting: dog is already downloading, b is the one left.
    EXPECT_EQ(cache->Queue.size(), 1u);
    ASSERT_TRUE(Await([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"dog", "b"}));
    // The second server's address is not below storage_base, so its picture is handed to the
    // caller without being written to disk.
    EXPECT_TRUE(engine::Files::List(dataPath() / "Resources/Save/ETC").empty());
}

TEST_F(DownloadFuntionTest, SoundsAreCachedPerAddressSoTwoAlikeNamedSoundsDoNotClash) {
    server.On("GET", "/sounds/x/hello.wav", Reply(200, Body(wav)));
    server.On("GET", "/sounds/y/hello.wav", Reply(200, Body(wav)));
    auto* cache = DownloadFuntion::Instance();
    for (const char* folder : {"x", "y"}) {
        bool done = false;
        cache->LoadSound(server.BaseUrl() + "/sounds/" + folder + "/hello.wav", [&](auto clip) {
            EXPECT_TRUE(clip);
            done = true;
        });
        ASSERT_TRUE(Await([&] { return done; }));
    }
    // The addresses differ only in their folder. The stored names keep hello_ in front and .wav at
    // the end, and the part between them must differ.
    auto x = engine::Files::List(dataPath() / "Resources/Save/sounds/x");
    auto y = engine::Files::List(dataPath() / "Resources/Save/sounds/y");
    ASSERT_EQ(x.size(), 1u);
    ASSERT_EQ(y.size(), 1u);
    EXPECT_TRUE(x[0].starts_with("hello_") && x[0].ends_with(".wav")) << x[0];
    EXPECT_NE(x[0], y[0]);

    // The next run plays it from the file.
    bool again = false;
    cache->LoadSound(server.BaseUrl() + "/sounds/x/hello.wav", [&](auto clip) { again = clip != nullptr; });
    ASSERT_TRUE(Await([&] { return again; }));
    // Still the one request from the first load, so the second play came from the file.
    EXPECT_EQ(Hits("/sounds/x/hello.wav"), 1u);
}

TEST_F(DownloadFuntionTest, ACacheFolderLeavingTheSaveFolderIsRefusedAndNothingIsWritten) {
    server.On("GET", "/videos/../../../escape.mp4", Reply(200, "bytes"));
    std::optional<std::string> path;
    DownloadFuntion::Instance()->DownloadVideo(nullptr, server.BaseUrl() + "/videos/../../../escape.mp4",
                                               [&](std::string p) { path = p; });
    ASSERT_TRUE(Await([&] { return path.has_value(); }));
    EXPECT_EQ(*path, "");
    EXPECT_FALSE(engine::Files::FileExists(dataPath() / "escape.mp4"));
}

TEST_F(DownloadFuntionTest, BucketAddressesAreRewrittenOnceTheRemoteConfigurationHasABase) {
    const std::string url = "https://127.0.0.1/images/a.png";
    EXPECT_EQ(DownloadFuntion::ReplaceCoundsFrontImage(url), url);
    // Gives a base for pictures only. The sound address further down therefore stays as it is,
    // just as the picture address did before this was set.
    DownloadFuntion::remoteConfigValue = [](const std::string& key) {
        return key == "cloudfront_image" ? std::string("cdn.example/img") : std::string();
    };
    EXPECT_EQ(DownloadFuntion::ReplaceCoundsFrontImage(url), "https://cdn.example/img/a.png");
    EXPECT_EQ(DownloadFuntion::RevertCoundsFront("https://cdn.example/img/a.png"), url);
    EXPECT_EQ(DownloadFuntion::ReplaceCoundsFrontSound("https://127.0.0.1/sounds/s.mp3"),
              "https://127.0.0.1/sounds/s.mp3");
}

// The most memory the process has held so far, in bytes.
std::size_t PeakMemory() {
    // The kernel gives VmHWM in kB. substr(6) drops the label, stoul skips the blanks and stops
    // before the unit, and 1024 turns the number into bytes. Where the file or line does not exist
    // the result is 0.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stoul(line.substr(6)) * 1024;
    return 0;
}

// A content picture on a scheme other than http(s) is refused before anything is read (the
// log names its scheme) and answers as a failed download, so /dev/zero takes no memory; the
// cache's own file:// load of a picture it has goes on.
TEST_F(DownloadFuntionTest, AContentPictureOfAnotherSchemeFailsWhileTheCachedFileStillLoads) {
    server.On("GET", "/images/a/cat.png", Reply(200, Body(png)));
    const std::string url = server.BaseUrl() + "/images/a/cat.png";
    ASSERT_TRUE(Load(url));
    // Empties the memory cache but leaves the file, so the last load of this test has to read from
    // disk, without a second request.
    DownloadFuntion::Instance()->RemoveAssetAll();

    testing_support::LogCapture log;
    const std::size_t peak = PeakMemory();
    EXPECT_EQ(Load("file:///dev/zero"), nullptr);
    EXPECT_EQ(Load("ftp://127.0.0.1/images/a/cat.png"), nullptr);
    // A peak does not fall while the process runs, so the unsigned difference cannot wrap around.
    EXPECT_LT(PeakMemory() - peak, engine::DownloadLimit(engine::DownloadKind::Picture));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "refused URL scheme 'file' outside the app's own files: file:///dev/zero"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "refused URL scheme 'ftp': ftp://"));

    EXPECT_TRUE(Load(url));
    EXPECT_EQ(Hits("/images/a/cat.png"), 1u);
}

// Pictures, sounds and videos each have their own size bound: a body of exactly its bound
// is used and cached, one byte more is a failed download that names the bound and keeps nothing.
TEST_F(DownloadFuntionTest, EachKindOfMediaLoadsUpToItsBoundAndFailsOneBytePast) {
    server.On("GET", "/images/p.png", Reply(200, Body(png)));
    server.On("GET", "/sounds/s.wav", Reply(200, Body(wav)));
    server.On("GET", "/videos/v.mp4", Reply(200, "ten bytes!"));
    auto* cache = DownloadFuntion::Instance();
    struct Kind {
        const char* key;
        std::size_t size;
        std::function<bool()> load; // true when the media arrived
        std::filesystem::path folder;
        bool logged; // the loader logs the failure's text (the sound loader keeps quiet)
    };
    const std::vector<Kind> kinds = {
        {"download_limit_picture", png.size(), [&] { return Load(server.BaseUrl() + "/images/p.png") != nullptr; },
         "images", true},
        {"download_limit_sound", wav.size(),
         [&] {
             std::optional<bool> got;
             cache->LoadSound(server.BaseUrl() + "/sounds/s.wav", [&](auto clip) { got = clip != nullptr; });
             EXPECT_TRUE(Await([&] { return got.has_value(); }));
             return got.value_or(false);
         },
         "sounds", false},
        {"download_limit_video", 10,
         [&] {
             std::optional<std::string> path;
             cache->DownloadVideo(nullptr, server.BaseUrl() + "/videos/v.mp4", [&](std::string p) { path = p; });
             EXPECT_TRUE(Await([&] { return path.has_value(); }));
             // A failed video answers with an empty path, so the path is tested before the file is
             // read.
             return !path.value_or("").empty() && engine::Files::ReadText(*path) == "ten bytes!";
         },
         "videos", true}};
    for (const Kind& kind : kinds) {
        const auto folder = dataPath() / "Resources/Save" / kind.folder;
        // The smaller bound has to come first. It must leave the folder empty, and a file cached
        // by the successful load would spoil that check and could answer the load without a
        // download.
        for (std::size_t bound : {kind.size - 1, kind.size}) {
            // Changes one key in a copy of all settings, so the fixture's addresses stay in place.
            engine::JsonValue settings = engine::BuildSettings::All();
            settings[kind.key] = bound;
            engine::BuildSettings::Set(settings);
            testing_support::LogCapture log;
            EXPECT_EQ(kind.load(), bound == kind.size) << kind.key << " " << bound;
            if (bound < kind.size) {
                EXPECT_TRUE(!kind.logged || log.Contains("Download larger than its bound of " + std::to_string(bound) +
                                                         " bytes (" + kind.key + ")"))
                    << kind.key;
                EXPECT_EQ(engine::Files::List(folder), std::vector<std::string>{}) << kind.key;
            } else {
                EXPECT_EQ(engine::Files::List(folder).size(), 1u) << kind.key;
            }
        }
    }
}

} // namespace
