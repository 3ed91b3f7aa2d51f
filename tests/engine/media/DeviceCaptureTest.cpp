// The microphone on a live device: the lead it keeps behind the device, the silence while it
// gathers, and what it lets go when the engine falls behind.
#include "engine/media/DeviceCapture.h"

#include "engine/media/Microphone.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <deque>
#include <numeric>

namespace engine {
namespace {

constexpr int32_t kRate = 16000;
constexpr std::size_t kLead = 1600; // 0.1 s
constexpr std::size_t kFrame = 250; // samples a 1/64 s frame asks for

// A device whose samples the test hands in: sample n has the value n.
class FakeDevice final : public CaptureDevice {
public:
    struct Log {
        std::vector<int32_t> opened;
        int closed = 0;
        bool refuse = false;
    };
    explicit FakeDevice(Log& log) : log_(log) {}

    bool Open(int32_t frequency, std::string& error) override {
        log_.opened.push_back(frequency);
        if (log_.refuse) error = "the device is busy";
        return !log_.refuse;
    }
    void Close() override { ++log_.closed; }
    std::size_t queued() const override { return heard_.size(); }
    std::size_t Take(std::span<float> out) override {
        const std::size_t n = std::min(out.size(), heard_.size());
        std::copy_n(heard_.begin(), n, out.begin());
        heard_.erase(heard_.begin(), heard_.begin() + static_cast<std::ptrdiff_t>(n));
        return n;
    }

    void Hear(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) heard_.push_back(static_cast<float>(next_++));
    }

private:
    Log& log_;
    std::deque<float> heard_;
    int64_t next_ = 0;
};

class DeviceCaptureTest : public ::testing::Test {
protected:
    DeviceCaptureTest() {
        auto owned = std::make_unique<FakeDevice>(log);
        device = owned.get();
        capture = std::make_shared<DeviceCapture>(std::move(owned));
    }
    // The microphone lets go of the device before the test's log goes.
    void TearDown() override { Microphone::Reset(); }

    std::vector<float> Read(std::size_t count = kFrame) {
        std::vector<float> out(count, -1.0f);
        capture->Read(out, kRate);
        return out;
    }

    FakeDevice::Log log;
    FakeDevice* device;
    std::shared_ptr<DeviceCapture> capture;
};

std::vector<float> Counting(float from, std::size_t count) {
    std::vector<float> out(count);
    std::iota(out.begin(), out.end(), from);
    return out;
}

TEST_F(DeviceCaptureTest, SilenceUntilTheLeadHasGatheredThenEverySampleInOrder) {
    std::string error;
    ASSERT_TRUE(capture->Begin(kRate, error));
    device->Hear(kLead + kFrame - 1);
    EXPECT_EQ(Read(), std::vector<float>(kFrame, 0.0f));
    device->Hear(1);
    EXPECT_EQ(Read(), Counting(0, kFrame));
    // The device and the frames keep pace: the lead stays behind.
    for (int frame = 1; frame < 10; ++frame) {
        device->Hear(kFrame);
        EXPECT_EQ(Read(), Counting(static_cast<float>(frame * kFrame), kFrame));
    }
    EXPECT_EQ(device->queued(), kLead);
}

TEST_F(DeviceCaptureTest, RunningDryWaitsForTheLeadAgain) {
    std::string error;
    ASSERT_TRUE(capture->Begin(kRate, error));
    device->Hear(kLead + kFrame);
    Read();
    // The frames ran ahead of the device through the lead: what is left, then silence.
    auto tail = Read(kLead + 100);
    EXPECT_EQ(std::vector<float>(tail.begin(), tail.begin() + kLead), Counting(kFrame, kLead));
    EXPECT_EQ(std::vector<float>(tail.begin() + kLead, tail.end()), std::vector<float>(100, 0.0f));
    device->Hear(kLead);
    EXPECT_EQ(Read(), std::vector<float>(kFrame, 0.0f));
    device->Hear(kFrame);
    EXPECT_EQ(Read(), Counting(static_cast<float>(kFrame + kLead), kFrame));
}

TEST_F(DeviceCaptureTest, FallingBehindByMoreThanTheLagKeepsOnlyTheNewestLead) {
    std::string error;
    ASSERT_TRUE(capture->Begin(kRate, error));
    const auto maxLag = static_cast<std::size_t>(DeviceCapture::kMaxLag * kRate);
    // Just within the lag: nothing is let go.
    device->Hear(maxLag + kFrame);
    EXPECT_EQ(Read(), Counting(0, kFrame));
    EXPECT_EQ(device->queued(), maxLag);
    // Beyond it (a long frame): the oldest go, the newest lead stays behind.
    device->Hear(kFrame + 1);
    const std::size_t heard = maxLag + 2 * kFrame + 1;
    EXPECT_EQ(Read(), Counting(static_cast<float>(heard - kLead - kFrame), kFrame));
    EXPECT_EQ(device->queued(), kLead);
}

TEST_F(DeviceCaptureTest, TheMicrophoneOpensTheDeviceForEachRecordingAtItsRate) {
    testing_support::LogCapture logs;
    Microphone::Reset();
    Microphone::captureSource(capture);
    ASSERT_TRUE(Microphone::Start("", true, 1, kRate));
    EXPECT_EQ(log.opened, std::vector<int32_t>{kRate});
    // A new recording reopens it at its own rate.
    ASSERT_TRUE(Microphone::Start("", false, 1, 44100));
    EXPECT_EQ(log.opened, (std::vector<int32_t>{kRate, 44100}));
    EXPECT_EQ(log.closed, 1);
    Microphone::End("");
    EXPECT_EQ(log.closed, 2);
    Microphone::End("");
    EXPECT_EQ(log.closed, 2);

    // A device that cannot be opened: no recording, and the reason in the log.
    log.refuse = true;
    EXPECT_FALSE(Microphone::Start("", true, 1, kRate));
    EXPECT_FALSE(Microphone::IsRecording(""));
    EXPECT_TRUE(logs.Contains("Microphone.Start: the device is busy"));
}

} // namespace
} // namespace engine
