#pragma once
#include "engine/media/AudioClip.h"
#include "engine/media/CaptureSource.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The device microphone. There is one device; an empty name means it. A recording writes
// mono samples from the capture source into its clip as engine time passes (Advance, called
// by the frame loop): a looping recording wraps to the clip's start, a non-looping one stops
// once the clip is full. GetPosition is the next frame to be written (0 when not recording).
class Microphone {
public:
    static constexpr std::string_view kDefaultDevice = "Default Microphone";

    // The device names; empty while the device is made unavailable.
    static std::vector<std::string> devices();
    // A clip of lengthSec x frequency silent frames that fills as time passes; starting
    // again replaces the previous recording. Null (with a logged error) for an unknown or
    // unavailable device, a capture source that cannot hear, or a non-positive size.
    static std::shared_ptr<AudioClip> Start(std::string_view deviceName, bool loop, int32_t lengthSec,
                                            int32_t frequency);
    static void End(std::string_view deviceName);
    static bool IsRecording(std::string_view deviceName);
    static int32_t GetPosition(std::string_view deviceName);

    static void Advance(float dt);

    // What the device hears; null means silence.
    static std::shared_ptr<CaptureSource> captureSource();
    static void captureSource(std::shared_ptr<CaptureSource> source);
    // Takes the device away (a machine without a microphone) or gives it back; taking it
    // away ends a recording.
    static void deviceAvailable(bool available);

    // Back to a fresh engine: no recording, silence, the device available.
    static void Reset();
};

} // namespace engine
