/*
 * Opens a resource on a MediaPlayer found among the children, or stops it when the action says not
 * to play. UpdateVideo keeps the action because the jump to start_at has to wait for the player's
 * MetaDataReady event, when the duration is known; OnVideoEvent then reads it back.
 */
#include "liveclass/handlers/ActionVideoHandle.h"

#include "liveclass/control/LiveDataControl.h"
#include "liveclass/handlers/ActionNumbers.h"
#include "liveclass/room/LiveClassRoom.h"

#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/text/Format.h"

#include <stdexcept>

namespace LiveClass {

void ActionVideoHandle::Start() { FindPlayer(); }

void ActionVideoHandle::FindPlayer() {
    if (!videoDisplay) videoDisplay = GetComponentInChildren<VideoDisplay>(true);
    if (!videoPlayer) videoPlayer = GetComponentInChildren<engine::MediaPlayer>(true);
}

void ActionVideoHandle::UpdateVideo(const ActionVideo& video) {
    // An action may come before Start has run, so the lookup is repeated; it keeps what was
    // already found.
    FindPlayer();
    action = video;
    if (!videoPlayer) throw std::invalid_argument("no overlay video player");
    // Without the removal each update would add another listener and the seek would run several
    // times.
    videoPlayer->Events().RemoveAll();
    videoPlayer->Events().Add(
        engine::BindTo(this, [this](engine::MediaPlayer* player, engine::MediaPlayerEvent::EventType type,
                                    engine::MediaPlayerEvent::ErrorCode code) { OnVideoEvent(player, type, code); }));
    if (!video.is_play) return Dispose();
    const std::string id = video.resource_id.value_or("");
    const auto resource = LiveDataControl::Instance()->GetResouuceById(id);
    const auto file = resource ? resource->MapData<LiveResource>() : std::nullopt;
    if (!file) throw std::invalid_argument("no video resource '" + id + "'");
    videoPlayer->gameObject()->SetActive(true);
    videoPlayer->OpenMedia(file->uri.value_or(""), true);
    videoPlayer->AudioVolume(RequiredDecimal(video.volume, "volume"));
    if (videoDisplay) videoDisplay->gameObject()->SetActive(true);
}

void ActionVideoHandle::OnVideoEvent(engine::MediaPlayer* player, engine::MediaPlayerEvent::EventType eventType,
                                     engine::MediaPlayerEvent::ErrorCode errorCode) {
    (void)errorCode;
    if (eventType != engine::MediaPlayerEvent::EventType::MetaDataReady || !action) return;
    const std::string startAt = action->start_at.value_or("");
    if (startAt.empty()) return;
    const std::int32_t t = LiveClassRoom::ParseTimeToMs(startAt);
    const double length = player->GetDuration();
    engine::Debug::Log(engine::Format("JumpTo [{0}],Video duration [{1}]", t, length));
    // t is in milliseconds, while length and Seek use seconds: with t 90000 and length 120 the
    // test is 90000 < 120000 and the player seeks to 90. A start at or past the end is ignored.
    if (t < length * 1000.0) player->Seek(t / 1000.0);
}

void ActionVideoHandle::Dispose() {
    if (videoDisplay) videoDisplay->gameObject()->SetActive(false);
    if (videoPlayer) videoPlayer->Stop();
}

} // namespace LiveClass
