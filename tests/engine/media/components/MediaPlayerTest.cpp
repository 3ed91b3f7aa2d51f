/*
 * Checks subtitle parsing, the video player and the playlist that runs two such players in turn.
 * Opening a file starts work that completes on a later frame, and from then on Step advances
 * playback and raises events. A recording handler collects the event names in one list, which the
 * tests empty after each phase, so every comparison covers just the events since the last one.
 * Most checks are about the order of those events, not their mere presence.
 */
#include "engine/media/components/MediaPlayer.h"
#include "engine/media/components/PlaylistMediaPlayer.h"
#include "engine/media/components/SrtSubtitles.h"

#include "engine/files/Files.h"
#include "tests/engine/media/MediaTestFiles.h"
#include "tests/engine/media/components/MediaComponentTest.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using EventType = MediaPlayerEvent::EventType;

TEST(SrtSubtitlesTest, ParsesCuesAndSkipsMalformedBlocks) {
    // The first block has a byte order mark, CRLF line ends and two lines of text. The second has
    // a letter in its time and must be dropped. The third lacks a number and uses a dot before the
    // milliseconds, yet is accepted with number 0.
    const std::string srt = "\xEF\xBB\xBF"
                            "1\r\n00:00:00,200 --> 00:00:00,500\r\nHello\r\nthere\r\n\r\n"
                            "2\n00:00:0x,000 --> 00:00:01,000\nbroken time\n\n"
                            "00:01:02.250 --> 01:00:00,000\nno number line\n";
    auto cues = ParseSrt(srt);
    ASSERT_EQ(cues.size(), 2u);
    EXPECT_EQ(cues[0], (SubtitleCue{1, 0.2, 0.5, "Hello\nthere"}));
    // 00:01:02.250 is 60 + 2.25 = 62.25 s, and one hour is 3600 s.
    EXPECT_EQ(cues[1], (SubtitleCue{0, 62.25, 3600.0, "no number line"}));
    // The result points into the vector, and a cue covers its own start time.
    EXPECT_EQ(CueAt(cues, 0.2), &cues[0]);
    EXPECT_EQ(CueAt(cues, 0.5), nullptr); // the end is not covered
    EXPECT_TRUE(ParseSrt("").empty());
}

class MediaPlayerTest : public media_test::MediaComponentTest {
protected:
    // A template, so that the same recorder serves a plain player and a playlist.
    template <typename Player>
    void Record(Player* player) {
        player->Events().Add([this](MediaPlayer*, EventType type, MediaPlayerEvent::ErrorCode) {
            events.push_back(EnumName(type));
        });
    }
    // Returns the events so far and leaves the list empty, so a second call straight after gives
    // nothing.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
};

TEST_F(MediaPlayerTest, OpenWithAutoPlayRunsToTheEndWithItsEventsAndSubtitleCues) {
    media_test::TempFolder folder;
    auto srt = folder.path() / "intro.srt";
    // The first cue ends at 0.5 s, exactly where the second begins, so the text goes straight from
    // one to the other with no empty text between.
    Files::WriteText(srt, "1\n00:00:00,200 --> 00:00:00,500\nHello!\n\n2\n00:00:00,500 --> 00:00:00,800\nBye!\n");
    auto* player = AddTo<MediaPlayer>("player");
    Record(player);
    ASSERT_TRUE(player->EnableSubtitles(srt.string()));
    ASSERT_TRUE(player->OpenMedia(media_test::TinyVideo(), true));
    // OpenMedia returned true, but the media is not ready until a frame has run.
    EXPECT_FALSE(player->CanPlay());
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"MetaDataReady", "ReadyToPlay", "Started", "FirstFrameReady"}));
    EXPECT_DOUBLE_EQ(player->GetDuration(), 1.0);
    EXPECT_EQ(player->MediaPath(), media_test::TinyVideo());

    std::vector<std::string> cueTexts;
    player->Events().Add([&](MediaPlayer* p, EventType type, MediaPlayerEvent::ErrorCode) {
        if (type == EventType::SubtitleChange) cueTexts.push_back(p->GetSubtitleText());
    });
    Step(10, 0.1f);
    // The last, empty text is the change at 0.8 s, when the second cue ends before the 1 s video
    // does.
    EXPECT_EQ(cueTexts, (std::vector<std::string>{"Hello!", "Bye!", ""}));
    EXPECT_EQ(Take(), (std::vector<std::string>{"SubtitleChange", "SubtitleChange", "SubtitleChange", "FinishedPlaying"}));
    EXPECT_TRUE(player->IsFinished());
    EXPECT_FALSE(player->IsPlaying());

    player->Rewind();
    EXPECT_FALSE(player->IsFinished());
    player->Seek(0.3);
    // 0.3 s lies within the first cue, and seeking updates the text without a frame in between.
    EXPECT_EQ(player->GetSubtitleText(), "Hello!");
    player->CloseMedia();
    EXPECT_EQ(Take(), (std::vector<std::string>{"SubtitleChange", "Closing"}));
    EXPECT_FALSE(player->CanPlay());
    player->CloseMedia(); // nothing open: no second Closing
    EXPECT_TRUE(Take().empty());
}

