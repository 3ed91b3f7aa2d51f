/*
 * Plays a one-second test video from a file, a clip and a local HTTP server, and checks the
 * player's events and state. A helper creates each URL player and connects its loop and error
 * events to two fields of the fixture, which the tests then read. Play and Prepare do not finish
 * within the call: the tests must step frames before preparation, playback or an error shows.
 * Where the media comes from the server, they step until the answer arrives instead of counting
 * frames.
 */
#include "engine/media/components/VideoPlayer.h"

#include "engine/files/Files.h"
#include "tests/engine/media/MediaTestFiles.h"
#include "tests/engine/media/components/MediaComponentTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// 10 frames at 10 fps: one second.

class VideoPlayerTest : public media_test::MediaComponentTest {
protected:
    // Automatic play is turned off so that the test chooses the moment of Play. The counters are
    // shared by all players of a test, so a test that makes several resets them for each.
    VideoPlayer* MakePlayer(const std::string& url) {
        auto* player = AddTo<VideoPlayer>("video");
        player->playOnAwake(false);
        player->source(VideoSource::Url);
        player->url(url);
        player->loopPointReached.Add([this](VideoPlayer*) { ++loopPoints; });
        player->errorReceived.Add([this](VideoPlayer*, const std::string& message) { errors.push_back(message); });
        return player;
    }

    int loopPoints = 0;
    std::vector<std::string> errors;
};

TEST_F(VideoPlayerTest, PreparesFromTheHeaderAndReachesTheLoopPointOncePerPass) {
    for (bool looping : {false, true}) {
        loopPoints = 0;
        auto* player = MakePlayer("file://" + media_test::TinyVideo());
        player->isLooping(looping);
        std::vector<std::string> order;
        // Records "?" if the event came before isPrepared() turned true, so the comparison below
        // checks the state inside the handler as well as the order of events.
        player->prepareCompleted.Add([&](VideoPlayer* p) { order.push_back(p->isPrepared() ? "prepared" : "?"); });
        player->started.Add([&](VideoPlayer*) { order.push_back("started"); });
        player->Play();
        EXPECT_FALSE(player->isPrepared());
        Step();
        EXPECT_EQ(order, (std::vector<std::string>{"prepared", "started"}));
        EXPECT_DOUBLE_EQ(player->length(), 1.0);
        EXPECT_FLOAT_EQ(player->frameRate(), 10.0f);
        EXPECT_EQ(player->frameCount(), 10u);
        EXPECT_EQ(player->width(), 32u);

        // Ten steps of 0.1 s cover the ten frames once. A looping player goes on to reach a second
        // loop point in the next ten steps, while the other has stopped and stays at 1.
        Step(10, 0.1f); // one pass
        EXPECT_EQ(loopPoints, 1);
        EXPECT_EQ(player->isPlaying(), looping);
        Step(10, 0.1f); // a second pass
        EXPECT_EQ(loopPoints, looping ? 2 : 1);
        EXPECT_TRUE(errors.empty());
        // Ends the player within its own pass of the loop, while order, which its handlers hold by
        // reference, still exists.
        Object::DestroyImmediate(player->gameObject());
    }
}

