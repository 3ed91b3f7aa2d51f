#pragma once
#include "engine/media/DeviceCapture.h"

#include <cstdint>
#include <string>

namespace engine {

struct Sdl;

// The desktop's default capture device (SDL2, loaded when it opens): mono samples at the
// rate asked for, which SDL converts to from what the hardware hears. Main thread only.
class AudioCaptureDevice final : public CaptureDevice {
public:
    ~AudioCaptureDevice() override;

    // Whether the default capture device can be opened; false with `error` set when not.
    static bool Exists(std::string& error);

    bool Open(int32_t frequency, std::string& error) override;
    void Close() override;
    std::size_t queued() const override;
    std::size_t Take(std::span<float> out) override;

private:
    const Sdl* sdl_ = nullptr;
    uint32_t id_ = 0;
};

} // namespace engine
