/*
 * Runs the download services against a local server and checks attempts, callbacks and log lines.
 * The fixture registers a failing, a picture and a data address, and Pump advances frames until a
 * callback has changed a captured local. Attempts are counted from the server's own request list,
 * so they do not depend on what the loader logs. Stepwise calls work through a component on a
 * holder object and stop with it, while the async calls take no holder.
 */
#include "foundation/files/Loader.h"
#include "foundation/files/Services.h"
#include "foundation/files/WavFile.h"

#include "engine/app/Application.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundlePacker.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/media/AudioClip.h"
#include "engine/net/DownloadHandler.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/NetworkWait.h"
#include "tests/support/SceneBuilders.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

using engine::LogType;
using testing_support::LogCapture;
using testing_support::LoopbackServer;
using testing_support::MakeObject;
using testing_support::Reply;

// Encodes a picture 4 wide and 2 high, the sizes that later checks expect. Building the string
// from an iterator pair keeps zero bytes, which a C string would cut off.
std::string PngBody() {
    engine::Texture2D picture(4, 2);
    auto bytes = picture.EncodeToPNG();
    return std::string(bytes.begin(), bytes.end());
}

// A new fixture object is made for each test, so hit counts start at zero. The server is a member
// of the derived class and is therefore destroyed before the engine fixture beneath it.
class LoaderTest : public testing_support::EngineFixture {
protected:
    LoaderTest() {
        server.On("GET", "/fail", Reply(500, "<html>server error page</html>"));
        server.On("GET", "/photo.png", Reply(200, PngBody()));
        server.On("GET", "/data", Reply(200, "payload"));
    }
    std::string Url(const std::string& path) const { return server.BaseUrl() + path; }
    size_t Hits(const std::string& path) const {
        size_t n = 0;
        for (const auto& r : server.Requests()) n += r.path == path;
        return n;
    }
    // Sockets need a moment of real time between frames.
    bool Pump(const std::function<bool()>& condition, int frames = 3000) {
        // The condition is tested before each frame, so a callback that has already run costs no
        // step. The frame limit turns a callback that never comes into a false result instead of a
        // hang.
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            Step();
            testing_support::AwaitLoopback();
        }
        // The last frame may have met the condition, so it is tested once more. With a condition
        // that is always false, Pump serves as a plain wait of the given number of frames.
        return condition();
    }
    static size_t CountExact(const LogCapture& log, LogType type, const std::string& text) {
        size_t n = 0;
        for (const auto& e : log.Entries()) n += e.type == type && e.message == text;
        return n;
    }

    LoopbackServer server;
};

TEST_F(LoaderTest, StepwisePhotoTriesEachTimeThenReportsNothingOnceAndRemovesItsComponent) {
    auto* holder = MakeObject("Holder");
    LogCapture log;
    int calls = 0;
    // Starts false, so it can only become true if the callback really received a null sprite.
    bool gotNothing = false;
    Quor::Services::LoadPhoto(holder, Url("/fail"), 3, 5, [&](std::shared_ptr<engine::Sprite> sprite) {
        ++calls;
        gotNothing = sprite == nullptr;
    });
    ASSERT_TRUE(Pump([&] { return calls > 0; }));
    EXPECT_EQ(Hits("/fail"), 3u);
    EXPECT_TRUE(gotNothing);
    const std::string warning = "Load Photo Error Message :HTTP/1.1 500 Internal Server Error\n" + Url("/fail");
    EXPECT_EQ(CountExact(log, LogType::Warning, warning), 4u);  // three attempts and the final one
    // The component is still present when the callback has just run. It disappears within the next
    // two frames, so callers must not expect it to be gone inside the callback.
    EXPECT_NE(holder->GetComponent<Quor::Loader>(), nullptr);
    Step(2);
    EXPECT_EQ(holder->GetComponent<Quor::Loader>(), nullptr);
    // Checked again after the extra frames to catch a second report.
    EXPECT_EQ(calls, 1);
}

