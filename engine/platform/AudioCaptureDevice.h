#pragma once
#include "engine/media/DeviceCapture.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct SdlAudio;

// The desktop's default capture device (SDL2, loaded when it opens): mono samples at the
// rate asked for, which SDL converts to from what the hardware hears. Main thread only.
class AudioCaptureDevice final : public CaptureDevice {
public:
    AudioCaptureDevice();
    ~AudioCaptureDevice() override;

    // Whether the default capture device can be opened; false with `error` set when not.
    static bool Exists(std::string& error);

    bool Open(int32_t frequency, std::string& error) override;
    void Close() override;
    std::size_t queued() const override;
    std::size_t Take(std::span<float> out) override;

private:
    std::unique_ptr<SdlAudio> device_; // not open while its `sdl` is null
};

} // namespace engine
