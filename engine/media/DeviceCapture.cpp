/*
 * Feeds a recording from a device's queue while keeping a small reserve against uneven delivery.
 * Read waits for the reserve, trims a backlog that has grown too long, and goes back to waiting
 * when the queue runs dry.
 */
#include "engine/media/DeviceCapture.h"

#include <algorithm>

namespace engine {

DeviceCapture::DeviceCapture(std::unique_ptr<CaptureDevice> device) : device_(std::move(device)) {}

bool DeviceCapture::Begin(int32_t frequency, std::string& error) {
    // Closes a device left open by an earlier Begin before opening it again.
    End();
    open_ = device_->Open(frequency, error);
    leading_ = true;
    return open_;
}

void DeviceCapture::End() {
    if (open_) device_->Close();
    open_ = false;
}

void DeviceCapture::Drop(std::size_t count) {
    scratch_.resize(std::min<std::size_t>(count, 4096));
    while (count > 0) {
        const std::size_t taken = device_->Take(std::span<float>(scratch_).first(std::min(count, scratch_.size())));
        // Stops if the device has nothing more to give, which would otherwise loop forever.
        if (taken == 0) break;
        count -= taken;
    }
}

void DeviceCapture::Read(std::span<float> out, int32_t frequency) {
    std::fill(out.begin(), out.end(), 0.0f);
    if (!open_ || out.empty()) return;
    const auto lead = static_cast<std::size_t>(kLead * frequency);
    const auto maxLag = static_cast<std::size_t>(kMaxLag * frequency);
    std::size_t queued = device_->queued();
    if (leading_) {
        // Returns silence and leaves the queue untouched, so the reserve can build up.
        if (queued < lead + out.size()) return;
        leading_ = false;
    }
    if (queued > maxLag + out.size()) {
        // Discards the oldest samples, leaving the lead plus this block. With 10000 queued, a lead
        // of 1600 and 800 asked for, 7600 are dropped.
        Drop(queued - lead - out.size());
        queued = lead + out.size();
    }
    const std::size_t taken = device_->Take(out);
    // Run dry: silence until the lead has gathered again.
    if (taken < out.size()) leading_ = true;
}

} // namespace engine