TEST_F(LoaderTest, StepwisePhotoDeliversACentredSpriteOverTheWholePicture) {
    auto* holder = MakeObject("Holder");
    LogCapture log;
    std::shared_ptr<engine::Sprite> got;
    // The overload without numbers relies on the service's default attempt settings.
    Quor::Services::LoadPhoto(holder, Url("/photo.png"), [&](std::shared_ptr<engine::Sprite> s) { got = s; });
    ASSERT_TRUE(Pump([&] { return got != nullptr; }));
    EXPECT_EQ(got->rect().width, 4.0f);
    EXPECT_EQ(got->rect().height, 2.0f);
    // The pivot is in pixels: half of 4 is 2 and half of 2 is 1, the centre of the picture.
    EXPECT_EQ(got->pivot().x, 2.0f);
    EXPECT_EQ(got->pivot().y, 1.0f);
    EXPECT_EQ(got->pixelsPerUnit(), 100.0f);
    EXPECT_TRUE(log.Contains(LogType::Log, "Completed loaded photo." + Url("/photo.png")));
}

TEST_F(LoaderTest, WaitDownloadMakesExactlyFifteenAttemptsAndReportsProgressOnSuccess) {
    auto* holder = MakeObject("Holder");
    LogCapture log;
    int calls = 0;
    // Starts as a real handler, so the null check below proves that the callback delivered null
    // and did not merely leave the variable alone.
    std::shared_ptr<engine::DownloadHandler> handler = std::make_shared<engine::DownloadHandlerBuffer>();
    Quor::Services::Download(holder, Url("/fail"), [&](std::shared_ptr<engine::DownloadHandler> h) {
        ++calls;
        handler = h;
    });
    // Fifteen attempts in a row need more frames than Pump allows by default.
    ASSERT_TRUE(Pump([&] { return calls > 0; }, 20000));
    EXPECT_EQ(Hits("/fail"), 15u);
    EXPECT_EQ(handler, nullptr);
    // Each attempt logs this line without the address. The line with the address comes once, after
    // the last attempt has failed.
    EXPECT_EQ(CountExact(log, LogType::Warning, "Try again\nLoad Audio Error Message :HTTP/1.1 500 Internal Server Error"),
              15u);
    EXPECT_EQ(CountExact(log, LogType::Warning,
                         "Load Audio Error Message :HTTP/1.1 500 Internal Server Error\n" + Url("/fail")),
              1u);

    std::string body;
    std::vector<float> progress;
    Quor::Services::Download(
        holder, Url("/data"), [&](float p) { progress.push_back(p); },
        [&](std::shared_ptr<engine::DownloadHandler> h) { body = h->text(); });
    ASSERT_TRUE(Pump([&] { return !body.empty(); }));
    EXPECT_EQ(body, "payload");
    EXPECT_EQ(Hits("/data"), 1u);
    // Guards the back call, which needs a filled vector.
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_TRUE(log.Contains(LogType::Log, "<i>Completed loaded data.\n" + Url("/data") + "</i>"));
}

TEST_F(LoaderTest, StepwiseDownloadOnADestroyedObjectNeverReports) {
    auto* holder = MakeObject("Holder");
    bool called = false;
    Quor::Services::Download(holder, Url("/data"), [&](std::shared_ptr<engine::DownloadHandler>) { called = true; });
    // Destroyed right after the call and before any frame, so the download loses its holder while
    // it is still under way.
    engine::Object::Destroy(holder);
    // The result is ignored on purpose: the condition never holds, and the 50 frames only give a
    // late callback time to show itself.
    Pump([] { return false; }, 50);
    EXPECT_FALSE(called);
}

