/*
 * Creates clips in memory and checks their sizes, the sample data written and read back, and the
 * refusal of bad sizes and offsets. Offsets and lengths count frames, while the buffers hold one
 * float per channel for each frame.
 */
#include "engine/media/AudioClip.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {

TEST(AudioClipTest, CreateDescribesASilentInMemoryClip) {
    auto clip = AudioClip::Create("tempClip", 24000, 2, 16000, false);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "tempClip");
    EXPECT_EQ(clip->samples(), 24000);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 16000);
    EXPECT_FLOAT_EQ(clip->length(), 1.5f);
    EXPECT_EQ(clip->loadState(), AudioDataLoadState::Loaded);
    // 24000 frames of 2 channels need 48000 floats. They start at 1 so that the zeros must come
    // from GetData.
    std::vector<float> data(48000, 1.0f);
    ASSERT_TRUE(clip->GetData(data, 0));
    EXPECT_EQ(data, std::vector<float>(48000, 0.0f));
}

TEST(AudioClipTest, CreateRejectsNonPositiveSizesWithAnError) {
    testing_support::LogCapture log;
    // Each call has one bad value: no frames, no channels, a negative rate.
    EXPECT_FALSE(AudioClip::Create("a", 0, 1, 16000, false));
    EXPECT_FALSE(AudioClip::Create("b", 10, 0, 16000, false));
    EXPECT_FALSE(AudioClip::Create("c", 10, 1, -1, false));
    EXPECT_EQ(log.Count(LogType::Error), 3u);
}

TEST(AudioClipTest, DataIsInterleavedKeepsLoudValuesAndWrapsAtTheEnd) {
    auto clip = AudioClip::Create("c", 4, 2, 8000, false);
    // Frames 3, 0 and 1 written from frame 3 on: the write wraps to the clip's start.
    ASSERT_TRUE(clip->SetData(std::vector<float>{3.0f, -3.0f, 5.0f, -5.0f, 1.5f, -1.5f}, 3));
    std::vector<float> all(8);
    ASSERT_TRUE(clip->GetData(all, 0));
    // Frame 2 was never written and stays silent, and values beyond 1 come back unclamped.
    EXPECT_EQ(all, (std::vector<float>{5.0f, -5.0f, 1.5f, -1.5f, 0.0f, 0.0f, 3.0f, -3.0f}));
    std::vector<float> tail(4);
    // Two frames read from frame 3: the last one, then frame 0.
    ASSERT_TRUE(clip->GetData(tail, 3));
    EXPECT_EQ(tail, (std::vector<float>{3.0f, -3.0f, 5.0f, -5.0f}));
}

TEST(AudioClipTest, OffsetsOutsideTheClipFailWithAnError) {
    testing_support::LogCapture log;
    auto clip = AudioClip::Create("c", 4, 1, 8000, false);
    std::vector<float> data(2);
    // Frames run from 0 to 3, so 4 is already outside.
    EXPECT_FALSE(clip->GetData(data, 4));
    EXPECT_FALSE(clip->SetData(data, -1));
    EXPECT_EQ(log.Count(LogType::Error), 2u);
}

} // namespace engine