TEST_F(MediaPlayerTest, ManualStartLoopingStopAndErrors) {
    auto* player = AddTo<MediaPlayer>("player");
    Record(player);
    // Looping and the rate are set before anything is open and must still hold for the media
    // opened next.
    player->Loop(true);
    player->PlaybackRate(2.0f);
    player->OpenMedia("file://" + media_test::TinyVideo(), false);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"MetaDataReady", "ReadyToPlay"}));
    EXPECT_FALSE(player->IsPlaying());
    player->Play();
    Step(15, 0.1f); // three passes at double speed: no FinishedPlaying while looping
    EXPECT_EQ(Take(), (std::vector<std::string>{"Started", "FirstFrameReady"}));
    // 1.5 s at double speed is 3.0 s of a 1 s video, so the position is back at the start.
    EXPECT_NEAR(player->GetCurrentTime(), 0.0, 1e-6);
    // Stop goes to the start and stays there: two more frames leave the player paused at 0.
    player->Stop();
    Step(2, 0.1f);
    EXPECT_TRUE(player->IsPaused());
    EXPECT_NEAR(player->GetCurrentTime(), 0.0, 1e-6);

    testing_support::LogCapture log;
    player->OpenMedia("/no/such/video.mp4", true);
    Step();
    // Opening another path first closes the current media. The missing file is then reported as an
    // event, whereas the empty path below is refused by the return value.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Closing", "Error"}));
    EXPECT_TRUE(log.Contains(LogType::Error, "/no/such/video.mp4"));
    EXPECT_FALSE(player->OpenMedia("", true));
    EXPECT_FALSE(player->EnableSubtitles("/no/such/cues.srt"));
    player->AudioVolume(3.0f);
    EXPECT_FLOAT_EQ(player->AudioVolume(), 1.0f);
}

class PlaylistTest : public MediaPlayerTest {
protected:
    PlaylistMediaPlayer* MakePlaylist(std::vector<MediaPlaylist::MediaItem> items) {
        auto* playlist = AddTo<PlaylistMediaPlayer>("playlist");
        playlist->Playlist().Items = std::move(items);
        Record(playlist);
        return playlist;
    }
    static MediaPlaylist::MediaItem Item(std::string name) {
        MediaPlaylist::MediaItem item;
        item.name = std::move(name);
        // Every item plays the same 1 s video; the items differ in name and in the modes a test
        // sets.
        item.mediaPath = media_test::TinyVideo();
        return item;
    }
};

TEST_F(PlaylistTest, ItemsProgressOnFinishOnTwoAlternatingPlayersUntilThePlaylistEnds) {
    auto* playlist = MakePlaylist({Item("a"), Item("b")});
    EXPECT_EQ(playlist->gameObject()->transform()->childCount(), 2);
    // Fetched before the jump, because the item is loaded into the waiting player, which then
    // becomes the current one.
    MediaPlayer* first = playlist->NextPlayer();
    ASSERT_TRUE(playlist->JumpToItem(0));
    EXPECT_EQ(playlist->CurrentPlayer(), first);
    EXPECT_EQ(playlist->PlaylistIndex(), 0);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"PlaylistItemChanged", "MetaDataReady", "ReadyToPlay", "Started",
                                                "FirstFrameReady"}));
    Step(10, 0.1f);
    EXPECT_EQ(playlist->PlaylistIndex(), 1);
    EXPECT_NE(playlist->CurrentPlayer(), first);
    EXPECT_EQ(playlist->NextPlayer(), first);
    EXPECT_FALSE(first->CanPlay()); // the previous player closed
    // The second item is already current here, but its ready events come with the next frame and
    // so appear in the next check.
    EXPECT_EQ(Take(), (std::vector<std::string>{"FinishedPlaying", "PlaylistItemChanged"}));
    // One frame to open the item and ten to play its 1 s.
    Step(11, 0.1f);
    EXPECT_EQ(playlist->PlaylistIndex(), 1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"MetaDataReady", "ReadyToPlay", "Started", "FirstFrameReady",
                                                "FinishedPlaying", "PlaylistFinished"}));
    EXPECT_FALSE(playlist->JumpToItem(2));
    // From index 1 the first call may step back to 0, but the second has no earlier item without
    // looping, so the pair must be false.
    EXPECT_FALSE(playlist->PrevItem() && playlist->PrevItem());
}

TEST_F(PlaylistTest, LoopModeWrapsManualItemsWaitAndBeforeFinishMovesEarly) {
    auto manual = Item("manual");
    manual.startMode = MediaPlaylist::StartMode::Manual;
    manual.progressMode = MediaPlaylist::ProgressMode::BeforeFinish;
    manual.progressTimeSeconds = 0.3f;
    auto* playlist = MakePlaylist({Item("a"), manual});
    playlist->LoopMode(PlaylistMediaPlayer::PlaylistLoopMode::Loop);
    // With no item current, going back under Loop wraps to the end of the list.
    ASSERT_TRUE(playlist->PrevItem()); // from nothing back to the last item
    EXPECT_EQ(playlist->PlaylistIndex(), 1);
    // Enough frames to open the item, so that it is the manual mode that keeps it from playing.
    Step(3, 0.1f);
    EXPECT_FALSE(playlist->CurrentPlayer()->IsPlaying()); // manual start
    playlist->Play();
    Step(7, 0.1f); // 0.7 s: 0.3 s before the end it moves on, wrapping to the first item
    EXPECT_EQ(playlist->PlaylistIndex(), 0);
    ASSERT_TRUE(playlist->NextItem());
    EXPECT_EQ(playlist->PlaylistIndex(), 1);

    playlist->Playlist(MediaPlaylist{});
    // Closing after the list was replaced resets the index to −1, and an empty list has no next
    // item even in Loop mode.
    playlist->CloseMedia();
    EXPECT_EQ(playlist->PlaylistIndex(), -1);
    EXPECT_FALSE(playlist->CurrentPlayer()->CanPlay());
    EXPECT_FALSE(playlist->NextItem());
}

} // namespace
} // namespace engine
