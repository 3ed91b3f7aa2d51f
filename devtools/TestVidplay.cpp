/*
 * Links each player to its slider and label in both directions: the player's start event sets the
 * slider and label, and moving the slider sets the player's volume.
 */
#include "devtools/TestVidplay.h"

#include "engine/media/components/MediaPlayer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

void TestVidplay::Start() {
    for (const Channel& channel : channels) {
        if (!channel.player) continue;
        // The handler captures a copy of the channel, so it does not depend on the loop's
        // reference, and the slider and label are tested when the event arrives.
        channel.player->Events().Add([channel](engine::MediaPlayer* player, engine::MediaPlayer::EventType type,
                                               engine::MediaPlayer::ErrorCode) {
            if (type != engine::MediaPlayer::EventType::Started) return;
            if (channel.slider) channel.slider->value(player->AudioVolume());
            if (channel.label) channel.label->text(player->MediaPath());
        });
        if (channel.slider) channel.slider->onValueChanged().AddListener([player = channel.player](float volume) {
            if (player) player->AudioVolume(volume);
        });
    }
}