TEST_F(LoaderTest, EmptyAddressesReportNothingWithoutARequest) {
    auto* holder = MakeObject("Holder");
    int nothing = 0;
    Quor::Services::LoadPhoto(holder, "", [&](std::shared_ptr<engine::Sprite> s) { nothing += s == nullptr; });
    Quor::Services::LoadAudioClip(holder, "", engine::AudioType::WAV,
                                  [&](std::shared_ptr<engine::AudioClip> c) { nothing += c == nullptr; });
    // A lone dash counts as an empty address here, just like the empty string on the next call.
    Quor::Services::LoadPhotoAsync("-", [&](std::shared_ptr<engine::Sprite> s) { nothing += s == nullptr; });
    Quor::Services::LoadPhotoAsync("", [&](std::shared_ptr<engine::Sprite> s) { nothing += s == nullptr; });
    Quor::Services::LoadAudioClipAsync("", engine::AudioType::WAV,
                                       [&](std::shared_ptr<engine::AudioClip> c) { nothing += c == nullptr; });
    // Checked before any frame has passed, so all five callbacks must have run inside the calls
    // themselves. Callers have to be ready for that.
    EXPECT_EQ(nothing, 5);
    // A few frames let a request that was wrongly queued reach the server before the count is
    // read.
    Step(3);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_TRUE(holder->GetComponents<Quor::Loader>().empty());
}

TEST_F(LoaderTest, DownloadAsyncHandlerIsReleasedAfterTheCallbackAndFailuresHideTheErrorPage) {
    std::shared_ptr<engine::DownloadHandler> kept;
    std::string seen;
    Quor::Loader::DownloadAsync(Url("/data"), [&](std::shared_ptr<engine::DownloadHandler> h) {
        seen = h->text();
        // Holding the pointer keeps the handler object but not its contents. Data needed later
        // must be copied inside the callback, as is done with the text.
        kept = h;
    });
    ASSERT_TRUE(Pump([&] { return kept != nullptr; }));
    EXPECT_EQ(seen, "payload");
    EXPECT_TRUE(kept->data().empty());

    LogCapture log;
    bool failed = false;
    Quor::Loader::DownloadAsync(Url("/fail"), [&](std::shared_ptr<engine::DownloadHandler> h) { failed = h == nullptr; });
    ASSERT_TRUE(Pump([&] { return failed; }));
    EXPECT_EQ(Hits("/fail"), 1u);  // no retry
    EXPECT_TRUE(log.Contains(LogType::Warning, "Download Error Message :HTTP/1.1 500 Internal Server Error"));
    // The body of the 500 reply must not reach the log, only its status line.
    EXPECT_FALSE(log.Contains("server error page"));
}

TEST_F(LoaderTest, DownloadBundleAsyncLoadsTheBundleAndGivesNothingForAFailure) {
    const auto source = dataPath() / "art";
    std::filesystem::create_directories(source);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the packer reads it.
    std::ofstream(source / "note.txt") << "hello";
    // PackFolder returns an error text, so an empty string means success.
    ASSERT_EQ(engine::BundlePacker::PackFolder(source, dataPath() / "art.bundle"), "");
    // Binary mode keeps the bytes unchanged on platforms that translate line endings.
    std::ifstream in(dataPath() / "art.bundle", std::ios::binary);
    server.On("GET", "/art.bundle", Reply(200, std::string(std::istreambuf_iterator<char>(in), {})));

    LogCapture log;
    std::shared_ptr<engine::AssetBundle> bundle;
    Quor::Loader::DownloadBundleAsync(Url("/art.bundle"), [&](std::shared_ptr<engine::AssetBundle> b) { bundle = b; });
    ASSERT_TRUE(Pump([&] { return bundle != nullptr; }));
    EXPECT_EQ(bundle->name(), "art");
    EXPECT_TRUE(log.Contains("DownloadBundleAsync :" + Url("/art.bundle")));
    bundle->Unload(true);

    bool failed = false;
    Quor::Loader::DownloadBundleAsync(Url("/fail"), [&](std::shared_ptr<engine::AssetBundle> b) { failed = !b; });
    ASSERT_TRUE(Pump([&] { return failed; }));
    EXPECT_EQ(Hits("/fail"), 1u);
}

