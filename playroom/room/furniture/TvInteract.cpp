/*
 * Runs the television's video from a character's use: the first Pick chooses and opens the media,
 * Unpick pauses it and later Picks resume it, with isPlayFirst telling the two kinds of Pick
 * apart.
 */
#include "playroom/room/furniture/TvInteract.h"

#include "backend/startup/GameConfig.h"

#include "engine/core/Debug.h"
#include "engine/files/Resources.h"
#include "engine/graphics/Material.h"

namespace Zerezore3V {

void TvInteract::Pick(CharacterBehaviour&) {
    if (!mediaPlayer) return;
    if (isPlayFirst) {
        mediaPlayer->Play();
        return;
    }
    if (mediaPlayerMat)
        if (auto material = mediaPlayerMat->material()) material->color(engine::Color::white());
    // Looked up only when the media is first opened; an absent playroom section or an empty
    // address selects videoDefault under the resource root.
    const auto& playroom = GameConfig::Instance()->Config().playroom;
    const std::string address = playroom ? playroom->video_uri : std::string();
    const std::string path = address.empty() ? (engine::Resources::Root() / videoDefault).string() : address;
    engine::Debug::Log("[TvInteract] plays " + path);
    mediaPlayer->OpenMedia(path, true);
    isPlayFirst = true;
}

void TvInteract::Unpick(CharacterBehaviour&) {
    if (mediaPlayer) mediaPlayer->Pause();
}

} // namespace Zerezore3V
