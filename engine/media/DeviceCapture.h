#pragma once
#include "engine/media/CaptureSource.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A sound card's input as the platform opens it: once open it hears on its own clock and
// gathers mono samples until they are taken.
class CaptureDevice {
public:
    virtual ~CaptureDevice() = default;
    // Starts hearing at `frequency` Hz; false with `error` set when the device cannot be opened.
    virtual bool Open(int32_t frequency, std::string& error) = 0;
    virtual void Close() = 0;
    // Samples heard and not yet taken.
    virtual std::size_t queued() const = 0;
    // Takes the oldest min(out.size(), queued()) samples; how many it took.
    virtual std::size_t Take(std::span<float> out) = 0;
};

// The microphone's capture source on a live device. The engine's frames and the device's
// blocks each keep their own clock, so samples are handed out a short lead behind the
// device: until that much has gathered the recording hears silence, and once it runs dry it
// waits for the lead again. When the engine falls further behind than kMaxLag (a long frame)
// only the newest kLead of what waits is kept.
class DeviceCapture final : public CaptureSource {
public:
    static constexpr double kLead = 0.1;   // seconds
    static constexpr double kMaxLag = 0.5; // seconds

    explicit DeviceCapture(std::unique_ptr<CaptureDevice> device);

    bool Begin(int32_t frequency, std::string& error) override;
    void End() override;
    void Read(std::span<float> out, int32_t frequency) override;

    const CaptureDevice& device() const { return *device_; }

private:
    void Drop(std::size_t count);

    std::unique_ptr<CaptureDevice> device_;
    bool open_ = false;
    bool leading_ = true; // gathering the lead before handing samples out
    std::vector<float> scratch_;
};

} // namespace engine
