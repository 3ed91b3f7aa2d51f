// The desktop's sound devices on SDL's disk driver, which plays into one file and hears from
// another on a real-time clock of its own, as a sound card would.
#include "engine/platform/AudioCaptureDevice.h"
#include "engine/platform/AudioOutputDevice.h"
#include "engine/platform/Window.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Waits (a few seconds at most) for the device's clock to bring the condition about.
bool AwaitDevice(const std::function<bool()>& condition) {
    // The steady clock keeps the limit right even if the system time is changed during the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Reads the raw file as 16-bit samples in the machine's byte order. The halving drops an odd last
// byte, so the copy never reads past the bytes.
std::vector<int16_t> ReadSamples(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

// Stereo frames whose left sample counts up from `first` (the right one is its negative).
std::vector<int16_t> Counting(int16_t first, std::size_t frames) {
    // Left and right alternate: Counting(1, 2) gives 1, -1, 2, -2. No two frames of a block are
    // alike, so a lost, repeated or swapped frame breaks the match. The callers keep first + i
    // within int16_t.
    std::vector<int16_t> out;
    for (std::size_t i = 0; i < frames; ++i) {
        out.push_back(static_cast<int16_t>(first + i));
        out.push_back(static_cast<int16_t>(-(first + i)));
    }
    return out;
}

class AudioDevicesTest : public testing_support::EngineFixture {
protected:
    // The driver and its files are set here, before a test opens a device. The two paths are
    // declared further down but are ready by now, since members are initialised before the
    // constructor's body runs.
    AudioDevicesTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", played.c_str(), 1);
        setenv("SDL_DISKAUDIOFILEIN", heard.c_str(), 1);
    }
    // The environment belongs to the whole process, so the settings are taken back for the tests
    // that follow.
    ~AudioDevicesTest() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_DISKAUDIOFILEIN");
    }

    const std::string played = (dataPath() / "played.raw").string();
    const std::string heard = (dataPath() / "heard.raw").string();
};

// Three blocks with separate value ranges (1 to 14400, 20000 to 20959, 16000 to 16959) go in, so
// each can be told apart in the recorded file.
TEST_F(AudioDevicesTest, TheOutputPlaysItsBlocksInOrderBehindALeadAndLeavesOutWhatComesTooFast) {
    std::string error;
    auto output = AudioOutputDevice::Open(48000, error);
    ASSERT_TRUE(output) << error;
    EXPECT_EQ(output->sampleRate(), 48000);
    EXPECT_EQ(output->driver(), "disk");

    const auto first = Counting(1, 14400);     // 0.3 s
    const auto tooSoon = Counting(20000, 960); // while more than 0.25 s waits
    const auto later = Counting(16000, 960);
    output->Play(first);
    // 12000 frames are 0.25 s at 48000 Hz. The first block's 14400 put the queue over that mark,
    // which is what makes the next block come too soon.
    EXPECT_GT(output->queued(), 12000u);
    output->Play(tooSoon);
    // The queue has to run dry here: the later block is then accepted, and gets a silent lead of
    // its own.
    ASSERT_TRUE(AwaitDevice([&] { return output->queued() == 0; }));
    output->Play(later);
    ASSERT_TRUE(AwaitDevice([&] { return output->queued() == 0; }));
    // Closes the output before its file is read.
    output.reset();

    // The device plays silence while it has nothing; the blocks stand out of it.
    const auto samples = ReadSamples(played);
    const auto at = std::search(samples.begin(), samples.end(), first.begin(), first.end());
    ASSERT_NE(at, samples.end());
    // kLead is in seconds; times 48000 gives frames, and times 2 gives samples, as a stereo frame
    // has two.
    const auto lead = static_cast<std::ptrdiff_t>(AudioOutputDevice::kLead * 48000) * 2;
    // Must hold before the next line steps back by the lead, or at - lead would point before the
    // start of the samples.
    ASSERT_GE(at - samples.begin(), lead);
    EXPECT_TRUE(std::all_of(at - lead, at, [](int16_t s) { return s == 0; }));
    // Looks for just the first 20 samples (10 frames), so even a block cut off after its start
    // would be noticed.
    EXPECT_EQ(std::search(samples.begin(), samples.end(), tooSoon.begin(), tooSoon.begin() + 20), samples.end());
    // Searching from the first block onwards also proves the order of the two.
    const auto next = std::search(at, samples.end(), later.begin(), later.end());
    ASSERT_NE(next, samples.end());
    EXPECT_TRUE(std::all_of(next - lead, next, [](int16_t s) { return s == 0; }));
}

TEST_F(AudioDevicesTest, TheCaptureDeviceHearsItsInputAtTheAskedRate) {
    std::vector<float> input(16000);
    for (std::size_t i = 0; i < input.size(); ++i) input[i] = static_cast<float>(i) / 16000.0f;
    // One second of mono 32-bit floats at 16000 Hz. The unnamed stream closes at the end of this
    // statement, so the file is complete before the device opens it.
    std::ofstream(heard, std::ios::binary).write(reinterpret_cast<const char*>(input.data()), input.size() * 4);

    std::string error;
    EXPECT_TRUE(AudioCaptureDevice::Exists(error)) << error;
    AudioCaptureDevice device;
    ASSERT_TRUE(device.Open(16000, error)) << error;
    ASSERT_TRUE(AwaitDevice([&] { return device.queued() >= 8000; }));
    std::vector<float> taken(8000);
    EXPECT_EQ(device.Take(taken), 8000u);
    // An exact comparison: the samples must arrive unscaled, starting with the very first. The
    // ramp never repeats a value, so a skipped or doubled sample would show.
    EXPECT_EQ(taken, std::vector<float>(input.begin(), input.begin() + 8000));
    device.Close();
    // Closing also discards whatever was heard but not taken.
    EXPECT_EQ(device.queued(), 0u);
}

// Sound and window share SDL within one process. The output is opened first and used after the
// window has gone, so a window that shut down all of SDL would fail here.
TEST_F(AudioDevicesTest, ClosingTheWindowLeavesTheSoundPlaying) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    auto output = AudioOutputDevice::Open(48000, error);
    ASSERT_TRUE(output) << error;
    auto window = Window::Open("test", 20, 10, error);
    ASSERT_TRUE(window) << error;
    window.reset();
    unsetenv("SDL_VIDEODRIVER");
    const auto block = Counting(1, 960);
    output->Play(block);
    ASSERT_TRUE(AwaitDevice([&] { return output->queued() == 0; }));
    output.reset();
    const auto samples = ReadSamples(played);
    EXPECT_NE(std::search(samples.begin(), samples.end(), block.begin(), block.end()), samples.end());
}

TEST_F(AudioDevicesTest, WithoutASoundSystemThereIsNeitherOutputNorMicrophone) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    std::string error;
    EXPECT_FALSE(AudioOutputDevice::Open(48000, error));
    // rfind with position 0 matches only at the very start, so this checks the prefix and leaves
    // the rest of the message free.
    EXPECT_EQ(error.rfind("no sound output: ", 0), 0u) << error;
    EXPECT_FALSE(AudioCaptureDevice::Exists(error));
    EXPECT_EQ(error.rfind("no microphone: ", 0), 0u) << error;
}

} // namespace
} // namespace engine
