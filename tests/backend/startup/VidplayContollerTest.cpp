/*
 * Checks the video controller as a single instance and as the one place that stops playback. The
 * first controller created stays the instance across scene loads, and a later one takes its whole
 * object away. CloseVideo reaches beyond its own object: it empties the playlist and closes the
 * media players found anywhere in the scene.
 */
#include "backend/startup/VidplayContoller.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestFiles.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/media/components/MediaPlayer.h"
#include "engine/media/components/PlaylistMediaPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

using engine::GameObject;
using engine::MediaPlayer;

// The engine's one-second test video.
const std::string kVideo = testing_support::TinyVideo().string();

class VidplayContollerTest : public testing_support::EngineFixture {};

TEST_F(VidplayContollerTest, TheFirstControllerStaysAcrossScenesAndALaterOneRemovesItsObject) {
    GameObject* holder = GameObject::Create("Videos");
    auto* first = holder->AddComponent<VidplayContoller>();
    EXPECT_EQ(VidplayContoller::Instance(), first);
    // Null while the object has no playlist player; the component is found later without
    // recreating the controller, so an early null is not remembered.
    EXPECT_EQ(first->PlaylistMediaPlayer(), nullptr);
    // A playlist player added later is found on the object.
    auto* playlist = holder->AddComponent<engine::PlaylistMediaPlayer>();
    EXPECT_EQ(first->PlaylistMediaPlayer(), playlist);

    GameObject::Create("Extra")->AddComponent<VidplayContoller>();
    // The surplus object is gone after one frame, not necessarily inside AddComponent.
    Step();
    EXPECT_EQ(GameObject::Find("Extra"), nullptr);

    engine::SceneManager::RegisterScene("Next", [](engine::Scene) {});
    engine::SceneManager::LoadScene("Next");
    Step(2);
    EXPECT_EQ(VidplayContoller::Instance(), first);
    EXPECT_EQ(GameObject::Find("Videos"), holder);
    EXPECT_EQ(first->PlaylistMediaPlayer(), playlist);
}

TEST_F(VidplayContollerTest, CloseVideoEmptiesThePlaylistAndClosesEveryPlayerInactiveOnesToo) {
    GameObject* holder = GameObject::Create("Videos");
    auto* playlist = holder->AddComponent<engine::PlaylistMediaPlayer>();
    auto* controller = holder->AddComponent<VidplayContoller>();
    engine::MediaPlaylist list;
    list.Items.push_back({"intro", kVideo, true});
    playlist->Playlist(list);
    ASSERT_TRUE(playlist->JumpToItem(0));

    std::map<std::string, int> closings;
    auto loose = [&](const std::string& name) {
        auto* player = GameObject::Create(name)->AddComponent<MediaPlayer>();
        player->Events().Add([&closings, name](MediaPlayer*, MediaPlayer::EventType type, auto) {
            // The name is captured by value because the parameter ends with the call, while the
            // handler runs later. Adding a bool counts only closings, but any event creates the
            // entry, so a player that never closed would show 0.
            closings[name] += type == MediaPlayer::EventType::Closing;
        });
        // A looping player does not stop at the end of the one-second video, so only CloseVideo
        // can explain why it is silent later.
        player->Loop(true);
        player->OpenMedia(kVideo, true);
        return player;
    };
    MediaPlayer* shown = loose("shown");
    MediaPlayer* hidden = loose("hidden");
    Step(2);
    // Everything must be playing first, or the checks after CloseVideo would hold without it
    // having done anything.
    ASSERT_TRUE(shown->IsPlaying() && hidden->IsPlaying() && playlist->CurrentPlayer()->IsPlaying());
    // Deactivated after it has opened its media, so a search limited to active objects would miss
    // it.
    hidden->gameObject()->SetActive(false);

    controller->CloseVideo();
    Step(3);
    EXPECT_TRUE(playlist->Playlist().Items.empty());
    // The argument includes inactive objects, which is needed to see the hidden player.
    const auto players = engine::Object::FindObjectsOfType<MediaPlayer>(true);
    EXPECT_EQ(players.size(), 4u); // the playlist's two and the loose ones
    for (MediaPlayer* player : players) {
        EXPECT_FALSE(player->IsPlaying()) << player->gameObject()->name();
        EXPECT_FALSE(player->Loop()) << player->gameObject()->name();
        EXPECT_FALSE(player->CanPlay()) << player->gameObject()->name();
    }
    // Exactly one closing for each loose player: none was skipped and none was closed twice.
    EXPECT_EQ(closings, (std::map<std::string, int>{{"hidden", 1}, {"shown", 1}}));
}

} // namespace
