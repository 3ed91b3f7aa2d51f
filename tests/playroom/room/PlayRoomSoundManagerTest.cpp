/*
 * Runs a playroom sound manager next to the app's own sound player and checks which clip plays,
 * how loud and when. Track volume is the configured share times the app's music and global
 * volumes, while effects use the effects volume in place of the music one. The manager's object is
 * created inactive, so a test fills in clips and configuration first and then activates it through
 * Begin. Fades and downloads move on with the frames, which the tests step through by count or
 * until a condition holds.
 */
#include "playroom/room/PlayRoomSoundManager.h"

#include "backend/startup/GameConfig.h"
#include "foundation/sound/Audio.h"
#include "foundation/sound/SoundManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/SceneBuilders.h"

#include "engine/core/GameObject.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/AudioSource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

using PlayRoom::PlayRoomSoundManager;
using testing_support::MakeObject;

// 4410 samples at 44100 Hz in one channel make a clip of 0.1 s. Its sound does not matter, since
// the tests tell clips apart by name.
std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
    return engine::AudioClip::Create(name, 4410, 1, 44100, false);
}

// The app's sound player at music 0.5, effects 0.25 and global 0.8, and a playroom sound
// manager whose scene values a test sets before it starts.
class PlayRoomSoundManagerTest : public testing_support::EngineFixture {
protected:
    // The object is made inactive, so adding the manager does not start it and its fields can
    // still be set.
    PlayRoomSoundManagerTest() {
        auto* sound = engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
        sound->musicVolum(0.5f);
        sound->soundVolum(0.25f);
        sound->GlobalVolum(0.8f);
        object = MakeObject("PlayRoomSoundManager", nullptr, false);
        manager = object->AddComponent<PlayRoomSoundManager>();
    }
    // Call this before Begin, since the share and the track list are picked up when the manager
    // starts. The volume is in percent, so 60 gives a share of 0.6. With no musics, the manager
    // falls back on its default clips.
    void Configure(int volume100, std::vector<std::string> musics = {}) {
        PlayroomConfig playroom;
        playroom.music_volume100 = volume100;
        playroom.musics = std::move(musics);
        GameConfig::Instance()->configData.playroom = playroom;
    }
    // Starts the manager with one default track.
    void Begin() {
        manager->Bgm_Clips = {Clip("tune")};
        object->SetActive(true);
        Step();
    }
    // Valid only once a track has started, because the audio source does not exist before that.
    float Volume() const { return manager->bgm_audioSource->volume(); }

    engine::GameObject* object = nullptr;
    PlayRoomSoundManager* manager = nullptr;
};

TEST_F(PlayRoomSoundManagerTest, TheDefaultTrackPlaysAtTheConfiguredShareOfTheAppsVolumes) {
    struct Case {
        std::optional<int> volume100;
        float multi;
        float expected; // x music 0.5 x global 0.8
    };
    // With 40 percent and a multiplier of 0.5 the share is 0.4 x 0.5 = 0.2, and the source plays
    // at 0.2 x 0.5 x 0.8 = 0.08. A multiplier of 0 counts as 1, so the second case keeps 0.4.
    // Without a playroom configuration the share is 1.
    for (const Case c : {Case{40, 1.0f, 0.4f}, Case{40, 0.0f, 0.4f}, Case{40, 0.5f, 0.2f}, Case{{}, 1.0f, 1.0f}}) {
        SCOPED_TRACE(c.expected);
        // The configuration lives in a shared instance and would carry over from the previous
        // case, so the case without a value has to clear it.
        if (c.volume100) Configure(*c.volume100);
        else GameConfig::Instance()->configData.playroom.reset();
        // Each case needs a manager of its own, because the volume is worked out at the start. The
        // fixture's manager stays inactive throughout.
        engine::GameObject* other = MakeObject("Other", nullptr, false);
        auto* room = other->AddComponent<PlayRoomSoundManager>();
        room->multiMusicVolume = c.multi;
        room->Bgm_Clips = {Clip("tune")};
        other->SetActive(true);
        Step();
        ASSERT_TRUE(room->bgm_audioSource);
        EXPECT_EQ(room->bgm_audioSource->clip()->name(), "tune");
        EXPECT_TRUE(room->bgm_audioSource->isPlaying());
        EXPECT_TRUE(room->bgm_audioSource->loop());
        EXPECT_FLOAT_EQ(room->bgm_audioSource->volume(), c.expected * 0.5f * 0.8f);
        EXPECT_FLOAT_EQ(room->originalBGMVol, c.expected * 0.5f * 0.8f);
        EXPECT_EQ(room->bgm_audioSource->gameObject()->name(), "bgm");
        // Destroyed at once, not at the end of a frame, so the next case starts with no earlier
        // room still playing.
        engine::Object::DestroyImmediate(other);
    }
}

