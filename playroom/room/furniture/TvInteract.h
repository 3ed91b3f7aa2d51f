#pragma once
#include "playroom/room/furniture/EnvironmentInteractive.h"

#include "engine/core/Ref.h"
#include "engine/graphics/Renderer.h"
#include "engine/media/components/MediaPlayer.h"

#include <string>

namespace Zerezore3V {

// The television: a character's use of it plays the video the remote configuration names,
// else the built-in one; the end of the use pauses it, and the next use goes on with it.
class TvInteract : public EnvironmentInteractive {
public:
    engine::Ref<engine::MediaPlayer> mediaPlayer;
    engine::Ref<engine::Renderer> mediaPlayerMat;
    // Below the app's built-in files.
    std::string videoDefault;
    bool isPlayFirst = false;

    void Pick(CharacterBehaviour& character) override;
    void Unpick(CharacterBehaviour& character) override;
};

} // namespace Zerezore3V
