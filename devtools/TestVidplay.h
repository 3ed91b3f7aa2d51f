#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <array>

namespace engine {
class MediaPlayer;
class Slider;
class Text;
} // namespace engine

// Video-player test: two players, each with a volume slider and a label that
// shows the player's media once it has started.
class TestVidplay : public engine::MonoBehaviour {
public:
    struct Channel {
        engine::Ref<engine::MediaPlayer> player;
        engine::Ref<engine::Slider> slider;
        engine::Ref<engine::Text> label;
    };

    std::array<Channel, 2> channels;  // set in the scene

protected:
    void Start() override;
};
