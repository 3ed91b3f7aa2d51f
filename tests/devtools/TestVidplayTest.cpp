/*
 * Plays a tiny video on one of two channels and checks that its slider and label follow that
 * player while the other channel stays apart. Both channels get their player, slider and label
 * before the first step, and playback is awaited before the widgets are read.
 */
#include "devtools/TestVidplay.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestFiles.h"

#include "engine/core/GameObject.h"
#include "engine/media/components/MediaPlayer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const std::string kVideo = testing_support::TinyVideo().string();

using TestVidplayTest = testing_support::EngineFixture;

// Each slider follows its own player only.
TEST_F(TestVidplayTest, AStartedPlayerShowsItsVolumeAndMediaAndItsSliderSetsItsVolume) {
    auto* test = engine::GameObject::Create("TestVidplay")->AddComponent<TestVidplay>();
    for (int i = 0; i < 2; ++i) {
        test->channels[i].player = engine::GameObject::Create("Player")->AddComponent<engine::MediaPlayer>();
        test->channels[i].slider = engine::GameObject::Create("Slider")->AddComponent<engine::Slider>();
        test->channels[i].label = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
    }
    const auto& first = test->channels[0];
    const auto& second = test->channels[1];
    first.player->AudioVolume(0.4f);
    Step();

    first.player->OpenMedia(kVideo, true);
    ASSERT_TRUE(RunUntil([&] { return first.player->IsPlaying(); }));
    // Playback has begun, but the widgets are read only after one more step has let the component
    // update them.
    Step();
    EXPECT_FLOAT_EQ(first.slider->value(), 0.4f);
    EXPECT_EQ(first.label->text(), kVideo);
    EXPECT_EQ(second.label->text(), "");

    // The second player has opened nothing, yet its slider already sets its volume.
    second.slider->value(0.25f);
    EXPECT_FLOAT_EQ(second.player->AudioVolume(), 0.25f);
    EXPECT_FLOAT_EQ(first.player->AudioVolume(), 0.4f);
}

} // namespace
