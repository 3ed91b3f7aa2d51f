/*
 * Steps through a playlist by swapping two child players: a jump opens the item on one and closes
 * the other. Both report to Relay, which passes on only the current player's events. Automatic
 * moves start in Relay when an item finishes or in Update shortly before its end, and progressed_
 * limits each opened item to one such move.
 */
#include "engine/media/components/PlaylistMediaPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <utility>

namespace engine {

using EventType = MediaPlayerEvent::EventType;
using ErrorCode = MediaPlayerEvent::ErrorCode;

MediaPlayer* PlaylistMediaPlayer::MakePlayer(const std::string& name) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetParent(transform(), false);
    auto* player = object->AddComponent<MediaPlayer>();
    player->Events().Add([this](MediaPlayer* p, EventType type, ErrorCode code) { Relay(p, type, code); });
    return player;
}

void PlaylistMediaPlayer::Awake() {
    current_ = MakePlayer("PlayerA");
    next_ = MakePlayer("PlayerB");
}

const MediaPlaylist::MediaItem* PlaylistMediaPlayer::PlaylistItem() const {
    // The pointer leads into Items, so it holds only until that list is changed or replaced.
    return playlist_.HasItemAt(index_) ? &playlist_.Items[static_cast<std::size_t>(index_)] : nullptr;
}

bool PlaylistMediaPlayer::JumpToItem(int32_t index) {
    if (!playlist_.HasItemAt(index) || !current_ || !next_) return false;
    const MediaPlaylist::MediaItem& item = playlist_.Items[static_cast<std::size_t>(index)];
    // Swapping before the close makes the old player next_, so Relay drops its Closing event.
    std::swap(current_, next_);
    index_ = index;
    progressed_ = false;
    next_->CloseMedia();
    current_->Loop(item.loop);
    current_->OpenMedia(item.mediaPath, item.startMode == MediaPlaylist::StartMode::Immediate);
    events_.Invoke(current_.get(), EventType::PlaylistItemChanged, ErrorCode::None);
    return true;
}

bool PlaylistMediaPlayer::MoveBy(int32_t step) {
    auto count = static_cast<int32_t>(playlist_.Items.size());
    // Without a current item, moving forward starts at the first item and back at the last.
    int32_t target = (index_ < 0 ? (step > 0 ? -1 : count) : index_) + step;
    // Wraps in both directions: with 3 items, 3 becomes 0 and -1 becomes 2. Adding count is needed
    // because the remainder of a negative number is not positive in C++.
    if (!playlist_.HasItemAt(target) && loopMode_ == PlaylistLoopMode::Loop && count > 0)
        target = (target % count + count) % count;
    if (JumpToItem(target)) return true;
    // Moving back past the first item returns false without an event.
    if (step > 0) events_.Invoke(current_.get(), EventType::PlaylistFinished, ErrorCode::None);
    return false;
}

bool PlaylistMediaPlayer::NextItem() { return MoveBy(1); }

bool PlaylistMediaPlayer::PrevItem() { return MoveBy(-1); }

void PlaylistMediaPlayer::Play() {
    if (current_) current_->Play();
}

void PlaylistMediaPlayer::Pause() {
    if (current_) current_->Pause();
}

void PlaylistMediaPlayer::Stop() {
    if (current_) current_->Stop();
}

void PlaylistMediaPlayer::CloseMedia() {
    for (MediaPlayer* player : {current_.get(), next_.get()})
        if (player) player->CloseMedia();
    // Reset after the closing, so listeners of the relayed Closing event still see the item's
    // index.
    index_ = -1;
}

void PlaylistMediaPlayer::Relay(MediaPlayer* player, EventType type, ErrorCode code) {
    if (player != current_.get()) return;
    events_.Invoke(player, type, code);
    const MediaPlaylist::MediaItem* item = PlaylistItem();
    if (type == EventType::FinishedPlaying && autoProgress_ && item && !progressed_ &&
        item->progressMode == MediaPlaylist::ProgressMode::OnFinish) {
        // Set before moving on, since a successful jump clears it for the new item. When there is
        // no next item it stays set.
        progressed_ = true;
        NextItem();
    }
}

void PlaylistMediaPlayer::Update() {
    const MediaPlaylist::MediaItem* item = PlaylistItem();
    if (!autoProgress_ || !item || progressed_ || !current_ || !current_->IsPlaying() ||
        item->progressMode != MediaPlaylist::ProgressMode::BeforeFinish)
        return;
    // A 10 second item with progressTimeSeconds 0.5 moves on in the first update that finds it
    // playing at 9.5 or later.
    if (current_->GetDuration() - current_->GetCurrentTime() <= item->progressTimeSeconds) {
        progressed_ = true;
        NextItem();
    }
}

} // namespace engine