TEST_F(LoaderTest, AwaitedPhotoReportsEveryFailedAttemptToTheClientLogHook) {
    std::vector<std::string> reported;
    // The hook is static and shared, while this listener refers to a local vector. It must
    // therefore be taken off again, using the id, before the vector goes away.
    auto id = Quor::Loader::photoAttemptFailed.Add(
        [&](const std::string& address, const std::string& error) { reported.push_back(address + "|" + error); });
    LogCapture log;
    bool done = false;
    std::shared_ptr<engine::Sprite> result;
    Quor::Services::LoadPhotoAsync(Url("/fail"), 2, 5, [&](std::shared_ptr<engine::Sprite> s) {
        result = s;
        done = true;
    });
    ASSERT_TRUE(Pump([&] { return done; }));
    Quor::Loader::photoAttemptFailed.Remove(id);
    EXPECT_EQ(result, nullptr);
    const std::string entry = Url("/fail") + "|HTTP/1.1 500 Internal Server Error";
    // Two attempts give two equal entries, so the hook fires for each failure and not just for the
    // last.
    EXPECT_EQ(reported, (std::vector<std::string>{entry, entry}));
    // This form has a space before the line break, which the stepwise message lacks.
    EXPECT_TRUE(log.Contains(LogType::Warning,
                             "Load Photo Error Message :HTTP/1.1 500 Internal Server Error \n" + Url("/fail")));

    std::shared_ptr<engine::Texture2D> texture;
    Quor::Services::LoadTextureAsync(Url("/photo.png"), 1, 5, [&](std::shared_ptr<engine::Texture2D> t) { texture = t; });
    ASSERT_TRUE(Pump([&] { return texture != nullptr; }));
    EXPECT_EQ(texture->width(), 4);
}

TEST_F(LoaderTest, AwaitedFormsStaySilentOnceTheAppQuits) {
    // The delay keeps the reply outstanding while the quitting flag is set.
    server.On("GET", "/slow.png", Reply(200, PngBody()).WithDelay(std::chrono::milliseconds(50)));
    bool called = false;
    Quor::Loader::LoadPhotoAsync(Url("/slow.png"), 1, 5, [&](std::shared_ptr<engine::Texture2D>) { called = true; });
    engine::Application::MarkQuitting();
    // The first wait lets the request reach the server, the second gives the reply time to come
    // back. Without them the silence could simply mean that nothing had arrived yet.
    Pump([&] { return Hits("/slow.png") == 1; });
    Pump([] { return false; }, 100);
    EXPECT_FALSE(called);
}

TEST_F(LoaderTest, SoundsDecodeByKindFromTheAddressAndFailedAttemptsRetry) {
    auto clip = engine::AudioClip::Create("tone", 8, 1, 8000, false);
    const auto wav = Quor::Services::EncodeWav(*clip);
    server.On("GET", "/tone.wav", Reply(200, std::string(wav.begin(), wav.end())));
    // Answers with status 200 but no sound, so the failure comes from decoding. It still has to
    // use up all three attempts, just as an HTTP error would.
    server.On("GET", "/fake.wav", Reply(200, "not a sound"));

    auto* holder = MakeObject("Holder");
    LogCapture log;
    std::shared_ptr<engine::AudioClip> stepwise;
    Quor::Services::LoadAudioClipParseType(holder, Url("/tone.wav"), 1, 5,
                                           [&](std::shared_ptr<engine::AudioClip> c) { stepwise = c; });
    ASSERT_TRUE(Pump([&] { return stepwise != nullptr; }));
    EXPECT_EQ(stepwise->samples(), 8);
    EXPECT_TRUE(log.Contains(LogType::Log, "Completed loaded audio." + Url("/tone.wav")));

    bool done = false;
    // Starts as a real clip so that a null result can be told from an untouched variable.
    std::shared_ptr<engine::AudioClip> awaited = clip;
    Quor::Services::LoadAudioClipParseTypeAsync(Url("/fake.wav"), 3, 5, [&](std::shared_ptr<engine::AudioClip> c) {
        awaited = c;
        done = true;
    });
    ASSERT_TRUE(Pump([&] { return done; }));
    EXPECT_EQ(awaited, nullptr);
    EXPECT_EQ(Hits("/fake.wav"), 3u);
    EXPECT_TRUE(log.Contains(LogType::Log, "GetAudioClip " + Url("/fake.wav")));
}

} // namespace