TEST_F(VideoPlayerTest, FramesSeeksSpeedAndStop) {
    auto* player = MakePlayer(media_test::TinyVideo());
    player->sendFrameReadyEvents(true);
    std::vector<int64_t> frames;
    int seeks = 0;
    player->frameReady.Add([&](VideoPlayer*, int64_t frame) { frames.push_back(frame); });
    player->seekCompleted.Add([&](VideoPlayer*) { ++seeks; });
    // A seek before preparation also raises no seekCompleted, as the total of 1 further down
    // shows.
    player->time(0.5); // not prepared yet: ignored
    EXPECT_EQ(player->frame(), -1);
    player->Prepare();
    Step();
    EXPECT_TRUE(player->isPrepared());
    EXPECT_FALSE(player->isPlaying());
    player->playbackSpeed(2.0f);
    player->Play();
    // Two steps of 0.1 s at double speed advance the video 0.4 s, which is frame 4 at 10 fps.
    Step(2, 0.1f);
    EXPECT_EQ(player->frame(), 4);
    // 0.75 s × 10 fps = 7.5, rounded down to frame 7. The seek is complete on return, with no step
    // in between.
    player->time(0.75);
    EXPECT_EQ(seeks, 1);
    EXPECT_EQ(player->frame(), 7);
    player->Pause();
    Step(3, 0.1f);
    EXPECT_EQ(player->frame(), 7);
    // At double speed each step moves two frames, so 1 and 3 are never shown and raise no event.
    // The paused steps add none either.
    EXPECT_EQ(frames, (std::vector<int64_t>{0, 2, 4, 7}));

    player->Stop();
    EXPECT_FALSE(player->isPrepared());
    EXPECT_DOUBLE_EQ(player->time(), 0.0);
    // Volumes are clamped to 1 and kept per track: track 0 stays at 1 while track 1 changes.
    player->SetDirectAudioVolume(1, 2.0f);
    EXPECT_FLOAT_EQ(player->GetDirectAudioVolume(1), 1.0f);
    player->SetDirectAudioVolume(1, 0.25f);
    EXPECT_FLOAT_EQ(player->GetDirectAudioVolume(1), 0.25f);
    EXPECT_FLOAT_EQ(player->GetDirectAudioVolume(0), 1.0f);
}

TEST_F(VideoPlayerTest, PlayOnAwakeStartsAClipWhenTheObjectIsEnabled) {
    auto* object = GameObject::Create("video");
    // Deactivated before the player is added, so the clip is already set when activation triggers
    // the automatic play. Deactivating again also discards the preparation.
    object->SetActive(false);
    auto* player = object->AddComponent<VideoPlayer>();
    player->clip(std::make_shared<VideoClip>(VideoClip{"tiny", media_test::TinyVideo()}));
    object->SetActive(true);
    Step();
    EXPECT_TRUE(player->isPlaying());
    object->SetActive(false);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->isPrepared());
}

TEST_F(VideoPlayerTest, UnreadableMediaRaisesErrorReceived) {
    media_test::TempFolder folder;
    media_test::WriteBytes(folder.path() / "broken.mp4", {'n', 'o', 'p', 'e'});
    testing_support::LoopbackServer server;
    testing_support::LogCapture log;
    const std::string urls[] = {(folder.path() / "missing.mp4").string(), (folder.path() / "broken.mp4").string(),
                                "", server.BaseUrl() + "/absent.mp4"};
    for (const std::string& url : urls) {
        errors.clear();
        auto* player = MakePlayer(url);
        player->Play();
        // An assertion that ends the test, since the checks below mean nothing until an error has
        // arrived.
        ASSERT_TRUE(StepUntilAnswered([&] { return !errors.empty(); })) << url;
        EXPECT_EQ(errors.size(), 1u) << url;
        EXPECT_FALSE(player->isPrepared());
        EXPECT_FALSE(player->isPlaying());
        Object::DestroyImmediate(player->gameObject());
    }
    // One logged error for each of the four sources, matching the single event each player raises.
    EXPECT_EQ(log.Count(LogType::Error), 4u);
}

TEST_F(VideoPlayerTest, AnHttpVideoIsDownloadedToTheCacheAndThenPlays) {
    testing_support::LoopbackServer server;
    auto bytes = media_test::ReadBytes(media_test::TinyVideo());
    testing_support::Reply reply(200, std::string(bytes.begin(), bytes.end()));
    reply.contentType = "video/mp4";
    server.On("GET", "/lessons/intro.mp4", reply);

    // The reply is registered without the query, so the request must reach it by path alone.
    auto* player = MakePlayer(server.BaseUrl() + "/lessons/intro.mp4?v=2");
    player->Play();
    ASSERT_TRUE(StepUntilAnswered([&] { return player->isPlaying(); }));
    EXPECT_DOUBLE_EQ(player->length(), 1.0);
    EXPECT_EQ(server.RequestCount(), 1u);
    // One request and one cached file show that preparing and playing share a single download. The
    // count relies on a cache folder that was empty at the start.
    EXPECT_EQ(Files::List(MediaFileLoader::CacheFolder()).size(), 1u);
    Step(10, 0.1f);
    EXPECT_EQ(loopPoints, 1);
}

} // namespace
} // namespace engine
