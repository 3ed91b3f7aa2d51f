/*
 * Carries cues from the bound media player to the subtitle manager, rebinding whenever another
 * player takes over.
 */
#include "learning/video/SubControlTxt.h"

#include "learning/video/SubTitleManager.h"

#include "engine/core/Debug.h"
#include "engine/text/Strings.h"

void SubControlTxt::ChangeMediaPlayer(engine::MediaPlayer* player) {
    // The listener id belongs to the old player, so it must be removed there before _mediaPlayer
    // changes; otherwise that player's cues would keep arriving.
    if (listener && _mediaPlayer) _mediaPlayer->Events().Remove(*listener);
    listener.reset();
    _mediaPlayer = {};
    if (!player) return;
    listener = player->Events().Add(
        this, [this](engine::MediaPlayer* from, auto kind, auto error) { OnMediaPlayerEvent(from, kind, error); });
    _mediaPlayer = player;
}

void SubControlTxt::OnMediaPlayerEvent(engine::MediaPlayer*, engine::MediaPlayer::EventType kind,
                                       engine::MediaPlayer::ErrorCode) {
    SubTitleManager* subtitles = SubTitleManager::Instance();
    if (kind == engine::MediaPlayer::EventType::FinishedPlaying) {
        if (subtitles) subtitles->EndSub();
        return;
    }
    // The cue text is read from the bound player, not from the event's sender, so nothing can be
    // read once that player is gone.
    if (kind != engine::MediaPlayer::EventType::SubtitleChange || !_mediaPlayer) return;
    const std::string line = CleanCue(_mediaPlayer->GetSubtitleText());
    if (!line.empty()) engine::Debug::Log("[SubControlTxt] " + line);
    if (subtitles) subtitles->StartSubTitle(line, nullptr, -1);
}

std::string SubControlTxt::CleanCue(std::string cue) {
    // The match ends at the equals sign, so the colour value behind it is kept untouched.
    cue = engine::Replace(cue, "<font color=", "<color=");
    cue = engine::Replace(cue, "</font>", "</color>");
    cue = engine::Replace(cue, "<u>", "");
    cue = engine::Replace(cue, "</u>", "");
    return engine::Replace(cue, "\\n", "\n");
}