TEST_F(PlayRoomSoundManagerTest, StartingPausesTheAppsMusic) {
    SoundManager::Instance()->PlayMusic(Clip("home"), 1.0f, true);
    Begin();
    // An empty list would let the loop below pass without checking a single player.
    ASSERT_FALSE(SoundManager::Instance()->musicList.empty());
    for (const auto& player : SoundManager::Instance()->musicList) {
        ASSERT_TRUE(player);
        EXPECT_FALSE(player->GetComponent<engine::AudioSource>()->isPlaying());
    }
}

// Begin is left out on purpose: the object is still inactive, and these calls must return without
// creating a source.
TEST_F(PlayRoomSoundManagerTest, NothingPlaysBeforeInit) {
    manager->PlayMusic(Clip("tune"), 1.0f, true);
    manager->PlaySound(Clip("ding"), 1.0f, false);
    manager->BGMLowerVolume();
    EXPECT_FALSE(manager->bgm_audioSource);
    EXPECT_FALSE(manager->sfx_audioSource);
}

TEST_F(PlayRoomSoundManagerTest, EffectsPlayByKeyTheFirstRowOfAKeyWinning) {
    testing_support::LogCapture log;
    manager->SFX = std::make_shared<SFXData>();
    // Of the four rows one survives: the second row of a repeated key, the row with an empty key
    // and the row without a clip are all dropped, which gives the dictionary size of 1 checked
    // below.
    manager->SFX->data = {
        {"myroom_select", Clip("first")}, {"myroom_select", Clip("second")}, {"", Clip("none")}, {"empty", nullptr}};
    Begin();
    manager->PlaySound("myroom_select", 0.5f, false);
    ASSERT_TRUE(manager->sfx_audioSource);
    EXPECT_EQ(manager->sfx_audioSource->clip()->name(), "first");
    EXPECT_EQ(manager->sfx_audioSource->gameObject()->name(), "sfx");
    EXPECT_FLOAT_EQ(manager->sfx_audioSource->volume(), 0.5f * 0.25f * 0.8f);
    EXPECT_EQ(manager->SFXDict.size(), 1u);

    manager->PlaySound("inventory_full", 1.0f, false);
    EXPECT_TRUE(log.Contains("Sound Key not found !! : inventory_full"));
    // An unknown key is logged and leaves the source with the clip it had.
    EXPECT_EQ(manager->sfx_audioSource->clip()->name(), "first");
    manager->StopSound();
    EXPECT_FALSE(manager->sfx_audioSource->isPlaying());
}

TEST_F(PlayRoomSoundManagerTest, NoGardenTrackStopsTheMusic) {
    Begin();
    ASSERT_TRUE(manager->bgm_audioSource->isPlaying());
    // Bgm_Garden is still unset here, so the call stops the default track and does not let it play
    // on.
    manager->PlayMusicGarden();
    EXPECT_FALSE(manager->bgm_audioSource->isPlaying());
    manager->Bgm_Garden = Clip("garden");
    manager->PlayMusicGarden();
    EXPECT_EQ(manager->bgm_audioSource->clip()->name(), "garden");
    EXPECT_FLOAT_EQ(Volume(), 0.5f * 0.8f);
}

// A fade runs to its first frame at once and then takes 0.5 s: 25 frames of 0.02 s.
TEST_F(PlayRoomSoundManagerTest, DuckingTwiceGivesOneFade) {
    Begin();
    const float start = Volume();
    manager->BGMLowerVolume();
    Step(10);
    manager->BGMLowerVolume();
    // 10 + 14 frames are 24 of the fade's 25, leaving 1/25 of the volume. Had the second call
    // begun a new fade from the 60 percent reached, 0.6 x 11/25, about 26 percent, would remain.
    Step(14);
    EXPECT_NEAR(Volume(), start / 25.0f, 1e-5f);
    Step();
    EXPECT_FLOAT_EQ(Volume(), 0.0f);
    // Silent music is not ducked again.
    manager->BGMLowerVolume();
    Step();
    EXPECT_FLOAT_EQ(Volume(), 0.0f);
}

TEST_F(PlayRoomSoundManagerTest, RestoringDuringAFadeFadesBackFromTheVolumeReached) {
    Begin();
    const float original = Volume();
    manager->BGMLowerVolume();
    Step(10); // 40 % down
    const float reached = Volume();
    EXPECT_NEAR(reached, original * 0.6f, 1e-5f);
    manager->BGMNormalVolume();
    Step();
    // The way back is also split into 25 frames, counted from the volume reached: from 0.6 of the
    // original the first frame adds 0.4/25 and gives 0.616.
    EXPECT_NEAR(Volume(), reached + (original - reached) / 25.0f, 1e-5f);
    // This makes 24 frames, one short of the end, so the volume must still be below the original.
    // The extra frames further down check that it stays there.
    Step(23);
    EXPECT_LT(Volume(), original);
    Step();
    EXPECT_FLOAT_EQ(Volume(), original);
    Step(5);
    EXPECT_FLOAT_EQ(Volume(), original);
}

TEST_F(PlayRoomSoundManagerTest, RestoringWithoutDuckingChangesNothing) {
    Begin();
    const float original = Volume();
    manager->BGMNormalVolume();
    // A ducking right after is not held back by a restoring routine.
    manager->BGMLowerVolume();
    Step(25);
    EXPECT_FLOAT_EQ(Volume(), 0.0f);
    // Ducking must not overwrite the remembered volume, since that is the target of a later
    // restore.
    EXPECT_FLOAT_EQ(manager->originalBGMVol, original);
}

// The configured track is fetched (an MP3 of the sample content) and loops at the
// configured volume in place of the default tracks.
TEST_F(PlayRoomSoundManagerTest, TheConfiguredTrackIsDownloadedAndPlayed) {
    std::ifstream file(std::filesystem::path(STANDIN_CONTENT) / "media/music/shop-tune.mp3", std::ios::binary);
    // The empty braces are the end-of-stream iterator, so the whole file is read. A file that
    // cannot be opened gives an empty string, which the next assertion catches.
    const std::string mp3{std::istreambuf_iterator<char>(file), {}};
    ASSERT_FALSE(mp3.empty());
    testing_support::LoopbackServer server;
    testing_support::Reply reply(200, mp3);
    reply.contentType = "audio/mpeg";
    server.On("GET", "/room.mp3", reply);
    Configure(60, {server.BaseUrl() + "/room.mp3"});
    Begin();
    // The source is created only when the track is ready, so the pointer is tested before it is
    // asked whether it plays.
    ASSERT_TRUE(RunUntil([&] { return manager->bgm_audioSource && manager->bgm_audioSource->isPlaying(); }));
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_NE(manager->bgm_audioSource->clip()->name(), "tune");
    EXPECT_GT(manager->bgm_audioSource->clip()->length(), 1.0f);
    EXPECT_FLOAT_EQ(Volume(), 0.6f * 0.5f * 0.8f);
    EXPECT_TRUE(manager->bgm_audioSource->loop());
}

TEST_F(PlayRoomSoundManagerTest, AConfiguredTrackThatNeverArrivesLeavesTheRoomSilent) {
    testing_support::LoopbackServer server;
    server.On("GET", "/room.mp3", testing_support::Reply(404, "gone"));
    Configure(60, {server.BaseUrl() + "/room.mp3"});
    Begin();
    // Waiting for a second request shows that the 404 was received and the fetch tried again. Even
    // then the default clip set by Begin does not step in.
    ASSERT_TRUE(RunUntil([&] { return server.RequestCount() >= 2; }));
    EXPECT_FALSE(manager->bgm_audioSource);
}

TEST_F(PlayRoomSoundManagerTest, InstanceIsTheRoomsManager) {
    EXPECT_EQ(PlayRoomSoundManager::Instance(), nullptr);
    object->SetActive(true);
    // No frame is run in between: the instance must be there as soon as the object is active.
    EXPECT_EQ(PlayRoomSoundManager::Instance(), manager);
}

} // namespace
